#pragma once
// Connects the services made before the window system to it: the error popup of picture
// downloads and of the save and restore windows, and the windows those open by class name.

namespace zentorra {

void ConnectAppWindows();

}  // namespace zentorra
