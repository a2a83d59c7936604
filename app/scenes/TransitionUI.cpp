/*
 * Covers the screen when a scene load is announced, survives the change of scene, then animates
 * away and destroys itself. A notification activates the cover and sets isActivated; OnSceneLoaded
 * acts only when that flag is set and starts both the tweens and the timed destruction.
 */
#include "app/scenes/TransitionUI.h"

#include "app/core/NotificationCenter.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/UITweens.h"

namespace zentorra {

namespace {
void FadeOut(const std::vector<engine::Ref<engine::ui::UIPanel>>& panels) {
    for (const auto& panel : panels) {
        if (!panel) continue;
        auto& tween =
            engine::ui::TweenAlpha::Begin(panel->gameObject(), TransitionUI::kFadeSeconds, 0);
        tween.delay = TransitionUI::kFadeDelay;
        tween.Reset();
    }
}
}  // namespace

void TransitionUI::Awake() {
    ObserveNotification(*this, notification::OnLevelLoadingSoon, &TransitionUI::OnLevelLoadingSoon);
    ObserveNotification(*this, notification::OnMenuLoadingSoon, &TransitionUI::OnMenuLoadingSoon);
    // Invoke finds the method by this name, so the two strings must match.
    Answers("Destroy", &TransitionUI::Destroy);
}

void TransitionUI::OnLevelLoadingSoon(const Notification& notification) {
    // A notification without data covers in either mode; one with data covers only when
    // machineToMachine is set.
    if (!notification.data || machineToMachine) Cover();
}

void TransitionUI::OnMenuLoadingSoon(const Notification& notification) {
    // Here data covers in either mode, and its absence only when machineToMachine is off.
    if (notification.data || !machineToMachine) Cover();
}

void TransitionUI::Cover() {
    // Without this the cover would be destroyed along with the old scene.
    engine::DontDestroyOnLoad(gameObject());
    isActivated = true;
    if (target) target->SetActive(true);
}

void TransitionUI::OnSceneLoaded(const std::string& /*sceneName*/) {
    // A transition that was not activated stays in place, ready for a later announcement.
    if (!isActivated) return;
    // The countdown starts once the scene has loaded, so a slow load does not use it up. A
    // selfDestructTime shorter than a tween's delay plus duration cuts the animation off.
    Invoke("Destroy", selfDestructTime);
    FadeOut(panelsToFadeOut);
    for (const auto& object : objectsToScaleOut) {
        if (!object) continue;
        auto& tween = engine::ui::TweenScale::Begin(*object, kScaleSeconds,
                                                    {kScaledSize, kScaledSize, kScaledSize});
        tween.method = engine::ui::UITweener::Method::EaseIn;
        tween.delay = kFadeDelay;
        tween.Reset();
    }
}

void TransitionUI::Destroy() {
    engine::Destroy(gameObject());
}

void SimpleTransitionUI::Awake() {
    ObserveNotification(*this, notification::OnLevelLoadingSoon,
                        &SimpleTransitionUI::OnLoadingSoon);
    ObserveNotification(*this, notification::OnMenuLoadingSoon, &SimpleTransitionUI::OnLoadingSoon);
    Answers("Destroy", &SimpleTransitionUI::Destroy);
}

// Answers both announcements alike, without looking at their data.
void SimpleTransitionUI::OnLoadingSoon() {
    engine::DontDestroyOnLoad(gameObject());
    isActivated = true;
    if (objToActivate) objToActivate->SetActive(true);
}

void SimpleTransitionUI::OnSceneLoaded(const std::string& /*sceneName*/) {
    if (!isActivated) return;
    Invoke("Destroy", kSelfDestructTime);
    FadeOut(panelsToFadeOut);
}

void SimpleTransitionUI::Destroy() {
    engine::Destroy(gameObject());
}

}  // namespace zentorra
