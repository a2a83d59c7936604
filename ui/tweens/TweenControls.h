#pragma once
// Behaviours that start, reverse, reset and fade an object with the toolkit's tweens. "The
// tweens of the children" are those of the object and of every object below it.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UITweens.h"

namespace engine::ui {
class BoxCollider;
}

namespace zentorra {

using TweenRefs = std::vector<engine::Ref<engine::ui::UITweener>>;

// Shows its tweens of a group, waits, then plays them backwards and hides (a tap cuts the wait).
class ReversePlayTweensAfterDelay : public engine::Behaviour {
public:
    std::int32_t tweenGroupId = 0;
    float delay = 1.5F;
    bool disableWhenFinished = true;
    bool disableWhenClicked = true;
    bool clearCallWhenFinished = false;
    engine::Ref<engine::GameObject> objectToDisable;

    void ReverseNow();
    void DisableSelf();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnClick();
    TweenRefs tweens_;
};

class ResetUITweensAfterDisable : public engine::Behaviour {
public:
    bool includeChildren = true;
    bool clearCallWhenFinished = false;
    void DisableSelf();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    TweenRefs tweens_;
    bool enabledBefore_ = false;
    bool resetPending_ = false;
};

class OnDisableResetTween : public engine::Behaviour {
public:
    // Every tween of target and its descendants back to its start, enabled.
    static void ResetEffectRecursively(engine::GameObject& target);

protected:
    void OnDisable() override { ResetEffectRecursively(gameObject()); }
};

// Keeps the tween of its object off after a reset.
class ForceDisableTween : public engine::Behaviour {
public:
    void ForceDisable();
};

class OnDisableResetTweens : public engine::Behaviour {
public:
    void ResetAndPlay();

protected:
    void OnDisable() override { ResetAndPlay(); }
};

class OnDisableResetTweensAdvanced : public engine::Behaviour {
public:
    enum class ResetTo { NONE = 0, FORWARD = 1, REVERSE = 2 };
    bool doRecursively = true;
    ResetTo resetTo = ResetTo::NONE;
    bool prewarmStartValues = false;
    bool prewarmAtAwake = false;
    bool clearCallWhenFinished = false;
    std::vector<std::int32_t> ignoreTheseTweenGroups;
    std::int32_t ignoreEnableTweenGroup = 0;

    void ResetTweens();

protected:
    void Awake() override;
    void OnDisable() override { ResetTweens(); }
};

class HideSelfAfterTweens : public engine::Behaviour {
public:
    float duration = 1;
    void HideSelf() { gameObject().SetActive(false); }
    void close() { HideSelf(); }

protected:
    void Awake() override;
    void OnEnable() override;
};

// Fades its object in from alpha 0 each time it is enabled (or only the first time).
class FadeInOnActivate : public engine::Behaviour {
public:
    float fadeToAlpha = 1;
    float fadeTime = 1;
    float delay = 0;
    bool runOnce = false;

    void FadeIt();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool ran_ = false;
};

class FadeOutWhenTriggered : public engine::Behaviour {
public:
    float fadeToAlpha = 0;
    float fadeTime = 1;
    bool onlyRunOnce = false;
    float delay = 0;
    bool disableWhenComplete = true;
    bool autoFadeOutOnActivate = false;
    bool fadeOutThenFadeBackIn = false;

    void FadeOut();
    void FadeOutNow();
    void Hide();
    void CancelFadeOut() { CancelInvoke("FadeOutNow"); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool ran_ = false;
};

// A button that shows a list of items one after another and hides them in the reverse order.
class ToggleAlphaTweens : public engine::Behaviour {
public:
    engine::Ref<engine::ui::BoxCollider> buttonCollider;
    std::vector<engine::Ref<engine::ui::TweenAlpha>> alphaTweens;

    void OnClick();
    void OnSelect(bool selected);
    void ActivateCollider();
    bool showing() const { return !showNext_; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<float> delays_;
    std::vector<float> reversedDelays_;
    std::vector<float> from_;
    std::vector<float> to_;
    bool showNext_ = true;
};

class PlayTweenOnLevelLoadingSoon : public engine::Behaviour {
public:
    bool onLevelLoadingSoon = true;
    bool onMenuLoadingSoon = false;

protected:
    void Start() override;

private:
    void OnLevelLoadingSoon();
    void OnMenuLoadingSoon();
    void PlayAll();
    TweenRefs tweens_;
};

// A rotation tween angle by angle, so that a turn can pass 180 degrees or more.
class SpecialTweenRotation : public engine::Cloneable<SpecialTweenRotation, engine::ui::UITweener> {
public:
    engine::ui::Vec3 from;
    engine::ui::Vec3 to;

    engine::ui::Vec3 rotation() const;
    void rotation(engine::ui::Vec3 degrees);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class SetAlpha : public engine::Behaviour {
public:
    float alpha = 1;

protected:
    void OnEnable() override;
};

// The tweens of the object, and of its descendants when asked (inactive ones included).
TweenRefs TweensOf(engine::GameObject& object, bool children);

}  // namespace zentorra
