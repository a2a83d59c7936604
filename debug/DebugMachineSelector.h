#pragma once
// The quick machine loader: the catalogue's machines as buttons, three to a row, the current one
// in a lighter tint. A press makes that machine current and last and loads the scene again.
// Drawn while `activate` is set (a flag the scene sets); "X" clears it.

#include "debug/DebugBehaviour.h"
#include "debug/DebugControls.h"

namespace zentorra::debug {

class DebugMachineSelector : public DebugBehaviour {
public:
    static constexpr int kPerRow = 3;
    static constexpr float kButtonHeight = 44;

    bool activate = false;

    // "X", the heading, then the machines' buttons with a row end after every third.
    DebugControls Controls();
    void Draw(float screenWidth, float screenHeight);

protected:
    void AwakeOnRegisteredDevice() override;
};

}  // namespace zentorra::debug
