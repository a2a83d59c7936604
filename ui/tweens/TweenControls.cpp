/*
 * Small behaviours that play, reverse, reset or fade tweens on enabling, clicks, selection,
 * notifications and timers. Several collect their tweens once through TweensOf and later skip the
 * refs that have gone empty. Delayed steps are registered with Answers in Awake and called back by
 * the same string from Invoke or callWhenFinished, so a renamed step must change in both places.
 * The behaviours work alone, except that OnDisableResetTweens combines the reset of
 * OnDisableResetTween with ForceDisableTween.
 */
#include "ui/tweens/TweenControls.h"

#include <algorithm>

#include "app/core/NotificationCenter.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace zentorra {

using engine::ui::TweenAlpha;
using engine::ui::UITweener;

// The result is a snapshot: tweens added after the call are not in it, so callers that keep it do
// not see them.
TweenRefs TweensOf(engine::GameObject& object, bool children) {
    TweenRefs found;
    const auto tweens = children ? object.GetComponentsInChildren<UITweener>(true)
                                 : object.GetComponents<UITweener>();
    for (UITweener* tween : tweens) found.emplace_back(tween);
    return found;
}

namespace {
// Removes the receiver and the method name, so the end of the tween no longer calls that method.
// Handlers in onFinished stay; ResetTweens clears those itself.
void ClearFinish(UITweener& tween) {
    tween.eventReceiver.Reset();
    tween.callWhenFinished.clear();
}

// The alpha a fade starts from, on the widget of the object or, without one, its panel.
void SetOwnAlpha(engine::GameObject& object, float alpha) {
    if (auto* widget = object.GetComponent<engine::ui::UIWidget>()) {
        widget->SetAlpha(alpha);
    } else if (auto* panel = object.GetComponent<engine::ui::UIPanel>()) {
        panel->SetAlpha(alpha);
    }
}

}  // namespace

// --- ReversePlayTweensAfterDelay ---

void ReversePlayTweensAfterDelay::Awake() {
    Answers("OnClick", &ReversePlayTweensAfterDelay::OnClick);
    Answers("ReverseNow", &ReversePlayTweensAfterDelay::ReverseNow);
    Answers("DisableSelf", &ReversePlayTweensAfterDelay::DisableSelf);
    tweens_ = TweensOf(gameObject(), true);
}

void ReversePlayTweensAfterDelay::OnEnable() {
    for (const auto& tween : tweens_) {
        if (!tween || tween->tweenGroup != tweenGroupId) continue;
        if (clearCallWhenFinished) ClearFinish(*tween);
        tween->PlayForward();
    }
    // Enabling again before the last run is over drops its timers, so an old ReverseNow or
    // DisableSelf cannot cut into the new run.
    CancelInvoke();
    Invoke("ReverseNow", delay);
}

void ReversePlayTweensAfterDelay::ReverseNow() {
    float longest = 0;
    for (const auto& tween : tweens_) {
        if (!tween || tween->tweenGroup != tweenGroupId) continue;
        tween->PlayReverse();
        // The slowest tween decides when to disable: 0.1 + 0.3 and 0 + 0.5 give 0.5. Without a
        // matching tween it stays 0.
        longest = std::max(longest, tween->delay + tween->duration);
    }
    if (disableWhenFinished) Invoke("DisableSelf", longest);
}

void ReversePlayTweensAfterDelay::DisableSelf() {
    engine::GameObject& target = objectToDisable ? *objectToDisable : gameObject();
    target.SetActive(false);
}

void ReversePlayTweensAfterDelay::OnClick() {
    if (!disableWhenClicked) return;
    // Without this the timed reverse would still fire after the click has already reversed the
    // tweens.
    CancelInvoke("ReverseNow");
    ReverseNow();
}

// --- resets ---

void ResetUITweensAfterDisable::Awake() {
    tweens_ = TweensOf(gameObject(), includeChildren);
}

void ResetUITweensAfterDisable::OnEnable() {
    // The first enabling only sets enabledBefore_ and leaves the tweens alone; each later one asks
    // Update for a single reset.
    if (enabledBefore_) resetPending_ = true;
    enabledBefore_ = true;
}

void ResetUITweensAfterDisable::Update() {
    if (!resetPending_) return;
    resetPending_ = false;
    for (const auto& tween : tweens_) {
        if (!tween) continue;
        if (clearCallWhenFinished) ClearFinish(*tween);
        tween->Reset();
        tween->PlayForward();
    }
}

void ResetUITweensAfterDisable::DisableSelf() {
    gameObject().SetActive(false);
    for (const auto& tween : tweens_) {
        if (tween) tween->Reset();
    }
}

void OnDisableResetTween::ResetEffectRecursively(engine::GameObject& target) {
    for (const auto& tween : TweensOf(target, true)) {
        tween->Reset();
        tween->SetEnabled(true);
    }
}

void ForceDisableTween::ForceDisable() {
    for (UITweener* tween : gameObject().GetComponents<UITweener>()) tween->SetEnabled(false);
}

void OnDisableResetTweens::ResetAndPlay() {
    // The order matters: the reset enables every tween below this object, and the
    // ForceDisableTween components then switch off those on their own objects. The other way round
    // they would be enabled again.
    OnDisableResetTween::ResetEffectRecursively(gameObject());
    for (ForceDisableTween* force : gameObject().GetComponentsInChildren<ForceDisableTween>(true)) {
        force->ForceDisable();
    }
}

void OnDisableResetTweensAdvanced::Awake() {
    if (prewarmAtAwake) ResetTweens();
}

void OnDisableResetTweensAdvanced::ResetTweens() {
    for (const auto& ref : TweensOf(gameObject(), doRecursively)) {
        UITweener& tween = *ref;
        // A tween in an ignored group is skipped before anything touches it, so it keeps its
        // direction, callbacks and enabled state.
        if (!ignoreTheseTweenGroups.empty() &&
            std::ranges::find(ignoreTheseTweenGroups, tween.tweenGroup) !=
                ignoreTheseTweenGroups.end()) {
            continue;
        }
        // Turns only a tween whose direction disagrees with resetTo, and does so before the Reset
        // below.
        const bool reverse = tween.direction() == UITweener::Direction::Reverse;
        if (resetTo == ResetTo::FORWARD && reverse) tween.Play(true);
        if (resetTo == ResetTo::REVERSE && !reverse) tween.Play(false);
        tween.Reset();
        if (clearCallWhenFinished) {
            ClearFinish(tween);
            tween.onFinished.Clear();
        }
        // Writes the start value by hand for a delayed tween, so the object shows it during the
        // wait instead of the value it had before.
        if (prewarmStartValues && tween.delay > 0) {
            engine::GameObject& object = tween.gameObject();
            if (auto* color = dynamic_cast<engine::ui::TweenColor*>(&tween)) {
                if (auto* widget = object.GetComponent<engine::ui::UIWidget>())
                    widget->SetColor(color->from);
            } else if (auto* alpha = dynamic_cast<TweenAlpha*>(&tween)) {
                if (auto* widget = object.GetComponent<engine::ui::UIWidget>())
                    widget->SetAlpha(alpha->from);
                if (auto* panel = object.GetComponent<engine::ui::UIPanel>())
                    panel->SetAlpha(alpha->from);
            } else if (auto* position = dynamic_cast<engine::ui::TweenPosition*>(&tween)) {
                engine::ui::Transform::Of(object).SetLocalPosition(position->from);
            } else if (auto* scale = dynamic_cast<engine::ui::TweenScale*>(&tween)) {
                engine::ui::Transform::Of(object).SetLocalScale(scale->from);
            }
        }
        // Group 0 cannot be held back. With ignoreEnableTweenGroup at 3, a tween of group 3 ends
        // up disabled, those of groups 0 and 1 enabled.
        tween.SetEnabled(!(tween.tweenGroup != 0 && tween.tweenGroup == ignoreEnableTweenGroup));
    }
}

// --- hiding and fading ---

void HideSelfAfterTweens::Awake() {
    Answers("HideSelf", &HideSelfAfterTweens::HideSelf);
    for (const auto& tween : TweensOf(gameObject(), true)) {
        // The preset duration acts as a minimum: 1 stays 1 when the longest tween ends at 0.4, and
        // becomes 1.5 when it ends at 1.5.
        duration = std::max(duration, tween->delay + tween->duration);
    }
}

void HideSelfAfterTweens::OnEnable() {
    CancelInvoke();
    Invoke("HideSelf", duration);
}

void FadeInOnActivate::Awake() {
    Answers("FadeIt", &FadeInOnActivate::FadeIt);
}

void FadeInOnActivate::OnEnable() {
    // ran_ is set in FadeIt, so an enabling that still waits for its delay does not count as a
    // run.
    if (runOnce && ran_) return;
    if (delay != 0) {
        CancelInvoke();
        Invoke("FadeIt", delay);
    } else {
        FadeIt();
    }
    // Both ways the fade starts from nothing: the object never flashes at its old alpha.
    SetOwnAlpha(gameObject(), 0);
}

void FadeInOnActivate::FadeIt() {
    ran_ = true;
    TweenAlpha& tween = TweenAlpha::Begin(gameObject(), fadeTime, fadeToAlpha);
    // Set explicitly, because without a delay this runs before OnEnable has brought the alpha to
    // 0.
    tween.from = 0;
}

void FadeOutWhenTriggered::Awake() {
    Answers("FadeOutNow", &FadeOutWhenTriggered::FadeOutNow);
    Answers("Hide", &FadeOutWhenTriggered::Hide);
    Answers("FadeOut", &FadeOutWhenTriggered::FadeOut);
}

void FadeOutWhenTriggered::OnEnable() {
    if (autoFadeOutOnActivate) FadeOut();
}

void FadeOutWhenTriggered::FadeOut() {
    if (onlyRunOnce && ran_) return;
    if (delay == 0) {
        FadeOutNow();
        return;
    }
    CancelInvoke();
    Invoke("FadeOutNow", delay);
}

void FadeOutWhenTriggered::FadeOutNow() {
    // An object hidden during the delay is not faded, and ran_ stays false, so a later FadeOut can
    // still run under onlyRunOnce.
    if (!gameObject().ActiveInHierarchy()) return;
    ran_ = true;
    if (auto* widget = GetComponent<engine::ui::UIWidget>()) widget->SetAlpha(0);
    TweenAlpha& tween = TweenAlpha::Begin(gameObject(), fadeTime, fadeToAlpha);
    if (disableWhenComplete || fadeOutThenFadeBackIn) {
        tween.eventReceiver = engine::Ref<engine::GameObject>(gameObject());
        tween.callWhenFinished = "Hide";
    }
}

void FadeOutWhenTriggered::Hide() {
    // Checked first, so with both flags set the object is disabled and does not fade back in.
    if (disableWhenComplete) {
        gameObject().SetActive(false);
    } else if (fadeOutThenFadeBackIn) {
        TweenAlpha::Begin(gameObject(), fadeTime, 1);
    }
}

// --- ToggleAlphaTweens ---

void ToggleAlphaTweens::Awake() {
    Answers("OnClick", &ToggleAlphaTweens::OnClick);
    Answers("OnSelect", &ToggleAlphaTweens::OnSelect);
    Answers("ActivateCollider", &ToggleAlphaTweens::ActivateCollider);
}

// Keeps the authored delay and ends of each tween, because OnClick overwrites them. An empty slot
// gets 0, 0 and 1, which keeps the indexes of these lists in line with alphaTweens.
void ToggleAlphaTweens::Start() {
    delays_.clear();
    from_.clear();
    to_.clear();
    for (const auto& tween : alphaTweens) {
        delays_.push_back(tween ? tween->delay : 0.0F);
        from_.push_back(tween ? tween->from : 0.0F);
        to_.push_back(tween ? tween->to : 1.0F);
    }
    // Delays of 0, 0.1 and 0.3 become 0.3, 0.1 and 0, so the item that came in last leaves first.
    reversedDelays_.assign(delays_.rbegin(), delays_.rend());
}

void ToggleAlphaTweens::ActivateCollider() {
    if (buttonCollider) buttonCollider->SetEnabled(true);
}

// Alternates between showing and hiding the items, as showNext_ says. The collider goes off first
// and stays off until ActivateCollider is called.
void ToggleAlphaTweens::OnClick() {
    if (buttonCollider) buttonCollider->SetEnabled(false);
    // alphaTweens is public and may have changed size since Start made the copies, so the shorter
    // length bounds the loops.
    const std::size_t count = std::min(alphaTweens.size(), delays_.size());
    if (showNext_) {
        for (std::size_t i = 0; i < count; ++i) {
            TweenAlpha* tween = alphaTweens[i].Get();
            if (tween == nullptr) continue;
            tween->delay = delays_[i];
            tween->from = from_[i];
            tween->to = to_[i];
            tween->Reset();
            tween->PlayForward();
        }
    } else {
        // An item still on its way in is cut, with every item before it.
        std::size_t cut = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Ends one past the last unfinished item. If only index 1 of four is unfinished, cut
            // is 2: items 0 and 1 go to 0 at once, while 2 and 3 play their way out.
            if (alphaTweens[i] && alphaTweens[i]->value() != to_[i]) cut = i + 1;
        }
        for (std::size_t i = 0; i < count; ++i) {
            TweenAlpha* tween = alphaTweens[i].Get();
            if (tween == nullptr) continue;
            if (i < cut) {
                // Stopped before the value is zeroed, so the running tween cannot write over it.
                tween->SetEnabled(false);
                tween->SetValue(0);
                continue;
            }
            tween->delay = reversedDelays_[i];
            // Hiding is a forward play with the ends swapped: an item stored as 0 to 1 now runs
            // from 1 to 0.
            tween->from = to_[i];
            tween->to = from_[i];
            tween->Reset();
            tween->PlayForward();
        }
    }
    showNext_ = !showNext_;
}

void ToggleAlphaTweens::OnSelect(bool selected) {
    // Losing the selection counts as a click only while the items are shown; otherwise it would
    // open them.
    if (!selected && !showNext_) OnClick();
}

// --- the rest ---

void PlayTweenOnLevelLoadingSoon::Start() {
    ObserveNotification(*this, notification::OnLevelLoadingSoon,
                        &PlayTweenOnLevelLoadingSoon::OnLevelLoadingSoon);
    ObserveNotification(*this, notification::OnMenuLoadingSoon,
                        &PlayTweenOnLevelLoadingSoon::OnMenuLoadingSoon);
    tweens_ = TweensOf(gameObject(), false);
}

void PlayTweenOnLevelLoadingSoon::OnLevelLoadingSoon() {
    if (onLevelLoadingSoon) PlayAll();
}

void PlayTweenOnLevelLoadingSoon::OnMenuLoadingSoon() {
    if (onMenuLoadingSoon) PlayAll();
}

void PlayTweenOnLevelLoadingSoon::PlayAll() {
    for (const auto& tween : tweens_) {
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

engine::ui::Vec3 SpecialTweenRotation::rotation() const {
    return engine::ui::Transform::Of(const_cast<engine::GameObject&>(gameObject()))
        .localEulerAngles();
}

void SpecialTweenRotation::rotation(engine::ui::Vec3 degrees) {
    engine::ui::Transform::Of(gameObject()).SetLocalEulerAngles(degrees);
}

void SpecialTweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
    // Blends the plain degrees of each axis and does not look for the shorter way round: from 350
    // to 10, factor 0.5 gives 180.
    rotation(from + (to - from) * factor);
}

// Applies to the panel and widgets on this object itself, not to those of its children, and again
// at each enabling.
void SetAlpha::OnEnable() {
    if (auto* panel = GetComponent<engine::ui::UIPanel>()) panel->SetAlpha(alpha);
    for (engine::ui::UIWidget* widget : gameObject().GetComponents<engine::ui::UIWidget>()) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace zentorra
