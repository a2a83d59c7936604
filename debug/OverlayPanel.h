#pragma once
// Puts a debug tool on the window's ImGui overlay: drawn each frame over the whole screen while
// the tool is active and enabled, and never after it is gone. The first scene is built before
// the window opens its overlay, so a tool made then joins it on its first frame with one.
// Without an overlay (headless runs, screenshots) nothing is drawn.

#include <imgui.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/debug/DebugOverlay.h"

namespace zentorra::debug {

// Waits on the tool's object for an overlay, joins the tool to it and goes.
class OverlayPanelJoiner : public engine::Behaviour {
public:
    std::function<void(engine::debug::DebugOverlay&)> join;

protected:
    void Update() override;
};

template <class Tool>
void AddOverlayPanel(Tool& tool) {
    auto join = [ref = engine::Ref<Tool>(&tool)](engine::debug::DebugOverlay& overlay) {
        overlay.AddPanel([ref] {
            if (!ref || !ref->IsActiveAndEnabled()) return;
            const ImVec2 screen = ImGui::GetIO().DisplaySize;
            ref->Draw(screen.x, screen.y);
        });
    };
    if (engine::debug::DebugOverlay* overlay = engine::debug::DebugOverlay::Current()) {
        join(*overlay);
        return;
    }
    tool.gameObject().template AddComponent<OverlayPanelJoiner>().join = std::move(join);
}

}  // namespace zentorra::debug
