/*
 * Checks how the more-games window turns one downloaded picture and a list of JSON entries into a
 * grid of tiles. SheetLoader replaces the real bundle loader, records what was asked for and
 * answers on the third poll. Load fills window->data, starts the download, steps enough frames for
 * it to arrive and returns the tiles under the grid. The tests then look at the part of the shared
 * picture each tile shows, at the order of events on a click, and at what is built from bad input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appui/update/StoreLink.h"
#include "engine/log/Log.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/catalogue/LoadRemoteAsset.h"
#include "lobby/crosspromo/CrossPromotion.h"
#include "lobby/crosspromo/MoreGamesWindow.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"

namespace zentorra {
namespace {

// Answers every fetch with a bundle holding one picture named after it, or with an error.
class SheetLoader final : public BundleLoader {
public:
    struct Fetch final : BundleFetch {
        std::optional<Result> answer;
        int polls = 0;
        // Polls 1 and 2 return nothing, which means still pending, and poll 3 returns the stored
        // answer. The window therefore has to keep polling over several frames.
        std::optional<Result> Poll() override {
            // Arrives on the third frame, as a download would.
            return ++polls < 3 ? std::nullopt : answer;
        }
    };
    std::unique_ptr<BundleFetch> Fetch(const std::string& name, std::int32_t version) override {
        asked.push_back(name + "@" + std::to_string(version));
        // `struct` is needed here because the method Fetch hides the type of the same name inside
        // this class.
        auto fetch = std::make_unique<struct Fetch>();
        if (fails) {
            // A Result made from a string is the failure; one made from a bundle pointer is the
            // success.
            fetch->answer = BundleFetch::Result(std::string("broken"));
        } else {
            auto bundle = std::make_shared<MachineBundle>();
            bundle->name = name;
            // The picture is stored under the bundle's own name, so a load of "Crosspromo" finds a
            // texture called "Crosspromo".
            bundle->textures[name] = std::make_shared<engine::Texture>(8, 8);
            fetch->answer = BundleFetch::Result(std::shared_ptr<const MachineBundle>(bundle));
        }
        return fetch;
    }
    bool fails = false;
    std::vector<std::string> asked;
};

engine::JsonObject Entry(int i) {
    return engine::JsonObject{
        {"tag", "Game " + std::to_string(i)},
        {"urls", engine::JsonObject{{"android", "https://store.example/app" + std::to_string(i)},
                                    {"ios", "https://store.example/ios" + std::to_string(i)}}}};
}

class CrosspromoWindowTest : public testing::LobbyFixture {
protected:
    CrosspromoWindowTest() {
        InstallCrossPromotion();
        RegisterMonolithTemplates();
        Monolith::Instance();
        auto sheets = std::make_unique<SheetLoader>();
        // Kept for the assertions; BundleLoader takes over ownership on the next line.
        loader = sheets.get();
        BundleLoader::Install(std::move(sheets));
        window = ConnectionlessPopupManager::EnableWindow<MoreGamesWindow>(128, false);
    }
    // The opener set by the click test refers to that test's locals, so it has to be removed
    // before another test could open an address.
    ~CrosspromoWindowTest() override {
        BundleLoader::Install(nullptr);
        SetUrlOpener({});
    }
    std::vector<CrosspromoItem*> Load(int entries, const std::string& version = "3") {
        // Clears the entries but not the tiles built by an earlier call. A test that loads twice
        // successfully must destroy the old tiles itself, or they are counted again.
        window->data.clear();
        for (int i = 0; i < entries; ++i) window->data.push_back(Entry(i));
        window->loadRemoteAsset("Crosspromo", version);
        world.StepFrames(5);
        return window->grid->gameObject().GetComponentsInChildren<CrosspromoItem>(true);
    }

    SheetLoader* loader = nullptr;
    MoreGamesWindow* window = nullptr;
};

TEST_F(CrosspromoWindowTest, EightEntriesMakeTwoRowsOfTheSharedTexture) {
    ASSERT_NE(window, nullptr);
    engine::log::Capture log;
    const auto tiles = Load(8);
    EXPECT_TRUE(log.Contains("loadRemoteAsset from Crosspromo Version number 3"));
    EXPECT_EQ(loader->asked, std::vector<std::string>{"Crosspromo@3"});
    ASSERT_EQ(tiles.size(), 8u);
    // With four columns, index 5 lies in column 5 % 4 = 1 and row 5 / 4 = 1. Each tile is 1/4
    // wide, and two rows make it 1/2 high, so it starts at x = 0.25. Vertical positions count from
    // the bottom, so row 1 of 2 starts at y = 0 and row 0 at 0.5.
    const CrosspromoItem& fifth = *tiles[5];
    EXPECT_EQ(fifth.index, 5);
    EXPECT_FLOAT_EQ(fifth.xPercentage, 0.25f);
    EXPECT_FLOAT_EQ(fifth.yPercentage, 0.5f);
    EXPECT_FLOAT_EQ(fifth.positionX, 0.25f) << "column 1";
    EXPECT_FLOAT_EQ(fifth.positionY, 0.0f) << "row 1, the second from the top";
    // The same tile measured from the top: 1 - 0 - 0.5 = 0.5.
    const auto rect = fifth.uiTexture->uvRect();
    EXPECT_FLOAT_EQ(rect.y, 0.5f) << "the widget counts from the top";
    EXPECT_EQ(fifth.label->text(), "Game 5");
    EXPECT_FLOAT_EQ(tiles[0]->positionY, 0.5f) << "row 0 is the top row";
    EXPECT_EQ(fifth.texture, tiles[0]->texture) << "one shared texture";
}

TEST_F(CrosspromoWindowTest, FewerThanFourEntriesMakeOneRow) {
    for (const int entries : {3, 1}) {
        const auto tiles = Load(entries);
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(entries));
        EXPECT_FLOAT_EQ(tiles[0]->yPercentage, 1.0f);
        EXPECT_FLOAT_EQ(tiles[0]->positionY, 0.0f);
        // Without this the second pass would find the three old tiles as well as its own one. The
        // frame stepped afterwards lets the destruction take effect before the next Load.
        for (auto* tile : tiles) engine::Destroy(tile->gameObject());
        world.StepFrames(1);
    }
    // Rows are rounded up: 5 entries need a second row for the fifth, and no entries need no row.
    EXPECT_EQ(MoreGamesWindow::RowsFor(0), 0);
    EXPECT_EQ(MoreGamesWindow::RowsFor(5), 2);
}

TEST_F(CrosspromoWindowTest, AClickClosesTheWindowBeforeTheAddressOpens) {
    const auto tiles = Load(4);
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<std::string> opened;
    // Empty means the opener never ran, which keeps that case apart from one where it ran with the
    // window already closed.
    std::optional<bool> openWhileShown;
    SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        openWhileShown = window->gameObject().ActiveSelf();
    });
    tiles[2]->ClickedPromo();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app2"});
    EXPECT_EQ(openWhileShown, std::optional<bool>(false));
    // Tiles still respond after the window has closed, so this click reaches the missing address
    // and must leave `opened` at one.
    tiles[3]->urls.clear();
    tiles[3]->ClickedPromo();
    EXPECT_EQ(opened.size(), 1u) << "no android address, nothing opened";
}

TEST_F(CrosspromoWindowTest, NoBundleOrABadVersionBuildsNoTiles) {
    loader->fails = true;
    EXPECT_TRUE(Load(4).empty());
    loader->fails = false;
    engine::log::Capture log;
    // The version is parsed before the loader is asked, so "3x" adds no request: the single entry
    // in `asked` comes from the failed download above.
    EXPECT_TRUE(Load(4, "3x").empty());
    EXPECT_TRUE(log.Contains("not a whole number"));
    EXPECT_EQ(loader->asked.size(), 1u);
    // Here the address is the number 5 instead of a text. The tile is still built, but without an
    // address. Finding exactly one tile also shows that the two failed loads left none behind.
    window->data = {
        engine::JsonObject{{"tag", "Odd"}, {"urls", engine::JsonObject{{"android", 5}}}}};
    window->loadRemoteAsset("Crosspromo", "1");
    world.StepFrames(5);
    const auto tiles = window->grid->gameObject().GetComponentsInChildren<CrosspromoItem>(true);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_TRUE(tiles[0]->urls.empty()) << "addresses that are not texts are none";
}

}  // namespace
}  // namespace zentorra
