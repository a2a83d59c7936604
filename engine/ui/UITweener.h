#pragma once
// The UI toolkit's tweens: a behaviour on the object it animates that runs while it is enabled.
// Each frame it moves its factor (0 at `from`, 1 at `to`) by the frame time over `duration`,
// after `delay` seconds from its (re)start; the sign of the amount per step is its direction.
//
// Styles: Once stops at the end it runs towards (the tween disables itself there, then calls
// its finish listeners and sends `callWhenFinished` to `eventReceiver`); Loop starts over;
// PingPong turns round at each end. A zero duration finishes on its first step.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Callbacks.h"

namespace engine::ui {

class UITweener : public Behaviour {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    Method method = Method::Linear;
    Style style = Style::Once;
    // Sharper ease-in and ease-out curves.
    bool steeperCurves = false;
    float delay = 0;
    float duration = 1;
    // Runs on unscaled time (on through a paused game).
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    Ref<GameObject> eventReceiver;
    std::string callWhenFinished;
    Callbacks<UITweener&> onFinished;

    // The tween whose finish is being announced, during its listeners and message.
    static UITweener* current();

    float amountPerDelta() const;
    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float factor);
    Direction direction() const {
        return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward;
    }

    // Enables the tween to run in that direction from where it is (its start applies at once).
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    // Back to the start of its current direction, waiting for its delay again.
    void Reset();
    // Puts the value for a factor on the object.
    void Sample(float factor, bool isFinished);

    // The factor after the easing curve.
    float EasedFactor(float factor) const;

protected:
    UITweener() = default;
    UITweener(const UITweener& other);

    void Update() override;
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    // Begin<T>: gets or adds a tween of type T on the object and restarts it, enabled and
    // forward, for a new run of `seconds`, with no finish receiver or listeners. The caller sets
    // from and to, then calls EndAtOnceIfInstant.
    template <class T>
    static T& Begin(GameObject& object, float seconds);
    // Begin<T>, from the value the target shows now to `to`.
    template <class T, class V>
    static T& BeginTo(GameObject& object, float seconds, const V& to);
    // For a run of zero seconds or less: shows the end and disables the tween.
    void EndAtOnceIfInstant(float seconds);

private:
    void ApplyBegin(float seconds);
    void Finish();

    float factor_ = 0;
    float sign_ = 1;  // the direction of play
    bool started_ = false;
    double startTime_ = 0;
};

template <class T>
T& UITweener::Begin(GameObject& object, float seconds) {
    T& tween = object.GetOrAddComponent<T>();
    tween.ApplyBegin(seconds);
    return tween;
}

template <class T, class V>
T& UITweener::BeginTo(GameObject& object, float seconds, const V& to) {
    T& tween = Begin<T>(object, seconds);
    tween.from = tween.value();
    tween.to = to;
    tween.EndAtOnceIfInstant(seconds);
    return tween;
}

}  // namespace engine::ui
