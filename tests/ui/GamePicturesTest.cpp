#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteArt.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageTestSupport.h"
#include "ui/CardPictures.h"
#include "ui/CurrentLevel.h"
#include "ui/GamePictures.h"
#include "ui/SymbolPictures.h"

namespace zentorra {
namespace {

using engine::Texture;
using engine::render::SpriteArt;

struct Ink {
    int red = 0;   // strong red pixels
    int dark = 0;  // near-black pixels
    int opaque = 0;
};

Ink InkOf(const Texture& picture) {
    Ink ink;
    const auto pixels = picture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i + 3] < 200) continue;
        ++ink.opaque;
        if (pixels[i] > 150 && pixels[i + 1] < 80 && pixels[i + 2] < 80) ++ink.red;
        if (pixels[i] < 60 && pixels[i + 1] < 60 && pixels[i + 2] < 60) ++ink.dark;
    }
    return ink;
}

bool SamePixels(const Texture& a, const Texture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin());
}

class GamePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteArt::Reset();
        engine::log::SetEcho(false);
        subscription_ = engine::log::Subscribe([this](const engine::log::Message& message) {
            if (message.level == engine::log::Level::Error) errors_.push_back(message.text);
        });
        SetCurrentLevelSource({[this] { return level_.levelName.empty() ? nullptr : &level_; },
                               [] { return true; }, nullptr});
        SymbolPictures::MachineChanged();  // nothing read under another test's data folder
    }
    void TearDown() override {
        SetCurrentLevelSource({});
        engine::Resources::SetRoot({});
        engine::log::Unsubscribe(subscription_);
        engine::log::SetEcho(true);
        SpriteArt::Reset();
    }

    std::optional<Texture> Symbol(const std::string& machine, std::string_view code) {
        level_.levelName = machine;
        SymbolPictures::MachineChanged();
        return SymbolPictures::Draw(code);
    }

    engine::Engine engine_;
    CurrentLevelInfo level_;
    std::vector<std::string> errors_;
    engine::log::SubscriptionId subscription_ = 0;
};

TEST_F(GamePicturesTest, SuitsAreDrawnRedAndBlackInEveryForm) {
    struct Case {
        const char* sprite;
        bool red;
    };
    for (const Case& c :
         {Case{"heart", true}, Case{"diamond", true}, Case{"spade", false}, Case{"club", false},
          Case{"queen_heart", true}, Case{"king_spade", false}, Case{"doubleUp_card_diamond", true},
          Case{"cardHeart_persp", true}, Case{"cardClub_persp", false}}) {
        const std::optional<Texture> picture = DrawCardPicture(c.sprite);
        ASSERT_TRUE(picture) << c.sprite;
        const Ink ink = InkOf(*picture);
        if (c.red) {
            EXPECT_GT(ink.red, 200) << c.sprite;
            EXPECT_LT(ink.dark, 20) << c.sprite;
        } else {
            EXPECT_GT(ink.dark, 200) << c.sprite;
            EXPECT_LT(ink.red, 20) << c.sprite;
        }
    }
}

TEST_F(GamePicturesTest, OnlyTheTablesSpritesAreDrawnAsCardsChipsAndCoins) {
    for (const char* sprite : {"chipGreen", "chipBlack", "Sprite_CoinLayingFlat",
                               "Sprite_CoinLayingFlat_blue", "jack_club"}) {
        EXPECT_TRUE(DrawCardPicture(sprite)) << sprite;
    }
    for (const char* sprite : {"chip", "chips", "hearts", "jack_", "card_persp", "cardStar_persp",
                               "doubleUp_card_", "Button", ""}) {
        EXPECT_FALSE(DrawCardPicture(sprite)) << sprite;
    }
}

TEST_F(GamePicturesTest, SpecialSymbolsLookAlikeOnEveryMachineAndLineSymbolsDiffer) {
    const auto wildHere = Symbol("Tessel1", "wi");
    const auto wildThere = Symbol("Casino", "wi");
    ASSERT_TRUE(wildHere && wildThere);
    EXPECT_TRUE(SamePixels(*wildHere, *wildThere));
    const auto lineHere = Symbol("Tessel1", "05");
    const auto lineThere = Symbol("Casino", "05");
    ASSERT_TRUE(lineHere && lineThere);
    EXPECT_FALSE(SamePixels(*lineHere, *lineThere));
    for (const char* special : {"sc", "bo", "mg", "xp"}) {
        const auto picture = Symbol("Knight", special);
        ASSERT_TRUE(picture) << special;
        EXPECT_FALSE(SamePixels(*picture, *wildHere)) << special;
        EXPECT_FALSE(SamePixels(*picture, *Symbol("Knight", "05"))) << special;
    }
    EXPECT_TRUE(SamePixels(*Symbol("Tessel1", "05 BLUR"), *lineHere));
    EXPECT_FALSE(Symbol("Tessel1", "zz"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(GamePicturesTest, EveryMachineMapsEveryLineSymbolToADistinctPicture) {
    const std::vector<std::string> codes{"02", "03", "04", "05", "06", "07", "08", "09", "10"};
    for (const char* machine : {"Tessel1", "Tessel4", "RuverorUdizoz", "WaysOne", "Pyramid"}) {
        std::vector<Texture> seen;
        for (const std::string& code : codes) {
            const auto picture = Symbol(machine, code);
            ASSERT_TRUE(picture) << machine << " " << code;
            for (const Texture& other : seen) {
                EXPECT_FALSE(SamePixels(*picture, other)) << machine << " " << code;
            }
            seen.push_back(*picture);
        }
    }
}

TEST_F(GamePicturesTest, AMachinesTileShowsItsBestSymbolWhateverMachineIsOnShow) {
    const auto best = Symbol("Knight", "10");
    level_.levelName.clear();
    const auto tile = SymbolPictures::Draw("machine_Knight");
    ASSERT_TRUE(best && tile);
    EXPECT_TRUE(SamePixels(*best, *tile));
    EXPECT_FALSE(SymbolPictures::Draw("machine_NoSuchMachine"));
    EXPECT_FALSE(SymbolPictures::Draw("machine_../specials"));
}

TEST_F(GamePicturesTest, WithoutTheArtFolderSymbolsKeepTheirTilesAndCardsStillDraw) {
    engine::test::TempDir empty;
    engine::Resources::SetRoot(empty.Path());
    InstallGamePictures();
    level_.levelName = "Tessel1";
    EXPECT_FALSE(SpriteArt::Picture("wi"));
    EXPECT_TRUE(SpriteArt::Picture("heart"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(GamePicturesTest, ADamagedMappingIsAnErrorLineAndMapsWhatReads) {
    engine::test::TempDir root;
    std::filesystem::create_directories(root.Path() / "art" / "symbols");
    std::ofstream(root.Path() / "art" / "symbols" / "Broken.json") << "{\"symbols\": [1, 2";
    std::ofstream(root.Path() / "art" / "symbols" / "Partial.json")
        << R"({"symbols": {"02": {"glyph": "*", "colour": "#ff0000"}, "03": {"colour": "red"}}})";
    engine::Resources::SetRoot(root.Path());
    EXPECT_FALSE(Symbol("Broken", "02"));
    EXPECT_TRUE(Symbol("Partial", "02"));
    EXPECT_FALSE(SymbolPictures::Draw("03"));
    EXPECT_EQ(errors_.size(), 2U);
}

}  // namespace
}  // namespace zentorra
