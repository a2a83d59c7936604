#pragma once
// Sits on the spin button: holding it for `activateTime` seconds of real time (whatever the
// time scale) switches auto-spin on while the finger is still down. The click that the later
// release makes is then swallowed, so the hold does not also spin or stop the reels.

#include "engine/core/Behaviour.h"

namespace zentorra {

class HoldForAutoButton : public engine::Behaviour {
public:
    float activateTime = 2;
    float holdTime = 0;
    bool holding = false;

    void OnPress(bool isDown);
    void holdPress();
    void holdRelease();
    // True once after a hold started auto-spin: the click of its release is to be ignored.
    bool TakeClick();

protected:
    void Awake() override { Answers("OnPress", &HoldForAutoButton::OnPress); }
    void Update() override;

private:
    bool HeldLongEnough() const;

    bool swallowClick_ = false;
};

}  // namespace zentorra
