#pragma once
// The window queue's hold on the slot engine: while a window is up no spin may start. The slot
// engine installs its AddOverlay/RemoveOverlay here when it is made; until it does, holding and
// releasing do nothing. Installed per engine, so every test world starts without one.

#include <functional>
#include <optional>

namespace zentorra {

struct SpinOverlayHook {
    std::function<void()> addOverlay;
    std::function<void()> removeOverlay;
    // The overlays the engine holds now. Optional: with it the queue takes its hold again when
    // the engine has dropped every overlay (a machine change clears them) while windows are up.
    std::function<int()> overlayCount;
};

void SetSpinOverlayHook(SpinOverlayHook hook);
void AddSpinOverlay();
void RemoveSpinOverlay();
// None without an engine that reports its count.
std::optional<int> SpinOverlayCount();

}  // namespace zentorra
