#pragma once
// The window queue's hold on the slot engine: while a window is up no spin may start. The slot
// engine installs its AddOverlay/RemoveOverlay here when it is made; until it does, holding and
// releasing do nothing. Installed per engine, so every test world starts without one.

#include <functional>

namespace zentorra {

struct SpinOverlayHook {
    std::function<void()> addOverlay;
    std::function<void()> removeOverlay;
};

void SetSpinOverlayHook(SpinOverlayHook hook);
void AddSpinOverlay();
void RemoveSpinOverlay();

}  // namespace zentorra
