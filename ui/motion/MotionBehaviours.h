#pragma once
// Behaviours that shake, turn, face, freeze and scroll their object.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"

namespace zentorra {

class shake : public engine::Behaviour {
public:
    bool shakePosition = false;
    bool shakeRotate = false;
    engine::ui::Vec3 rotationMagnitude;
    engine::ui::Vec3 positionMagnitude;
    float startDelay = 1;
    float duration = 1;
    float shakeNowDuration = 2;
    bool shakeOnEnable = true;
    int iterations = 1;
    bool randomDelay = false;
    engine::ui::Vec2 minMaxDelay{12, 35};
    engine::Ref<engine::GameObject> rotationEventReceiver;
    std::string rotationCallWhenFinished;
    engine::Ref<engine::GameObject> positionEventReceiver;
    std::string positionCallWhenFinished;

    void Shake();
    void ShakeNow();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Begin(engine::tween::ShakeTween::Kind kind, double delay, int count, double each);
    void Finished(engine::tween::ShakeTween::Kind kind);
    double Delay() const;

    engine::ui::Vec3 position_;
    engine::ui::Vec3 angles_;
};

class rotate : public engine::Behaviour {
public:
    float rotateSpeed = 1;

protected:
    void Update() override;
};

class WheelSpin : public engine::Behaviour {
protected:
    void Awake() override;

private:
    void OnPress(bool pressed);
    void OnDrag(engine::ui::Vec2 delta);
};

// Turns its object about z to point its x axis at the target (the plane's way of facing it).
class LookAtRotation : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> baseTransform;
    engine::Ref<engine::GameObject> lookTarget;
    void Look();

protected:
    void Start() override;
    void LateUpdate() override;
};

// Keeps the object's turn about the vertical axis across scene loads, under uniqueKey.
class SaveRotation : public engine::Behaviour {
public:
    bool saveYRotation = true;
    bool loadYRotation = true;
    std::string uniqueKey = "myRotation";
    bool getRotationFromParent = false;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnLevelLoadingSoon();
    engine::Ref<engine::GameObject> source_;
};

class FreezeScale : public engine::Behaviour {
public:
    engine::ui::Vec3 cachedScale;
    bool manualScale = false;
    bool fitInLimits = true;
    void Rescale();

protected:
    void Start() override { Rescale(); }
    void Update() override;
};

class FreezeLocalPosition : public engine::Behaviour {
public:
    bool freezeX = false;
    bool freezeY = false;
    bool freezeZ = false;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::ui::Vec3 frozen_;
};

class SetPositionOnAwake : public engine::Behaviour {
public:
    bool localPosition = true;
    engine::ui::Vec3 position;

protected:
    void Awake() override;
};

class BoxColliderSetSizeToTransform : public engine::Behaviour {
public:
    // Sized once, at start, instead of every frame.
    bool runOnce = false;
    engine::Ref<engine::GameObject> transformToMatch;

protected:
    void Start() override;
    void Update() override;

private:
    void Match();
};

class MakePixelPerfectOnStart : public engine::Behaviour {
protected:
    void Start() override;
};

// Scrolls a texture offset; each axis goes back to 0 at -1 or 1.
class TextureScrollUV : public engine::Behaviour {
public:
    engine::ui::Vec2 scrollSpeed;
    engine::ui::Vec2 offset() const { return offset_; }

protected:
    void Update() override;
    engine::ui::Vec2 offset_;
};

// The same on the UI texture's UV rectangle.
class UITextureScrollUV : public TextureScrollUV {
protected:
    void Update() override;
};

class ProgressBarOscilate : public engine::Behaviour {
protected:
    void Update() override;
};

// One step of a scroll: the offset moved by dt x speed, an axis at or beyond +-1 back to 0.
engine::ui::Vec2 ScrollOffset(engine::ui::Vec2 offset, engine::ui::Vec2 speed, float dt);

}  // namespace zentorra
