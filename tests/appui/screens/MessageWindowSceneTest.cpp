/*
 * Loads the scene with the error window and examines what it draws, first as a list of draw
 * commands and then as the pixels of a screenshot. Quads have no names in the draw list, so they
 * are recognised by colour, and their place in the list tells what covers what. The picture test
 * needs both views: the list says where the window lies, and the picture is then sampled inside
 * and outside that area.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "app/AppTestSupport.h"
#include "appui/screens/MessageWindowScene.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"
#include "ui/ErrorPopup.h"
#include "ui/OtherWindowsManager.h"

namespace zentorra {
namespace {

class MessageWindowSceneTest : public testing::AppFixture {
protected:
    // The scene has to be registered before it can be loaded by its name.
    MessageWindowSceneTest() {
        engine::log::SetEcho(false);
        RegisterMessageWindowScene();
        engine::SceneManager::LoadScene(kMessageWindowSceneName);
    }
    ~MessageWindowSceneTest() override { engine::log::SetEcho(true); }

    // The flat quads of the scene, known by their colour.
    static std::string ColourName(const engine::render::Rgba& c) {
        // Alpha is left out of the comparison, so the black dimming is recognised however
        // transparent it is. A colour changed in the scene must be changed here too, or its quad
        // becomes "other".
        const auto near = [&c](float r, float g, float b) {
            return std::abs(c.r - r) < 1e-3F && std::abs(c.g - g) < 1e-3F &&
                   std::abs(c.b - b) < 1e-3F;
        };
        if (near(0.12F, 0.45F, 0.36F)) return "LobbyBackground";
        if (near(0.85F, 0.3F, 0.25F)) return "MachineTile";
        if (near(0.16F, 0.18F, 0.28F)) return "Frame";
        if (near(0, 0, 0)) return "BackgroundFull";
        return "other";
    }
    struct Drawn {
        std::string what;  // a quad's colour name or a text's first run
        float alpha = 0;
    };
    // Keeps the order of drawing, so a later entry lies over an earlier one. A text stands for the
    // joined runs of its first line, with the alpha of the first run; it must therefore have at
    // least one line with one run.
    static std::vector<Drawn> Frame() {
        engine::render::DrawList list;
        engine::ui::FillDrawList(list);
        std::vector<Drawn> drawn;
        for (const auto& command : list.commands) {
            if (const auto* quad = std::get_if<engine::render::Quad>(&command)) {
                drawn.push_back({ColourName(quad->colors[0]), quad->colors[0].a});
            } else if (const auto* text = std::get_if<engine::render::Text>(&command)) {
                std::string line;
                for (const auto& run : text->lines.front().runs) line += run.text;
                drawn.push_back({line, text->lines.front().runs.front().color.a});
            }
        }
        return drawn;
    }
    // Gives the first entry that begins with the text, or -1 if there is none. A long message can
    // thus be found by its opening words.
    static int IndexOf(const std::vector<Drawn>& drawn, const std::string& what) {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].what.starts_with(what)) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(MessageWindowSceneTest, TheErrorWindowShowsOverTheDimmedLobby) {
    world.StepFrames(12);
    const auto drawn = Frame();
    const int lobby = IndexOf(drawn, "LobbyBackground");
    const int tile = IndexOf(drawn, "MachineTile");
    const int dim = IndexOf(drawn, "BackgroundFull");
    const int frame = IndexOf(drawn, "Frame");
    const int title = IndexOf(drawn, kMessageWindowTitle);
    const int message = IndexOf(drawn, "We could not reach");
    const int ok = IndexOf(drawn, "OK");
    // A missing entry has index -1, which would pass as lying below everything, so presence is
    // checked before the order. The index of the dimming is also used to read its alpha further
    // down.
    ASSERT_GE(lobby, 0);
    ASSERT_GE(dim, 0);
    EXPECT_LT(lobby, dim);
    EXPECT_LT(tile, dim);
    EXPECT_LT(dim, frame) << "the dimming lies between the lobby and the window";
    EXPECT_LT(frame, title);
    EXPECT_GE(message, 0);
    EXPECT_GE(ok, 0);
    EXPECT_NEAR(drawn[static_cast<std::size_t>(dim)].alpha, 0.75F, 1e-4F);
}

TEST_F(MessageWindowSceneTest, OkClosesTheWindowAndTheDimmingGoes) {
    world.StepFrames(12);
    // The OK button sits 150 layout units below the centre of the 1080-unit-high screen.
    engine::ui::UIInput::Tap({640, 360 + 150 * 720.0F / 1080});
    // One layout unit is 720 / 1080 of a pixel here, so the tap was at y = 360 + 100 = 460. These
    // frames let the window and its dimming go.
    world.StepFrames(12);
    const auto drawn = Frame();
    EXPECT_EQ(IndexOf(drawn, "BackgroundFull"), -1);
    EXPECT_EQ(IndexOf(drawn, kMessageWindowTitle), -1);
    // The tile is still drawn, which tells a closed window from an empty frame.
    EXPECT_GE(IndexOf(drawn, "MachineTile"), 0);
}

// A picture of the window over the persistent root, drawn off-screen as the game draws it.
TEST_F(MessageWindowSceneTest, AScreenshotShowsTheWindowOverTheDimmedLobby) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    // Holds the picture and must live until the file has been read back.
    engine::test::TempDir folder;
    const auto file = folder.Path() / "message-window.png";
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    ASSERT_TRUE(
        engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 30, kWidth, kHeight}));

    // Filled after the screenshot with no frame stepped in between, so the corners found here fit
    // the picture.
    engine::render::DrawList list;
    engine::ui::FillDrawList(list);
    // Points into the list above, which must stay as it is for as long as the corners are read.
    const engine::render::Quad* frame = nullptr;
    for (const auto& command : list.commands) {
        const auto* quad = std::get_if<engine::render::Quad>(&command);
        if (quad != nullptr && ColourName(quad->colors[0]) == "Frame") frame = quad;
    }
    ASSERT_NE(frame, nullptr);
    // Corner 0 is the top left and corner 2 the bottom right. Rounding up the one and cutting off
    // the other keeps the area within the frame: an edge from 400.3 to 879.7 gives 401 to 879.
    const int left = static_cast<int>(std::ceil(frame->corners[0].x));
    const int top = static_cast<int>(std::ceil(frame->corners[0].y));
    const int right = static_cast<int>(frame->corners[2].x);
    const int bottom = static_cast<int>(frame->corners[2].y);
    // Makes sure that the area is large enough for the sample near its edge and for the count
    // below.
    ASSERT_LT(left + 100, right);
    ASSERT_LT(top + 100, bottom);

    const auto bytes = engine::Files::ReadBytes(file);
    ASSERT_TRUE(bytes.has_value());
    engine::Texture picture;
    ASSERT_TRUE(picture.LoadImage(*bytes));
    ASSERT_EQ(picture.Width(), kWidth);
    ASSERT_EQ(picture.Height(), kHeight);
    // Pixels lie row by row with four bytes each, of which the first three are returned. Pixel
    // (20, 20) begins at byte (20 * 1280 + 20) * 4 = 102480.
    const auto pixel = [&picture](int x, int y) {
        const auto at = picture.Pixels().subspan(
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(kWidth) +
             static_cast<std::size_t>(x)) *
                4,
            3);
        return std::array<int, 3>{at[0], at[1], at[2]};
    };

    // Outside the window: the lobby's green, a quarter of it left by the dimming.
    const auto outside = pixel(20, 20);
    // The dimming has an alpha of 0.75, so 0.25 of the lobby shows through: about 28.7 for green
    // and 22.9 for blue. The margin of 4 allows for rounding.
    EXPECT_NEAR(outside[1], 0.45 * 255 * 0.25, 4);
    EXPECT_NEAR(outside[2], 0.36 * 255 * 0.25, 4);
    // Inside it: the frame's own colour, with its title, message and button drawn on it.
    const auto edge = pixel(left + 4, (top + bottom) / 2);
    // Four pixels in from the left edge at half height, the bare frame should give about 41, 46
    // and 71.
    EXPECT_NEAR(edge[0], 0.16 * 255, 2);
    EXPECT_NEAR(edge[1], 0.18 * 255, 2);
    EXPECT_NEAR(edge[2], 0.28 * 255, 2);
    int drawnOnFrame = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const auto c = pixel(x, y);
            // The differences of the three channels are added up, so a pixel that is off by 20 in
            // each is not yet counted, while a white one differs by about 607.
            if (std::abs(c[0] - edge[0]) + std::abs(c[1] - edge[1]) + std::abs(c[2] - edge[2]) >
                60) {
                ++drawnOnFrame;
            }
        }
    }
    EXPECT_GT(drawnOnFrame, 2000) << "the title, the message and the OK button stand out";
}

}  // namespace
}  // namespace zentorra
