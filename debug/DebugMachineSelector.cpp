/*
 * Builds its whole control list anew on each draw while active, so the buttons and the tint of the
 * current machine follow the catalogue without any refresh step. The button callbacks act on the
 * selector itself, clearing the flag that Draw tests.
 */
#include "debug/DebugMachineSelector.h"

#include "debug/MachineLoad.h"
#include "debug/OverlayPanel.h"
#include "lobby/LevelManager.h"

namespace zentorra::debug {
namespace {
constexpr float kCloseHeight = 33;
constexpr std::array<float, 3> kCurrentTint{0.8F, 0.9F, 1};
constexpr std::array<float, 3> kOtherTint{0.3F, 0.9F, 1};
}  // namespace

void DebugMachineSelector::AwakeOnRegisteredDevice() {
    AddOverlayPanel(*this);
}

DebugControls DebugMachineSelector::Controls() {
    DebugControls controls{
        Button(
            "X", [this] { activate = false; }, kCloseHeight),
        RowEnd(),
        Label("__ Quick Load Machine __"),
    };
    LevelManager* levels = LevelManager::Instance();
    // The close button and heading are still returned, so the window can be closed without a
    // catalogue.
    if (levels == nullptr) return controls;
    const std::string current = LevelManager::currentLevelName();
    int index = 0;
    for (const LevelManager::Definition& level : levels->levels) {
        if (!level) continue;
        // The row end goes in before the fourth button, the seventh and so on. Seven machines get
        // two row ends and exactly three get none, so no empty row follows the last button.
        if (index > 0 && index % kPerRow == 0) controls.push_back(RowEnd());
        ++index;
        const std::string name = level->levelName;
        controls.push_back(Tinted(Button(
                                      name,
                                      [this, name] {
                                          activate = false;
                                          LoadMachine(name);
                                      },
                                      kButtonHeight),
                                  name == current ? kCurrentTint : kOtherTint));
    }
    return controls;
}

void DebugMachineSelector::Draw(float screenWidth, float screenHeight) {
    if (!activate) return;
    // The offsets centre the window: on a 1000 by 500 screen it starts at 200, 50 and measures 600
    // by 400.
    DrawWindow("DebugMachineSelector", screenWidth * 0.2F, screenHeight * 0.1F, screenWidth * 0.6F,
               screenHeight * 0.8F, Controls());
}

}  // namespace zentorra::debug
