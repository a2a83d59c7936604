/*
 * A press starts a timer that Update advances. Reaching activateTime runs the same path as lifting
 * the finger, which starts auto-spin and sets a mark that TakeClick hands out once.
 */
#include "slots/screen/HoldForAutoButton.h"

#include "engine/loop/Time.h"
#include "slots/screen/ButtonAutoSpin.h"

namespace zentorra {

void HoldForAutoButton::OnPress(bool isDown) {
    if (isDown) {
        holdPress();
    } else {
        holdRelease();
    }
}

void HoldForAutoButton::holdPress() {
    holdTime = 0;
    holding = true;
    // A mark nobody took must not swallow this new press's click.
    swallowClick_ = false;
}

void HoldForAutoButton::Update() {
    if (!holding) return;
    holdTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (HeldLongEnough()) holdRelease();
}

void HoldForAutoButton::holdRelease() {
    if (HeldLongEnough()) {
        if (ButtonAutoSpin* autoSpin = ButtonAutoSpin::Instance()) {
            autoSpin->StartAutoSpin();
            swallowClick_ = true;
        }
    }
    // Clearing the time keeps the finger's later release from starting auto-spin a second time, as
    // its hold then counts as zero.
    holdTime = 0;
    holding = false;
}

// Frame times summed in floats fall a hair short of a whole hold.
bool HoldForAutoButton::HeldLongEnough() const {
    constexpr float kTolerance = 1e-4f;
    return holdTime + kTolerance >= activateTime;
}

bool HoldForAutoButton::TakeClick() {
    const bool swallow = swallowClick_;
    swallowClick_ = false;
    return swallow;
}

}  // namespace zentorra
