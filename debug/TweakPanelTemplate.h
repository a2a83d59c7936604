#pragma once
// The tweak panel's packed template: its window parked at the screen's right edge with a tab
// that opens it (a press, or a swipe to the left), its controls, the time-scale slider, and the
// machine grid and language selector it opens.

namespace zentorra::debug {

void RegisterTweakPanelTemplate();

}  // namespace zentorra::debug
