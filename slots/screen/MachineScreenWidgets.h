#pragma once
// The machine-bound parts of the machine screen: the backdrop of the machine's background set
// behind the reels, and the multiplier badge that shows a spin's credit multiplier.

#include "engine/core/GameObject.h"

namespace zentorra {

// The backdrops, by background-set name; a machine without a set, or with one not here, shows
// the generic backdrop.
inline constexpr const char* kGenericBackground = "BG_Generic";

// screen is the machine screen's root, built but not yet woken.
void PlaceMachineScreenWidgets(engine::GameObject& screen);

}  // namespace zentorra
