/*
 * Opens a window on the dummy video driver and checks both directions of traffic: SDL events
 * coming in and frames going out. Input tests push events into SDL's queue, let the window pump
 * it, and compare the lines that the fixture's callbacks wrote to a shared list, which keeps both
 * content and order. The drawing tests attach a renderer to the window and count overlay calls,
 * since a frame shown in a window cannot be read back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"

namespace engine::render {
namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDummyVideo();
        window_ = SdlWindow::Open("Test", 320, 240);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use the
        // window without checking it.
        ASSERT_NE(window_, nullptr);
        // Flushing removes only what is already queued, so pending events are pumped in first.
        // Otherwise a start-up event could turn up in the first comparison of a test.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
        events_.pointerDown = [this](Vec2 at) { Record("down", at); };
        events_.pointerMove = [this](Vec2 at) { Record("move", at); };
        events_.pointerUp = [this](Vec2 at) { Record("up", at); };
        events_.back = [this] { seen_.push_back("back"); };
        events_.quit = [this] { seen_.push_back("quit"); };
        events_.resize = [this](int width, int height) {
            seen_.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
        };
    }

    void Record(const char* what, Vec2 at) {
        seen_.push_back(std::string(what) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                        std::to_string(static_cast<int>(at.y)));
    }

    static void PushButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        // SDL copies the event into its queue, so a local one is enough. Fields not set here stay
        // zero.
        SDL_PushEvent(&event);
    }
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void PushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<SdlWindow> window_;
    WindowEvents events_;
    std::vector<std::string> seen_;
};

TEST_F(Window, TranslatesEventsInTheirOrder) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    PushMotion(15, 25);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 30);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    PushKey(SDL_KEYUP, SDLK_AC_BACK);
    PushKey(SDL_KEYUP, SDLK_SPACE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    window_->PumpEvents(events_);
    // Nine events go in and six lines come out. The right button, the press of Escape and the
    // released space bar leave no trace; back is reported on release, for Escape and for the Back
    // key alike.
    EXPECT_EQ(seen_, (std::vector<std::string>{"down 10,20", "move 15,25", "up 16,26", "back",
                                               "back", "quit"}));
    seen_.clear();
    // The first pump emptied the queue, so events are not delivered twice.
    window_->PumpEvents(events_);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(Window, ReportsItsNewSize) {
    window_->Resize(400, 300);
    window_->PumpEvents(events_);
    EXPECT_EQ(window_->Width(), 400);
    EXPECT_EQ(window_->Height(), 300);
    EXPECT_EQ(seen_, (std::vector<std::string>{"resize 400x300"}));
}

TEST_F(Window, AFilterKeepsEventsFromTheGame) {
    // Returning true keeps an event from the callbacks. The press is held back while the release,
    // for which the filter returns false, still arrives.
    window_->SetEventFilter(
        [](const SDL_Event& event) { return event.type == SDL_MOUSEBUTTONDOWN; });
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 4);
    window_->PumpEvents(events_);
    EXPECT_EQ(seen_, (std::vector<std::string>{"up 3,4"}));
}

TEST_F(Window, EmptyCallbacksIgnoreTheirEvents) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    window_->PumpEvents(WindowEvents{});
    // The pump with empty callbacks must have taken the events off the queue. Had it left them
    // there, this one would report them.
    window_->PumpEvents(events_);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(Window, DrawsFramesIntoTheWindow) {
    auto renderer = SdlRenderer::ForWindow(*window_);
    ASSERT_NE(renderer, nullptr);
    DrawList frame = test::Frame(window_->Width(), window_->Height());
    frame.commands.emplace_back(test::Rect(10, 10, 50, 50, test::kRed));
    int overlays = 0;
    // Set without a second function, the overlay is drawn with both frames although they are
    // equal. The next test passes one that says whether the overlay changed, and there an equal
    // frame is skipped.
    renderer->SetOverlay([&overlays](SDL_Renderer* sdl) { overlays += sdl != nullptr ? 1 : 0; });
    renderer->Render(frame);
    renderer->Render(frame);
    EXPECT_EQ(overlays, 2);
    // A presented frame cannot be read back.
    EXPECT_FALSE(renderer->Capture().has_value());
}

// A frame that shows nothing new is not drawn again: each drawn frame draws the overlay once.
TEST_F(Window, DrawsAFrameAgainOnlyWhenItShowsSomethingNew) {
    auto renderer = SdlRenderer::ForWindow(*window_);
    ASSERT_NE(renderer, nullptr);
    int drawn = 0;
    bool overlayChanged = false;
    renderer->SetOverlay([&drawn](SDL_Renderer*) { ++drawn; },
                         [&overlayChanged] { return overlayChanged; });
    auto texture = std::make_shared<Texture>(2, 2);
    DrawList frame = test::Frame(window_->Width(), window_->Height());
    frame.commands.emplace_back(test::Rect(10, 10, 50, 50, test::kRed));
    Quad textured = test::Rect(70, 10, 20, 20, test::kWhite);
    textured.texture = texture;
    frame.commands.emplace_back(textured);
    // The third command carries a texture and a sprite name together, so the comparison of frames
    // also meets a quad with both.
    textured.sprite = "ButtonPlay";
    frame.commands.emplace_back(textured);

    struct Step {
        const char* name;
        std::function<void()> change;
        int drawn;  // frames drawn so far
    };
    // Steps build on one another and the number is a running total: the same total as the step
    // before means the frame was skipped. Turning the overlay flag off again draws nothing,
    // because the flag is read as "changed now" and not compared with its last value.
    const std::vector<Step> steps{
        {"the first frame", [] {}, 1},
        {"the same frame", [] {}, 1},
        {"another colour", [&] { std::get<Quad>(frame.commands[0]).colors[0] = test::kBlue; }, 2},
        {"new pixels in a texture", [&] { texture->MarkChanged(); }, 3},
        {"a changed overlay", [&] { overlayChanged = true; }, 4},
        {"the overlay as it was", [&] { overlayChanged = false; }, 4},
        {"a window uncovered", [&] { renderer->Redraw(); }, 5},
        {"a resized screen", [&] { frame.width -= 10; }, 6},
        {"nothing new again", [] {}, 6},
    };
    for (const Step& step : steps) {
        // The change has to come before the render, which compares the list with what was last
        // drawn. The lambdas alter the frame, texture and flag in place, so their effects last
        // into later steps.
        step.change();
        renderer->Render(frame);
        EXPECT_EQ(drawn, step.drawn) << step.name;
    }
}

}  // namespace
}  // namespace engine::render
