#pragma once
// The near-hit border: a racer that runs round the window of one reel while the reel waits for
// the symbol a feature lacks. Each reel of the machine screen keeps a copy of the template.

namespace zentorra {

inline constexpr const char* kNearHitBorder = "Prefabs/Reels/NearHitBorder";

void RegisterNearHitBorderTemplate();

}  // namespace zentorra
