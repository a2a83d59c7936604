#pragma once
// The machine scene "SlotsGame" made in code: a UI root and the reels view of the machine in
// play, scaled so the default display configuration fits a 5 x 3 window on the 1280 x 720 screen.

namespace zentorra {

inline constexpr const char* kSlotsGameScene = "SlotsGame";

void BuildSlotsGameScene();

}  // namespace zentorra
