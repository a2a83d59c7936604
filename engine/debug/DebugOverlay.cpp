/*
 * Puts ImGui panels over the game's picture through two hooks: an event filter on the window feeds
 * ImGui its input, and an overlay on the renderer builds and draws the frames. BuildFrame must run
 * before the draw hook, which reads the draw data it leaves behind. ImGui's context is global, so
 * one overlay exists at a time, tracked by current.
 */
#include "engine/debug/DebugOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/debug/ImGuiRenderer.h"
#include "engine/log/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"

namespace engine::debug {

namespace {

DebugOverlay* current = nullptr;

bool IsMouseEvent(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
}

bool IsKeyEvent(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
}

}  // namespace

std::unique_ptr<DebugOverlay> DebugOverlay::Attach(render::SdlWindow& window,
                                                   render::SdlRenderer& renderer) {
    if (current != nullptr || renderer.Handle() == nullptr) {
        log::Warning("The debug overlay needs a window renderer of its own");
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no settings file in the working folder
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window.Handle())) {
        log::Warning("The debug overlay cannot read the window's input");
        // Only the context exists yet, so it is undone by hand.
        ImGui::DestroyContext();
        return nullptr;
    }
    std::unique_ptr<DebugOverlay> overlay(new DebugOverlay(window, renderer));
    // Returning drops overlay, and its destructor takes back the hooks, the SDL backend and the
    // context.
    if (!overlay->drawer_->Ready()) {
        return nullptr;
    }
    return overlay;
}

DebugOverlay* DebugOverlay::Current() {
    return current;
}

DebugOverlay::DebugOverlay(render::SdlWindow& window, render::SdlRenderer& renderer)
    : window_(window),
      renderer_(renderer),
      drawer_(std::make_unique<ImGuiRenderer>(renderer.Handle())) {
    current = this;
    window_.SetEventFilter([](const SDL_Event& event) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        const ImGuiIO& io = ImGui::GetIO();
        // ImGui has already seen the event; true is returned only for mouse or key input that it
        // wants for itself.
        return (io.WantCaptureMouse && IsMouseEvent(event)) ||
               (io.WantCaptureKeyboard && IsKeyEvent(event));
    });
    renderer_.SetOverlay([this](SDL_Renderer*) { drawer_->Draw(*ImGui::GetDrawData()); },
                         [this] { return BuildFrame(); });
}

// The hooks go first, since they use this object and ImGui. The drawer and the SDL backend are
// then shut down while the context still exists.
DebugOverlay::~DebugOverlay() {
    renderer_.SetOverlay({});
    window_.SetEventFilter({});
    drawer_.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    current = nullptr;
}

void DebugOverlay::AddPanel(Panel panel) {
    panels_.push_back(std::move(panel));
}

bool DebugOverlay::BuildFrame() {
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Panels may issue ImGui calls only here, between NewFrame and Render, and run in the order
    // they were added.
    for (const Panel& panel : panels_) {
        panel();
    }
    ImGui::Render();
    // What the draw data says, byte for byte: the same bytes draw the same pixels.
    drawn_.swap(previous_);
    // The swap and clear reuse the two buffers' memory from frame to frame.
    drawn_.clear();
    const auto append = [this](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const char*>(data);
        drawn_.insert(drawn_.end(), bytes, bytes + size);
    };
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        append(list.VtxBuffer.Data, list.VtxBuffer.size_in_bytes());
        append(list.IdxBuffer.Data, list.IdxBuffer.size_in_bytes());
        for (const ImDrawCmd& command : list.CmdBuffer) {
            append(&command.ClipRect, sizeof(command.ClipRect));
            append(&command.TextureId, sizeof(command.TextureId));
            append(&command.ElemCount, sizeof(command.ElemCount));
        }
    }
    // True when the picture differs from the last one built. Two frames in a row that draw nothing
    // compare equal and give false.
    return drawn_ != previous_;
}

}  // namespace engine::debug
