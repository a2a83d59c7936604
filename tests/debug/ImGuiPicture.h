#pragma once
// A picture of debug windows as ImGui draws them on the off-screen SDL renderer, saved under the
// tests' output folder.

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/debug/ImGuiRenderer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"

namespace zentorra::debug::test {

inline constexpr int kPictureWidth = 1280;
inline constexpr int kPictureHeight = 720;

// Draws `draw` (ImGui calls) for two frames (ImGui lays a window out on its first frame and shows
// it on the next) and keeps the last one as `name`.
inline std::optional<engine::Texture> ImGuiPicture(const std::function<void()>& draw,
                                                   const std::string& name) {
    engine::render::test::UseDummyVideo();
    auto renderer = engine::render::SdlRenderer::Offscreen();
    if (renderer == nullptr) return std::nullopt;
    const auto frame = engine::render::test::Frame(kPictureWidth, kPictureHeight);
    renderer->Render(frame);
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kPictureWidth, kPictureHeight);
    io.DeltaTime = 1.0F / 60;
    {
        engine::debug::ImGuiRenderer drawer(renderer->Handle());
        if (!drawer.Ready()) {
            ImGui::DestroyContext();
            return std::nullopt;
        }
        renderer->SetOverlay([&](SDL_Renderer*) {
            ImGui::NewFrame();
            draw();
            ImGui::Render();
            drawer.Draw(*ImGui::GetDrawData());
        });
        renderer->Render(frame);
        renderer->Render(frame);
        renderer->SetOverlay({});
    }
    ImGui::DestroyContext();
    auto picture = renderer->Capture();
    if (picture) {
        EXPECT_TRUE(picture->SavePng(std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / name));
    }
    return picture;
}

}  // namespace zentorra::debug::test
