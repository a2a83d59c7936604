/*
 * Declares components that are set up through public fields and driven by the engine's callbacks;
 * the private members carry what one callback leaves for a later one, such as a running flight or
 * a pending effect. Objects and components are held as engine::Ref and not owned through it, so
 * they can go away on their own.
 */
#pragma once
// Behaviours that drive particle effects, short object sequences and sprite swaps.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITweener.h"

namespace engine::ui {
class UIAtlas;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class AnimateIntermittently : public engine::Behaviour {
public:
    // In seconds, and used for the first wait as well. It is read in Start, so a later change has
    // no effect on the running timer.
    float intermittentTime = 5;

protected:
    void Start() override;

private:
    void Animate();
};

class ClearParticlesOnDisable : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Looked up once in Awake; it stays empty on an object without a particle system, and enabling
    // then clears nothing.
    engine::Ref<engine::ui::ParticleSystem> system_;
};

class OnDisableDestroyParticles : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::ParticleSystem>> particleSystems;

protected:
    void OnDisable() override;
};

// A coin or star that bursts and flies along a path, then fades.
class CoinStarEffect : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UITweener> tweenScale1;
    engine::Ref<engine::ui::UITweener> tweenScale2;
    // Started by the end of the flight, so with an empty path this class never plays it.
    engine::Ref<engine::ui::UITweener> tweenAlpha;
    engine::Ref<engine::ui::ParticleSystem> burst;
    std::vector<engine::Ref<engine::GameObject>> pathPoints;
    engine::tween::Ease easeType = engine::tween::Ease::Linear;
    float time = 1;
    // Holds back the flight only; the burst is emitted at once.
    float delay = 0;

    // Goes through OnDisable, so the flight is ended and the tweens are reset as well.
    void ShutOff() { gameObject().SetActive(false); }
    const std::vector<engine::ui::Vec3>& path() const { return path_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::ui::Vec3> path_;
    // 0 means that no flight was started since the last disable.
    engine::tween::TweenId flight_ = 0;
};

// Shows the first five objects one after another, then the last one.
class FlyingRubiesSequence : public engine::Behaviour {
public:
    static constexpr std::size_t kShown = 5;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    engine::Ref<engine::GameObject> lastGameObject;
    // Seconds between two objects: five steps of 0.083 bring on the last object after about 0.42
    // seconds.
    float interval = 0.083F;
    bool deactivateSelfWhenFinished = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Sequence();
};

class MakeEffect : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> effectPos;
    std::string effectPrefab;

    void DestroyEffect();
    // Null until the first effect is built. Do not keep the pointer, as DestroyEffect and the
    // following Update replace the object.
    engine::GameObject* effect() const { return effect_.Get(); }

protected:
    void Start() override { pending_ = true; }
    void Update() override;

private:
    engine::Ref<engine::GameObject> effect_;
    bool pending_ = false;
};

class SpriteChange : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UISprite> sprite;
    engine::Ref<engine::GameObject> label;
    // Applied by SetSprite alone; changing the atlas does not resize the sprite.
    bool makePixelPerfect = false;

    void SetSprite(const std::string& name);
    void SetAtlas(std::shared_ptr<engine::ui::UIAtlas> atlas);
    void Toggle2X(bool state);
};

}  // namespace zentorra
