/*
 * Draws ImGui windows through the SDL renderer and checks the pixels, the panel calls and the
 * events passed on. The first test drives ImGuiRenderer by hand with its own ImGui context, while
 * the Overlay tests let DebugOverlay do that for a real window. Both rely on the renderer calling
 * its overlay once in each Render.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "engine/debug/DebugOverlay.h"
#include "engine/debug/ImGuiRenderer.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"

namespace engine::debug {
namespace {

using render::test::Frame;
using render::test::InkIn;

// Position and size are fixed so the tests know the pixels it covers: x from 10 to 110 and y from
// 10 to 70. It must run between NewFrame and Render.
void StatsPanel() {
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::SetNextWindowSize(ImVec2(100, 60));
    ImGui::Begin("Stats");
    ImGui::Text("Frame");
    ImGui::End();
}

TEST(ImGuiRenderer, DrawsImGuisWindowsOverTheFrame) {
    render::test::UseDummyVideo();
    auto renderer = render::SdlRenderer::Offscreen();
    const render::DrawList frame = Frame(200, 150);
    renderer->Render(frame);  // the off-screen picture exists from the first frame on

    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from loading or saving window positions in a settings file, which could carry
    // over between runs.
    io.IniFilename = nullptr;
    // No platform backend feeds ImGui here, so the size and the time step have to be set by hand,
    // and the size has to match the frame.
    io.DisplaySize = ImVec2(200, 150);
    io.DeltaTime = 1.0F / 60;
    {
        // Lives in its own block so that it is gone before the ImGui context is destroyed.
        ImGuiRenderer drawer(renderer->Handle());
        ASSERT_TRUE(drawer.Ready());
        renderer->SetOverlay([&drawer](SDL_Renderer*) {
            ImGui::NewFrame();
            StatsPanel();
            // The draw data is valid only after this call.
            ImGui::Render();
            drawer.Draw(*ImGui::GetDrawData());
        });
        renderer->Render(frame);
        // The callback holds the drawer by reference, so it is removed before the drawer goes out
        // of scope.
        renderer->SetOverlay({});
    }
    ImGui::DestroyContext();

    const auto picture = renderer->Capture();
    ASSERT_TRUE(picture.has_value());
    // The window covers 100 x 60 = 6000 pixels; the lower bound leaves room for corners and edges.
    // The three checks below allow one pixel of spill around it.
    EXPECT_GT(InkIn(*picture, 10, 10, 110, 70), 5000);  // the window's background
    EXPECT_EQ(InkIn(*picture, 0, 0, 200, 9), 0);
    EXPECT_EQ(InkIn(*picture, 111, 0, 200, 150), 0);
    EXPECT_EQ(InkIn(*picture, 0, 71, 200, 150), 0);
}

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        render::test::UseDummyVideo();
        log::SetEcho(false);
        window_ = render::SdlWindow::Open("Test", 320, 240);
        ASSERT_NE(window_, nullptr);
        renderer_ = render::SdlRenderer::ForWindow(*window_);
        ASSERT_NE(renderer_, nullptr);
        frame_ = Frame(320, 240);
    }
    // Runs even when an assertion in SetUp failed, so the echo comes back for later tests.
    void TearDown() override { log::SetEcho(true); }

    // Declared before the renderer, so the renderer that draws into it is destroyed first.
    std::unique_ptr<render::SdlWindow> window_;
    std::unique_ptr<render::SdlRenderer> renderer_;
    render::DrawList frame_;
};

TEST_F(Overlay, RunsItsPanelsEachFrameWhileAttached) {
    // Outlives the overlay, whose panel refers to it, and is read again after the overlay is gone.
    int drawn = 0;
    {
        auto overlay = DebugOverlay::Attach(*window_, *renderer_);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(DebugOverlay::Current(), overlay.get());
        EXPECT_EQ(DebugOverlay::Attach(*window_, *renderer_), nullptr);  // one at a time
        overlay->AddPanel([&drawn] {
            ++drawn;
            StatsPanel();
        });
        renderer_->Render(frame_);
        renderer_->Render(frame_);
        EXPECT_EQ(drawn, 2);
        EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);
    }
    EXPECT_EQ(DebugOverlay::Current(), nullptr);
    // The renderer goes on working without the overlay, and the count stays at 2.
    renderer_->Render(frame_);
    EXPECT_EQ(drawn, 2);
}

// SDL's dummy driver gives no window the mouse focus, so ImGui never sees the pointer over its
// windows here; what can be checked is that the overlay passes on what it does not want.
TEST_F(Overlay, PassesOnEventsItDoesNotWant) {
    auto overlay = DebugOverlay::Attach(*window_, *renderer_);
    ASSERT_NE(overlay, nullptr);
    overlay->AddPanel(StatsPanel);
    // One frame is drawn first, so the panel exists when the events arrive.
    renderer_->Render(frame_);

    std::vector<std::string> seen;
    render::WindowEvents events;
    events.pointerDown = [&seen](render::Vec2) { seen.emplace_back("down"); };
    events.back = [&seen] { seen.emplace_back("back"); };
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // Well outside the panel, which ends at 110, 70.
    press.button.x = 250;
    press.button.y = 200;
    SDL_PushEvent(&press);
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    // Both events are handled in this one call, in the order they were pushed.
    window_->PumpEvents(events);
    renderer_->Render(frame_);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "back"}));
}

}  // namespace
}  // namespace engine::debug
