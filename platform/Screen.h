#pragma once
// Desktop stand-in for the phone's screen controls.

namespace platform::Screen {

// Keeps the display awake while the game runs.
void SetNeverSleep(bool neverSleep);
bool NeverSleep();

}  // namespace platform::Screen
