#pragma once
// The part of a product's start hook that both products share, run once per process: the
// language from the device, the first "OnDataReady", the UI object pool, the windows of the
// services made before the window system, and the back key.

namespace zentorra {

class App;

void RunProductStart(App& app);

}  // namespace zentorra
