#pragma once
// The machine screen in the colours of the machine being played: its buttons, the frame of its
// reels and its bars take the machine's theme colours when the screen wakes.

#include "engine/core/GameObject.h"

namespace zentorra {

// screen is the machine screen's root, built but not yet woken.
void PlaceMachineLook(engine::GameObject& screen);

}  // namespace zentorra
