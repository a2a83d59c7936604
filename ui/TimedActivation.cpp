/*
 * Changes an object, button or collider now and schedules a delayed call that finishes or reverses
 * the change. Being enabled, a click or a message starts the timer, and a timer that can be
 * restarted first cancels the pending call. ActivateSequence is the exception: it runs a coroutine
 * that shows its objects in turn.
 */
#include "ui/TimedActivation.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"

namespace zentorra {

void SelfDeactivating::DeactivateAfter(float seconds) {
    // Without the cancel, an earlier call still pending would hide the object before the new delay
    // is over.
    CancelInvoke();
    Invoke("Deactivate", &SelfDeactivating::Deactivate, seconds);
}

void ActivateSequence::HideAll() {
    for (const auto& object : gameObjects) {
        if (object) object->SetActive(false);
    }
}

void ActivateSequence::OnEnable() {
    HideAll();
    // An older run would otherwise go on showing objects beside the new one.
    StopAllCoroutines();
    StartCoroutine(Sequence());
}

void ActivateSequence::OnDisable() {
    HideAll();
}

engine::Routine ActivateSequence::Sequence() {
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        // The wait also comes before the first object: with a delay of 1 and an interval of 0.3,
        // objects appear at about 1.3, 1.6 and 1.9 seconds.
        co_await engine::WaitForSeconds{interval};
        if (gameObjects[i]) gameObjects[i]->SetActive(true);
    }
    if (deactivateSelfWhenFinished) gameObject().SetActive(false);
}

void DeactivateAfterDelay::OnEnable() {
    DeactivateAfter(delay);
}

void DeactivateOnDestinationReached::Awake() {
    Answers("DestinationReached", &DeactivateOnDestinationReached::DestinationReached);
}

void DeactivateOnDestinationReached::DestinationReached() {
    DeactivateAfter(delay);
}

void DisableButtonAfterClick::Awake() {
    collider_ = GetComponent<engine::ui::BoxCollider>();
    Answers("OnClick", &DisableButtonAfterClick::OnClick);
}

void DisableButtonAfterClick::OnEnable() {
    // A pending unlock stops with the object, so a button hidden while locked has to be unlocked
    // here when it comes back.
    Reenable();
}

void DisableButtonAfterClick::OnClick() {
    if (!collider_) return;
    collider_->SetEnabled(false);
    CancelInvoke();
    Invoke("Reenable", &DisableButtonAfterClick::Reenable, disabledSeconds);
}

void DisableButtonAfterClick::Reenable() {
    if (collider_) collider_->SetEnabled(true);
}

void DisableButtonUntilTime::Awake() {
    button_ = GetComponent<engine::ui::UIButton>();
}

void DisableButtonUntilTime::OnEnable() {
    DisableFor(seconds);
}

void DisableButtonUntilTime::OnApplicationPause(bool paused) {
    // Runs on the return from a pause, not on its start, and replaces any lock still running with
    // one of onResumeSeconds.
    if (!paused && runOnResume && IsActiveAndEnabled()) DisableFor(onResumeSeconds);
}

void DisableButtonUntilTime::DisableFor(float time) {
    if (button_) button_->SetIsEnabled(false);
    CancelInvoke();
    Invoke("EnableButton", &DisableButtonUntilTime::EnableButton, time);
}

void DisableButtonUntilTime::EnableButton() {
    if (button_) button_->SetIsEnabled(true);
}

void DisableColliderUntilTime::OnEnable() {
    if (auto* collider = GetComponent<engine::ui::BoxCollider>()) collider->SetEnabled(inverse);
    CancelInvoke();
    Invoke("Flip", &DisableColliderUntilTime::Flip, time);
}

void DisableColliderUntilTime::Flip() {
    // The exact opposite of the state set in OnEnable, whichever way inverse points.
    if (auto* collider = GetComponent<engine::ui::BoxCollider>()) collider->SetEnabled(!inverse);
}

void DisableSelfTimer::OnEnable() {
    DeactivateAfter(time);
}

void DisableSelfWhenTold::DisableSelf() {
    // Without a delay the object is hidden within this call, not by a scheduled one.
    if (delay > 0) {
        DeactivateAfter(delay);
    } else {
        Deactivate();
    }
}

void EnableWhenTold::EnableTarget() {
    if (delay > 0) {
        CancelInvoke();
        Invoke("Activate", &EnableWhenTold::Activate, delay);
    } else {
        Activate();
    }
}

void EnableWhenTold::Activate() {
    if (target) target->SetActive(true);
}

}  // namespace zentorra
