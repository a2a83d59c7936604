/*
 * Checks each frame for an overlay, joins once, then destroys only this component, leaving the
 * tool's object.
 */
#include "debug/OverlayPanel.h"

#include "engine/core/Lifetime.h"

namespace zentorra::debug {

void OverlayPanelJoiner::Update() {
    engine::debug::DebugOverlay* overlay = engine::debug::DebugOverlay::Current();
    if (overlay == nullptr) return;
    if (join) join(*overlay);
    join = nullptr;
    engine::Destroy(*this);
}

}  // namespace zentorra::debug
