#pragma once
// The debug tools' immediate-mode GUI (Dear ImGui), drawn over the game's frame in the window
// and fed by the window's events. Only a window has one: headless runs and screenshots never
// make it. One at a time, since ImGui's context is global. Main thread only.

#include <functional>
#include <memory>
#include <vector>

namespace engine::render {
class SdlRenderer;
class SdlWindow;
}  // namespace engine::render

namespace engine::debug {

class ImGuiRenderer;

class DebugOverlay {
public:
    // Hooks into the window's events and the renderer's frames until destroyed; nullptr
    // (logged) when ImGui cannot start or another overlay is attached.
    static std::unique_ptr<DebugOverlay> Attach(render::SdlWindow& window,
                                                render::SdlRenderer& renderer);
    static DebugOverlay* Current();

    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // ImGui calls made once a frame, in the order added, between ImGui's frame start and end.
    using Panel = std::function<void()>;
    void AddPanel(Panel panel);

private:
    DebugOverlay(render::SdlWindow& window, render::SdlRenderer& renderer);
    // Runs the panels into ImGui's draw data; whether it differs from the last frame's.
    bool BuildFrame();

    render::SdlWindow& window_;
    render::SdlRenderer& renderer_;
    std::unique_ptr<ImGuiRenderer> drawer_;
    std::vector<Panel> panels_;
    std::vector<char> drawn_;  // this frame's draw data, and the last one's
    std::vector<char> previous_;
};

}  // namespace engine::debug
