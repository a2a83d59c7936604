/*
 * Passes the calls for adding, removing and counting overlays on to functions kept in the engine's
 * static state. Setting a hook replaces all three functions at once.
 */
#include "ui/SpinOverlay.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {

namespace {
struct OverlayState {
    SpinOverlayHook hook;
};
}  // namespace

void SetSpinOverlayHook(SpinOverlayHook hook) {
    if (auto* state = engine::StaticState<OverlayState>()) state->hook = std::move(hook);
}

void AddSpinOverlay() {
    auto* state = engine::StaticState<OverlayState>();
    // A hook may leave a function empty, and calling an empty std::function would throw.
    if (state != nullptr && state->hook.addOverlay) state->hook.addOverlay();
}

void RemoveSpinOverlay() {
    auto* state = engine::StaticState<OverlayState>();
    if (state != nullptr && state->hook.removeOverlay) state->hook.removeOverlay();
}

std::optional<int> SpinOverlayCount() {
    const auto* state = engine::StaticState<OverlayState>();
    // Nothing is returned rather than 0, which would mean an engine holding no overlays.
    if (state == nullptr || !state->hook.overlayCount) return std::nullopt;
    return state->hook.overlayCount();
}

}  // namespace zentorra
