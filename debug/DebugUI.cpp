/*
 * Builds its box and "X" button once on waking and then joins the overlay, which calls Draw every
 * frame; the flag decides whether anything appears.
 */
#include "debug/DebugUI.h"

#include <fmt/format.h>

#include <cmath>

#include "debug/OverlayPanel.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra::debug {

// Without a windows manager the headings stay and only the names are blank.
std::string DebugUI::Text() {
    const AbstractWindowsManager* windows = AbstractWindowsManager::Instance();
    if (windows == nullptr) return "Displayed Window: \nQueued Windows: \n";
    return fmt::format("Displayed Window: {}\nQueued Windows: \n{}",
                       windows->DebugGetCurrentWindowName(), windows->DebugGetQueuedWindowsList());
}

void DebugUI::AwakeOnRegisteredDevice() {
    controls_ = {
        Box(&DebugUI::Text),
        Button("X", [this] { isDisplaying = false; }),
    };
    AddOverlayPanel(*this);
}

// A 1366 by 768 screen gives a window at (341, 192), sized 683 by 384.
void DebugUI::Draw(float screenWidth, float screenHeight) {
    if (!isDisplaying) return;
    // Whole halves and quarters of the screen, as the layout has always had them.
    DrawWindow("DebugUI", std::floor(screenWidth / 4), std::floor(screenHeight / 4),
               std::floor(screenWidth / 2), std::floor(screenHeight / 2), controls_);
}

}  // namespace zentorra::debug
