#pragma once
// The toolkit's tween kinds. Each animates its own object between `from` and `to`; the begin
// helpers start one from the current value (see UITweener::Begin).

#include "engine/ui/Geometry.h"
#include "engine/ui/UITweener.h"

namespace engine::ui {

class UIPanel;
class UIWidget;
class Transform;

// The alpha of the object's panel, or else of its widget (the first among it and its children).
class TweenAlpha : public Cloneable<TweenAlpha, UITweener> {
public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float alpha);
    static TweenAlpha& Begin(GameObject& object, float seconds, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Find() const;
    mutable Ref<UIPanel> panel_;
    mutable Ref<UIWidget> widget_;
};

// The colour of the object's widget (the first among it and its children).
class TweenColor : public Cloneable<TweenColor, UITweener> {
public:
    Color from;
    Color to;

    Color value() const;
    void SetValue(const Color& color);
    static TweenColor& Begin(GameObject& object, float seconds, const Color& color);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    UIWidget* Target() const;
    mutable Ref<UIWidget> widget_;
};

// Local position.
class TweenPosition : public Cloneable<TweenPosition, UITweener> {
public:
    Vec3 from;
    Vec3 to;

    Vec3 value() const;
    void SetValue(Vec3 position);
    static TweenPosition& Begin(GameObject& object, float seconds, Vec3 position);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Local rotation by Euler angles (degrees), each angle the short way round.
class TweenRotation : public Cloneable<TweenRotation, UITweener> {
public:
    Vec3 from;
    Vec3 to;

    Vec3 value() const;
    void SetValue(Vec3 degrees);
    static TweenRotation& Begin(GameObject& object, float seconds, Vec3 degrees);
    // Angle by angle the short way: 350 to 10 turns 20 degrees.
    static Vec3 LerpAngles(Vec3 from, Vec3 to, float factor);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Local scale (for widgets, their size).
class TweenScale : public Cloneable<TweenScale, UITweener> {
public:
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

    Vec3 value() const;
    void SetValue(Vec3 scale);
    static TweenScale& Begin(GameObject& object, float seconds, Vec3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
