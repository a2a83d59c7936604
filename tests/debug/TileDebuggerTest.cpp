/*
 * Opens a slot lobby with three machines and checks the debug overlay on each machine's tile. The
 * fixture installs AddButtonLevelLoaderDebugger as the placer, and OpenLobby sets
 * showTileDebuggers on the BLLCreator while the scene is being built, so an overlay needs both the
 * placer and the flag. After three frames DebuggerOf looks a tile up by level name and returns its
 * overlay, whose labels are compared with what the tile itself reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RegisteredApp.h"
#include "app/scenes/DebugLoaders.h"
#include "debug/ButtonLevelLoaderDebugger.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "lobby/LobbyScenes.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/menus/BLLCreator.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "support/UiPictures.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;

// The slot lobby on a registered device, its tile builder asked for the tiles' debug overlays.
class TileDebugger : public test::RegisteredApp {
protected:
    // The placer is set through a free function and not on a lobby object, so it would outlast the
    // test. The destructor puts an empty one back to keep overlays out of later fixtures.
    TileDebugger() { SetTileDebuggerPlacer(AddButtonLevelLoaderDebugger); }
    ~TileDebugger() override { SetTileDebuggerPlacer({}); }

    void OpenLobby(bool showTileDebuggers) {
        engine::SceneManager::RegisterScene(LobbyScenes::kMainMenu, [showTileDebuggers] {
            zentorra::testing::BuildScoredApp();
            auto download = zentorra::testing::Machine("Download");
            download->downloadOnly = true;
            download->background = {0.8F, 0.4F, 1, 1};
            auto later = zentorra::testing::Machine("Later", 50);
            later->releaseDate = "3/1/2024";
            zentorra::testing::MakeLevelManager(
                {zentorra::testing::Machine("Plain"), download, later});
            LobbyScenes::BuildSlotLobby();
            // The result is used without a null check, so this has to come after BuildSlotLobby,
            // which creates the BLLCreator.
            engine::FindObjectOfType<BLLCreator>()->showTileDebuggers = showTileDebuggers;
        });
        engine::SceneManager::LoadScene(LobbyScenes::kMainMenu);
        world.StepFrames(3);
    }
    // Inactive tiles and overlays are searched too, since the wheel need not be showing the
    // machine asked for. Null means that no tile has this name or that its tile carries no
    // overlay.
    static ButtonLevelLoaderDebugger* DebuggerOf(const std::string& machine) {
        for (auto* tile : engine::FindObjectsOfType<ButtonLevelLoader>(true)) {
            if (tile->GetLevelName() == machine) {
                return tile->GetComponentInChildren<ButtonLevelLoaderDebugger>(true);
            }
        }
        return nullptr;
    }
};

TEST_F(TileDebugger, EachTileShowsItsMachineItsLogAndWhetherItIsDownloadedOrLocked) {
    player().level = 10;
    OpenLobby(true);
    // The extra text has two parts split by a line break: download state or release date first,
    // then the lock. Plain has neither, which leaves the bare break.
    const struct {
        const char* machine;
        const char* extra;
    } cases[] = {
        {"Plain", "\n"},
        // A download-only machine whose bundle has not arrived: its tile stands in for it.
        {"Download", "DLC: \u2026  \nLocked"},
        {"Later", "3/1/2024\nLocked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        ButtonLevelLoaderDebugger* debugger = DebuggerOf(c.machine);
        ASSERT_NE(debugger, nullptr);
        ASSERT_TRUE(debugger->buttonLevelLoader);
        EXPECT_EQ(debugger->TitleLabel->text(), c.machine);
        // ExtraInfo works the text out from the tile directly, so it can be checked for hidden
        // tiles too, whose label may not have been refreshed.
        EXPECT_EQ(ButtonLevelLoaderDebugger::ExtraInfo(debugger->buttonLevelLoader.Get()), c.extra);
        // Refreshed every frame while the wheel shows the tile.
        if (debugger->gameObject().ActiveInHierarchy()) {
            EXPECT_EQ(debugger->extraInfoLabel->text(), c.extra);
        }
        EXPECT_FALSE(debugger->DebugLabel->text().empty()) << "the log shown on attaching";
        // The label holds the log as it was when last refreshed, and the tile may have logged more
        // since. Refreshing first makes the two texts comparable.
        debugger->refreshLog();
        EXPECT_EQ(debugger->DebugLabel->text(), debugger->buttonLevelLoader->GetDebugLog());
    }
    testing_support::ShootUi(world.GetEngine(), "lobby-tile-debuggers.png", 2, 1280, 720);
    // The shade is the machine's background at half strength with a fixed alpha: 0.8, 0.4, 1
    // becomes 0.4, 0.2, 0.5, and alpha goes from 1 to 0.8.
    const engine::ui::Color shade = DebuggerOf("Download")->BG->color();
    EXPECT_FLOAT_EQ(shade.r, 0.4F);
    EXPECT_FLOAT_EQ(shade.g, 0.2F);
    EXPECT_FLOAT_EQ(shade.b, 0.5F);
    EXPECT_FLOAT_EQ(shade.a, 0.8F);
}

TEST_F(TileDebugger, TilesGetNoOverlayUnlessAskedAndOneOffATileOnlyLogs) {
    OpenLobby(false);
    EXPECT_EQ(DebuggerOf("Plain"), nullptr);

    // Capturing starts before the overlay is attached, so the message is caught whether it is
    // written on attaching or in the frame that follows.
    engine::log::Capture log;
    GameObject& loose = GameObject::Create("NoTile");
    AddButtonLevelLoaderDebugger(loose);
    world.StepFrames(1);
    EXPECT_TRUE(log.Contains("Did not attach to a buttonLevelLoader"));
    auto* debugger = loose.GetComponentInChildren<ButtonLevelLoaderDebugger>();
    ASSERT_NE(debugger, nullptr);
    // Without a tile there is nothing to describe, so the label stays empty even after a frame has
    // run.
    EXPECT_EQ(debugger->extraInfoLabel->text(), "");
}

}  // namespace
}  // namespace zentorra::debug
