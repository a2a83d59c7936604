#pragma once
// Connects the services made before the window system to it: the error popup of picture
// downloads and of the save and restore windows, the windows those open by class name, and the
// restore window's hold on the slot spins.

namespace zentorra {

void ConnectAppWindows();

}  // namespace zentorra
