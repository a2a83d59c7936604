#pragma once
// The configuration and player read-out: the configured game and its service keys (secrets only
// as "set" or "not set"), the device gate's answer, the interstitial test, and the player's level,
// holdings, identities, purchases, bonuses and statistics. Drawn while `activate` is set; "X"
// clears it.

#include <string>

#include "debug/DebugWindow.h"

namespace zentorra::debug {

class DebugBackend : public DebugWindow {
public:
    bool activate = false;

    void Draw(float screenWidth, float screenHeight) override;

    // The read-out's lines as they stand now.
    static std::string Text();

protected:
    void AwakeOnRegisteredDevice() override;
};

}  // namespace zentorra::debug
