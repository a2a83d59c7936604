/*
 * Checks where SpriteArt finds a sprite's picture, how long it keeps what it found and how the
 * renderer shows it. The fixture supplies a temporary folder for PNG files, painters that count
 * their calls and a log subscription that gathers error texts. Each source paints with its own red
 * value, and tests read the first pixel back, so the number alone tells which source answered.
 * SpriteArt keeps its folder, painters and pictures in static state, which is why the fixture
 * resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/storage/StorageTestSupport.h"

namespace engine::render {
namespace {

using test::At;
using test::Pixel;

// A one-colour picture of the given size.
Texture Filled(int width, int height, std::uint8_t red) {
    Texture picture(width, height);
    auto pixels = picture.Pixels();
    // Pixels are four bytes, red first and alpha last. Green and blue keep what a new Texture
    // holds, which the renderer test expects to be zero.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = red;
        pixels[i + 3] = 255;
    }
    return picture;
}

class SpriteArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteArt::Reset();
        log::SetEcho(false);
        subscription_ = log::Subscribe([this](const log::Message& message) {
            if (message.level == log::Level::Error) errors_.push_back(message.text);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before errors_ is destroyed.
        log::Unsubscribe(subscription_);
        log::SetEcho(true);
        // Painters capture the fixture too, for painted_, and must not stay registered beyond it.
        SpriteArt::Reset();
    }

    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    void WritePicture(const std::string& sprite, std::uint8_t red) {
        // A failed assertion returns from this helper only; the test itself carries on with the
        // failure recorded.
        ASSERT_TRUE(Filled(4, 4, red).SavePng(folder_ / (sprite + ".png")));
    }
    // Counts its calls; knows only the sprites named "drawn...".
    SpriteArt::Painter CountingPainter(std::uint8_t red) {
        return [this, red](std::string_view sprite) -> std::optional<Texture> {
            // Counted before the name is judged, so a refusal counts as a call as well.
            ++painted_;
            if (!sprite.starts_with("drawn")) return std::nullopt;
            return Filled(2, 2, red);
        };
    }
    static int RedOf(std::string_view sprite) {
        const auto& picture = SpriteArt::Picture(sprite);
        // Red lies in 0 to 255, so -1 can only mean that there is no picture.
        return picture ? At(*picture, 0, 0).r : -1;
    }

    engine::test::TempDir folder_;
    std::vector<std::string> errors_;
    int painted_ = 0;
    log::SubscriptionId subscription_ = 0;
};

TEST_F(SpriteArtTest, AFileWinsOverAPainterAndAPainterOverNone) {
    // The file and both painters can supply drawn_card, with red 200, 90 and 30, so the result
    // shows the order of preference.
    WritePicture("drawn_card", 200);
    SpriteArt::SetFolder(folder_.Path());
    SpriteArt::AddPainter(CountingPainter(90));
    SpriteArt::AddPainter(CountingPainter(30));
    EXPECT_EQ(RedOf("drawn_card"), 200);
    EXPECT_EQ(RedOf("drawn_chip"), 90);  // the first painter that knows it
    EXPECT_EQ(RedOf("button"), -1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SpriteArtTest, EachPictureIsMadeOnceUntilThePaintedOnesAreForgotten) {
    WritePicture("file_sprite", 10);
    SpriteArt::SetFolder(folder_.Path());
    SpriteArt::AddPainter(CountingPainter(90));
    for (int frame = 0; frame < 3; ++frame) {
        RedOf("drawn_card");
        RedOf("file_sprite");
        // A miss has to be remembered as well, or unknown would reach the painter in each of the
        // three frames.
        RedOf("unknown");
    }
    EXPECT_EQ(painted_, 2);  // drawn_card and unknown, asked once each
    const Texture* file = SpriteArt::Picture("file_sprite").get();
    SpriteArt::ForgetDrawn();
    RedOf("drawn_card");
    RedOf("unknown");
    // Forgetting drops the remembered miss along with the painted picture: two calls before and
    // two after make 4.
    EXPECT_EQ(painted_, 4);
    // The same address means the picture from the file was neither dropped nor loaded again.
    EXPECT_EQ(SpriteArt::Picture("file_sprite").get(), file);
}

TEST_F(SpriteArtTest, ABrokenFileIsAnErrorLineAndTheNextSourceDrawsOnce) {
    WriteFile("drawn_broken.png", "not a picture");
    WriteFile("broken.png", "");
    SpriteArt::SetFolder(folder_.Path());
    SpriteArt::AddPainter(CountingPainter(90));
    EXPECT_EQ(RedOf("drawn_broken"), 90);
    EXPECT_EQ(RedOf("broken"), -1);
    // The repeated lookup must not log again: three lookups of two broken files give two error
    // lines.
    EXPECT_EQ(RedOf("broken"), -1);
    ASSERT_EQ(errors_.size(), 2U);
    EXPECT_NE(errors_[0].find("drawn_broken.png"), std::string::npos);
}

TEST_F(SpriteArtTest, ANameThatWouldLeaveTheFolderIsNotLookedUp) {
    const std::filesystem::path art = folder_.Path() / "art";
    std::filesystem::create_directories(art / "sub");
    // This file and inner.png really exist, so -1 for their names comes from refusing the name,
    // not from a missing file. Even sub/inner, which stays below the folder, is refused.
    WritePicture("outside", 50);
    ASSERT_TRUE(Filled(2, 2, 60).SavePng(art / "sub" / "inner.png"));
    SpriteArt::SetFolder(art);
    for (const char* sprite : {"../outside", "sub/inner", "sub\\inner", "..", "."}) {
        EXPECT_EQ(RedOf(sprite), -1) << sprite;
    }
}

TEST_F(SpriteArtTest, WithoutAFolderOrPaintersNothingHasAPicture) {
    EXPECT_EQ(RedOf("drawn_card"), -1);
    SpriteArt::SetFolder(folder_.Path() / "missing");
    EXPECT_EQ(RedOf("drawn_card"), -1);
    EXPECT_TRUE(errors_.empty());
}

// The renderer draws a sprite's picture in place of its tile, tinted by the quad's colour.
TEST_F(SpriteArtTest, TheRendererDrawsThePictureInPlaceOfTheTile) {
    test::UseDummyVideo();
    SpriteArt::AddPainter(CountingPainter(255));
    auto renderer = SdlRenderer::Offscreen();
    DrawList frame = test::Frame(40, 20);
    Quad drawn = test::Rect(0, 0, 20, 20, test::kWhite);
    drawn.sprite = "drawn_card";
    Quad tile = test::Rect(20, 0, 20, 20, test::kWhite);
    // The painter refuses this name, so the quad keeps its ordinary tile.
    tile.sprite = "unknown";
    frame.commands = {drawn, tile};
    renderer->Render(frame);
    const auto picture = renderer->Capture();
    ASSERT_TRUE(picture);
    // The 2 by 2 picture is stretched over the 20 by 20 quad, and the white tint leaves its red at
    // 255.
    EXPECT_EQ(At(*picture, 10, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_NE(At(*picture, 30, 2), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::render
