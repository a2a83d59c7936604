#pragma once
// The slot scenes' sound bank as the game ships it: the template "Prefabs/SlotsSounds" holds a
// `SlotsSounds` filled with the clips of data/sounds/ and the sound state that applies the
// player's stored sound switch when its scene starts.

namespace zentorra {

inline constexpr const char* kSlotsSoundsTemplate = "Prefabs/SlotsSounds";
// The clip the reels view loops while the reels turn.
inline constexpr const char* kSpinLoopClip = "spin_loop";

// A copy of the template in the scene being built; the template is registered on first use.
void PlaceSlotsSounds();

}  // namespace zentorra
