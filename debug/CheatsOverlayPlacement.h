#pragma once
// Puts the cheats overlay into the scene being built, on a registered device only: a thin strip
// at the top of the screen whose double click opens and closes it, the reset confirmation, the
// frame-rate label it shows and hides, and the read-outs it switches on and off as its
// togglable objects (the machine statistics, the quick machine loader, the window-queue
// read-out and the resolution marks), each hidden until switched on.

namespace zentorra::debug {

void PlaceCheatsOverlay();

}  // namespace zentorra::debug
