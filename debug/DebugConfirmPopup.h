#pragma once
// The confirmation that guards the reset of the player record: "Yes" resets the record to a new
// player's and saves it, "No" only closes.

#include "debug/DebugBehaviour.h"
#include "debug/DebugControls.h"

namespace zentorra::debug {

class DebugConfirmPopup : public DebugBehaviour {
public:
    bool active = false;

    const DebugControls& Controls() const { return controls_; }
    // Draws the popup into the current ImGui frame while active.
    void Draw(float screenWidth, float screenHeight);

    // The reset "Yes" runs: level and economy at 1, no experience, the initial coins and
    // credits, a new player again with no purchases or scores, both bonuses due; saved and
    // announced.
    static void ResetPlayer();

protected:
    void AwakeOnRegisteredDevice() override;

private:
    DebugControls controls_;
};

}  // namespace zentorra::debug
