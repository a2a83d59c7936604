#pragma once
// The slot scenes' sound bank as the game ships it: the template "Prefabs/SlotsSounds" holds a
// `SlotsSounds` filled with the clips of data/sounds/. It plays through the sound manager, so it
// is as loud as the scene's sound settings leave it (the player's stored sound switch).

namespace zentorra {

inline constexpr const char* kSlotsSoundsTemplate = "Prefabs/SlotsSounds";
// The clip the reels view loops while the reels turn.
inline constexpr const char* kSpinLoopClip = "spin_loop";

// A copy of the template in the scene being built; the template is registered on first use.
void PlaceSlotsSounds();

}  // namespace zentorra
