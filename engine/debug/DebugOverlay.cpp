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
        ImGui::DestroyContext();
        return nullptr;
    }
    std::unique_ptr<DebugOverlay> overlay(new DebugOverlay(window, renderer));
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
        return (io.WantCaptureMouse && IsMouseEvent(event)) ||
               (io.WantCaptureKeyboard && IsKeyEvent(event));
    });
    renderer_.SetOverlay([this](SDL_Renderer*) { DrawFrame(); });
}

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

void DebugOverlay::DrawFrame() {
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    for (const Panel& panel : panels_) {
        panel();
    }
    ImGui::Render();
    drawer_->Draw(*ImGui::GetDrawData());
}

}  // namespace engine::debug
