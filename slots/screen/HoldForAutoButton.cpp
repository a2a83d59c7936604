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
    swallowClick_ = false;
}

void HoldForAutoButton::Update() {
    if (!holding) return;
    holdTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (holdTime >= activateTime) holdRelease();
}

void HoldForAutoButton::holdRelease() {
    if (holdTime >= activateTime) {
        if (ButtonAutoSpin* autoSpin = ButtonAutoSpin::Instance()) {
            autoSpin->StartAutoSpin();
            swallowClick_ = true;
        }
    }
    holdTime = 0;
    holding = false;
}

bool HoldForAutoButton::TakeClick() {
    const bool swallow = swallowClick_;
    swallowClick_ = false;
    return swallow;
}

}  // namespace zentorra
