#pragma once
// Puts a debug tool on the window's ImGui overlay: drawn each frame over the whole screen while
// the tool is active and enabled, and never after it is gone. Without an overlay (headless runs,
// screenshots) nothing is drawn.

#include <imgui.h>

#include "engine/core/Object.h"
#include "engine/debug/DebugOverlay.h"

namespace zentorra::debug {

template <class Tool>
void AddOverlayPanel(Tool& tool) {
    engine::debug::DebugOverlay* overlay = engine::debug::DebugOverlay::Current();
    if (overlay == nullptr) return;
    overlay->AddPanel([ref = engine::Ref<Tool>(&tool)] {
        if (!ref || !ref->IsActiveAndEnabled()) return;
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        ref->Draw(screen.x, screen.y);
    });
}

}  // namespace zentorra::debug
