#pragma once
// The window-queue read-out: the window on screen and the queued ones, in a box at the centre of
// the screen while `isDisplaying` is set; "X" clears it.

#include <string>

#include "debug/DebugWindow.h"

namespace zentorra::debug {

class DebugUI : public DebugWindow {
public:
    bool isDisplaying = false;

    // Wired to a control in the scene.
    void onDebugClicked() { isDisplaying = true; }

    void Draw(float screenWidth, float screenHeight) override;

    static std::string Text();

protected:
    void AwakeOnRegisteredDevice() override;
};

}  // namespace zentorra::debug
