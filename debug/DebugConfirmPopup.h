#pragma once
// The confirmation that guards the reset of the player record: "Yes" resets the record to a new
// player's and saves it, "No" only closes.

#include "debug/DebugWindow.h"

namespace zentorra::debug {

class DebugConfirmPopup : public DebugWindow {
public:
    bool active = false;

    // Draws the popup into the current ImGui frame while active.
    void Draw(float screenWidth, float screenHeight) override;

    // The reset "Yes" runs: level and economy at 1, no experience, the initial coins and
    // credits, a new player again with no purchases or scores, both bonuses due; saved and
    // announced.
    static void ResetPlayer();

protected:
    void AwakeOnRegisteredDevice() override;
};

}  // namespace zentorra::debug
