/*
 * Switches auto-spin on and off from a checkbox and keeps the checkbox in step with it. The
 * autoSpinActive flag decides what a click does; StartAutoSpin and CancelAutoSpin set it, pass the
 * change to BrevantoGame, then refresh the display and play a sound. The store opening and an
 * application pause go through the same cancel path.
 */
#include "slots/screen/ButtonAutoSpin.h"

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SceneInstance.h"
#include "ui/SlotsSounds.h"

namespace zentorra {

namespace {

void PlayControlSound(bool start) {
    if (const SlotsSounds* sounds = SlotsSounds::Instance()) {
        SlotsSounds::PlaySound(
            start ? sounds->controls.autoSpinStart : sounds->controls.autoSpinStop, "UI");
    }
}

}  // namespace

ButtonAutoSpin* ButtonAutoSpin::Instance() {
    return CachedSceneInstance<ButtonAutoSpin>(
        "ButtonAutoSpin is not in the scene and something is trying to access it.");
}

void ButtonAutoSpin::Awake() {
    // Registers the name that the delayed Invoke in Start uses, so this has to happen in Awake,
    // which runs earlier.
    Answers("enableCheckbox", &ButtonAutoSpin::enableCheckbox);
    Answers("OnClick", &ButtonAutoSpin::onClicked);
    ObserveNotification(*this, notification::OnStoreOpened, &ButtonAutoSpin::OnStoreOpened);
}

void ButtonAutoSpin::Start() {
    checkbox = engine::Ref<engine::ui::UICheckbox>(GetComponent<engine::ui::UICheckbox>());
    // The button ignores presses until the delayed enableCheckbox turns its collider back on.
    disableCheckbox();
    Invoke("enableCheckbox", kEnableDelay);
    autoSpinActive = false;
    RefreshCheckboxLabel();
}

void ButtonAutoSpin::onClicked() {
    if (autoSpinActive) {
        CancelAutoSpin();
    } else {
        StartAutoSpin();
    }
}

void ButtonAutoSpin::StartAutoSpin() {
    // Set before the call below, which posts a notification and spins at once. A cancel arriving
    // during that call finds the flag set, and the refresh afterwards shows whatever state
    // resulted.
    autoSpinActive = true;
    BrevantoGame::StartAutoSpin();
    RefreshCheckboxLabel();
    PlayControlSound(true);
}

void ButtonAutoSpin::CancelAutoSpin() {
    autoSpinActive = false;
    BrevantoGame::StopAutoSpin();
    RefreshCheckboxLabel();
    PlayControlSound(false);
}

void ButtonAutoSpin::RefreshCheckboxLabel() {
    if (showWhenOn) showWhenOn->SetActive(autoSpinActive);
    if (showWhenOff) showWhenOff->SetActive(!autoSpinActive);
    // A box that already matches is left alone, so repeated refreshes cause no further change to
    // it.
    if (checkbox && checkbox->isChecked() != autoSpinActive) checkbox->SetChecked(autoSpinActive);
}

void ButtonAutoSpin::SetHitArea(bool on) {
    if (auto* collider = GetComponent<engine::ui::BoxCollider>()) collider->SetEnabled(on);
}

void ButtonAutoSpin::enableCheckbox() {
    SetHitArea(true);
}

void ButtonAutoSpin::disableCheckbox() {
    SetHitArea(false);
}

void ButtonAutoSpin::ShowAutoIsActive() {
    engine::tween::ShakeTween shake;
    shake.magnitude = {0.25f, 1, 0};
    shake.iterations = 2;
    shake.iterationTime = 0.1;
    engine::tween::Shake(
        engine::Ref<engine::ui::Transform>(&engine::ui::Transform::Of(gameObject())),
        std::move(shake));
}

void ButtonAutoSpin::OnStoreOpened() {
    // Without this test, opening the store would post an auto-spin end and play the stop sound
    // even when nothing was running.
    if (autoSpinActive) CancelAutoSpin();
}

// The argument is ignored, so pausing and resuming both cancel; a resume after a cancelled pause
// finds nothing left to do.
void ButtonAutoSpin::OnApplicationPause(bool /*paused*/) {
    if (autoSpinActive) CancelAutoSpin();
}

}  // namespace zentorra
