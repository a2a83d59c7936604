#pragma once
// The machine scene "SlotsGame" made in code: a UI root with the reels view of the machine in
// play, scaled so the default display configuration fits a 5 x 3 window on the 1280 x 720
// screen, and the machine screen around it: the top bar, the spin controls, the credit prompts
// and the full-screen help, each placed for the landscape and the portrait layout.

namespace zentorra {

inline constexpr const char* kSlotsGameScene = "SlotsGame";

// The machine screen's window templates (the mini-game wait window).
void RegisterMachineScreenTemplates();
void BuildSlotsGameScene();

}  // namespace zentorra
