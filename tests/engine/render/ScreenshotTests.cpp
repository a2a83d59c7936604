/*
 * Drives a renderer from a source function in two ways: through a presenter that asks for a draw
 * list per frame, and through a call that runs a world for a given number of frames and writes the
 * picture to a PNG. The fixture's source counts its calls and places its square by that count, so
 * the file's pixels tell which frame was saved. Log echo is off during the fixture's tests, since
 * some requests are meant to log errors.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"

namespace engine::render {
namespace {

using test::At;
using test::ToPixel;

TEST(FramePresenter, HandsTheSourceAnEmptyListOfTheScreenSizeEachFrame) {
    NullRenderer renderer;
    std::vector<std::size_t> commandsSeen;
    FramePresenter presenter(renderer, [&commandsSeen](DrawList& frame) {
        commandsSeen.push_back(frame.commands.size());
        EXPECT_EQ(frame.width, 640);
        EXPECT_EQ(frame.height, 360);
        EXPECT_EQ(ToPixel(frame.clear), ToPixel(DrawList{}.clear));
        // What the source leaves behind must not reach the next call. If the presenter kept the
        // list as it was, the second frame would start with one command and a red clear colour.
        frame.clear = test::kRed;
        frame.commands.emplace_back(test::Rect(0, 0, 1, 1, test::kRed));
    });
    presenter.SetScreenSize(640, 360);
    HeadlessWorld world;
    world.GetEngine().SetRenderHook([&presenter] { presenter.Present(); });
    world.StepFrames(3);
    EXPECT_EQ(commandsSeen, (std::vector<std::size_t>{0, 0, 0}));
    EXPECT_EQ(renderer.Frames(), 3);
}

TEST(FramePresenter, WithoutASourceDrawsTheClearColourOnly) {
    NullRenderer renderer;
    FramePresenter presenter(renderer, nullptr);
    presenter.Present();
    EXPECT_EQ(renderer.Frames(), 1);
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDummyVideo();
        log::SetEcho(false);
    }
    void TearDown() override { log::SetEcho(true); }

    // A source whose square moves 10 pixels to the right each frame.
    FrameSource MovingSquare() {
        return [this](DrawList& frame) {
            ++frames_;
            frame.clear = test::kBackground;
            frame.commands.emplace_back(
                test::Rect(static_cast<float>(10 * frames_), 10, 10, 10, test::kRed));
        };
    }

    engine::test::TempDir folder_;
    HeadlessWorld world_;
    int frames_ = 0;
};

TEST_F(Screenshot, WritesThePictureOfTheLastFrame) {
    const auto file = folder_ / "shot.png";
    ASSERT_TRUE(TakeScreenshot(world_.GetEngine(), MovingSquare(), {file, 3, 64, 32}));
    EXPECT_EQ(frames_, 3);
    EXPECT_EQ(world_.GetEngine().Clock().frameCount, 3);

    Texture png;
    const auto bytes = Files::ReadBytes(file);
    ASSERT_TRUE(bytes && png.LoadImage(*bytes));
    EXPECT_EQ(png.Width(), 64);
    EXPECT_EQ(png.Height(), 32);
    // On the third call the square's left edge is at 10 * 3 = 30, so it covers x 30 to 39 and y 10
    // to 19. The points at 25 and 15 lie where frames two and one had it, and must be background
    // again.
    EXPECT_EQ(At(png, 35, 15), ToPixel(test::kRed));
    EXPECT_EQ(At(png, 25, 15), ToPixel(test::kBackground));
    EXPECT_EQ(At(png, 15, 15), ToPixel(test::kBackground));

    // The hook was the screenshot's only.
    world_.StepFrames(1);
    EXPECT_EQ(frames_, 3);
}

TEST_F(Screenshot, ReportsWhatItCannotDo) {
    struct Case {
        const char* name;
        ScreenshotRequest request;
    };
    const Case cases[] = {
        {"no frames", {folder_ / "a.png", 0, 64, 32}},
        {"no pixels", {folder_ / "b.png", 1, 0, 32}},
        {"no folder", {folder_ / "missing" / "c.png", 1, 64, 32}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so an error logged by one request cannot satisfy the count for
        // the next.
        const log::Capture logged;
        EXPECT_FALSE(TakeScreenshot(world_.GetEngine(), MovingSquare(), c.request)) << c.name;
        EXPECT_GE(logged.Count(log::Level::Error), 1U) << c.name;
        EXPECT_FALSE(Files::Exists(c.request.file)) << c.name;
    }
}

}  // namespace
}  // namespace engine::render
