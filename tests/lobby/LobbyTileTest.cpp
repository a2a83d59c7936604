/*
 * Checks the lobby's machine tiles as a player meets them: their look in each state, taps,
 * launches, tournament entries and paid unlocks. OpenLobby registers a lobby scene and a machine
 * scene, loads the lobby and leaves the tiles built; tests then find a tile by machine name and
 * send it the messages of a tap. A tap on an open machine starts a launch and the timed scene
 * change, and a tap on a locked one shakes the lock and leads to the unlock dialog. Time moves
 * only when a test runs the world, so delays can be checked on both sides.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIInput.h"
#include "lobby/LobbyScenes.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/menus/BLLCreator.h"
#include "lobby/menus/ButtonBackToMenu.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "lobby/menus/HighRollerManager.h"
#include "lobby/menus/UnlockLocationDialog.h"
#include "slots/screen/BrevantoGame.h"
#include "ui/carousel/UICarousel.h"

namespace zentorra {
namespace {

using namespace std::chrono_literals;
using testing::Machine;

// The slot lobby over the machines a test gives, with the machine scene beside it.
class LobbyTileTest : public testing::LobbyFixture {
protected:
    void OpenLobby(std::vector<std::shared_ptr<LevelDefinition>> machines, std::int32_t level) {
        // Captures the machines by copy, because the scene is built again when a test comes back
        // to the lobby, long after this function has returned.
        engine::SceneManager::RegisterScene(LobbyScenes::kMainMenu, [machines] {
            testing::BuildScoredApp();
            testing::MakeLevelManager(machines);
            LobbyScenes::BuildSlotLobby();
        });
        engine::SceneManager::RegisterScene(LobbyScenes::kMachineScene, [] {
            testing::BuildScoredApp();
            LobbyScenes::BuildMachineScene();
        });
        // The level is set twice because loading the scene runs BuildScoredApp, which sets up the
        // player record. The first value is there while the tiles are built, and the second is put
        // on the record in use afterwards.
        player().level = level;
        engine::SceneManager::LoadScene(LobbyScenes::kMainMenu);
        world.StepFrames(3);
        player().level = level;
    }

    // Throws when there is no such tile, so the test fails with the name instead of going on with
    // a bad reference. In a doubled carousel two tiles share a name and the first one found is
    // returned.
    ButtonLevelLoader& Tile(const std::string& name) {
        // Tiles the wheel turned away are inactive, so the search takes those too.
        for (auto* tile : engine::FindObjectsOfType<ButtonLevelLoader>(true)) {
            if (tile->GetLevelName() == name) return *tile;
        }
        throw std::runtime_error("no tile of " + name);
    }

    // Looks at the part's own flag only, not at its parents, and counts a missing part as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& part) {
        return part && part->ActiveSelf();
    }
    std::string Iso(engine::DateTime at) { return at.Format("yyyy-MM-ddTHH:mm:ssZ"); }

    // A tap on the tile's object as the input delivers it, after a drag of `drag` units.
    void TapAfterDrag(ButtonLevelLoader& tile, float drag) {
        // The press starts a new drag count. Without it, the 16.5 units of one tap would still
        // weigh on the next.
        tile.ReceiveMessage("OnPress", &kPressed);
        const std::any delta = engine::ui::Vec2{drag, 0};
        tile.ReceiveMessage("OnDrag", &delta);
        tile.ReceiveMessage("OnClick", nullptr);
    }

    // Messages take a pointer to their argument, so the value needs an object that outlives the
    // call.
    const std::any kPressed = true;
};

TEST_F(LobbyTileTest, TheTileStatesFollowLevelReleaseAndDownload) {
    auto ready = Machine("Ready", 3);
    auto locked = Machine("Locked", 4);
    auto dated = Machine("Dated", 1);
    dated->releaseDate = Iso(clock().UtcNow() + 5 * 24h);
    auto fresh = Machine("Fresh", 1);
    fresh->releaseDate = Iso(clock().UtcNow() - 2 * 24h);
    auto download = Machine("Download", 1);
    download->downloadOnly = true;
    OpenLobby({ready, locked, dated, fresh, download}, 3);

    struct Case {
        const char* name;
        bool locked, lockShown, comingSoon, dateShown, isNew, title;
    };
    // The player is at level 3, so Ready with unlock level 3 is just open and Locked with 4 just
    // closed. A coming release shows its date, while a machine still to be downloaded shows the
    // same banner without one. The title is shown only on unlocked tiles.
    const Case cases[] = {
        {"Ready", false, false, false, false, false, true},
        {"Locked", true, true, false, false, false, false},
        {"Dated", true, true, true, true, false, false},
        {"Fresh", false, false, false, false, true, true},
        {"Download", true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        ButtonLevelLoader& tile = Tile(c.name);
        tile.HandleLock();
        EXPECT_EQ(tile.locked, c.locked) << c.name;
        EXPECT_EQ(Shown(tile.lockRoot), c.lockShown) << c.name;
        EXPECT_EQ(Shown(tile.comingSoonRoot), c.comingSoon) << c.name;
        // The date part sits under the coming-soon banner and may keep its own flag on while the
        // banner is off, so both are asked.
        EXPECT_EQ(Shown(tile.comingSoonRoot) && Shown(tile.comingSoonDateRoot), c.dateShown)
            << c.name;
        EXPECT_EQ(Shown(tile.newRoot), c.isNew) << c.name;
        EXPECT_EQ(tile.levelTitle->gameObject().ActiveSelf(), c.title) << c.name;
    }
    EXPECT_EQ(Tile("Locked").unlockLevelLabel->text(), "4");
    // The fixture's clock stands at 14 March, and five days on is the 19th, written month first
    // without leading zeros.
    EXPECT_EQ(Tile("Dated").comingSoonDateLabel->text(), "3/19/2024");
}

TEST_F(LobbyTileTest, PricesKeepDecimalsOnlyBelowTheThreshold) {
    EXPECT_EQ(ButtonLevelLoader::PriceText(0.5f, 1), "0.50");
    // The second argument is the threshold: 0.5 is below 1 and gets two decimals, while 1 is not
    // below it and loses them.
    EXPECT_EQ(ButtonLevelLoader::PriceText(1, 1), "1");
    EXPECT_EQ(ButtonLevelLoader::PriceText(2500, 1), "2,500");
}

TEST_F(LobbyTileTest, ATapThatDraggedSixteenUnitsLaunchesOneThatDraggedMoreDoesNot) {
    OpenLobby({Machine("A")}, 1);
    ButtonLevelLoader& tile = Tile("A");
    TapAfterDrag(tile, 16.5f);
    EXPECT_FALSE(ButtonLevelLoader::levelIsLoading());
    // 16 units is the largest drag that still counts as a tap. The longer one comes first because
    // a launch would block any tap after it.
    TapAfterDrag(tile, 16);
    EXPECT_TRUE(ButtonLevelLoader::levelIsLoading());
    EXPECT_TRUE(tile.clicked);
}

TEST_F(LobbyTileTest, TapsWhileTheSwitchTurnsOrAMachineLoadsDoNothing) {
    OpenLobby({Machine("A"), Machine("B", 9)}, 1);
    HighRollerManager::SetTransitioning(true);
    TapAfterDrag(Tile("B"), 0);
    // B is locked and would shake on a tap at any other time, so a magnitude of 0 shows that the
    // tap was dropped before the lock was looked at.
    EXPECT_EQ(Tile("B").ShakeMagnitude(), 0) << "no shake";
    TapAfterDrag(Tile("A"), 0);
    EXPECT_FALSE(ButtonLevelLoader::levelIsLoading());
    HighRollerManager::SetTransitioning(false);

    engine::log::Capture log;
    TapAfterDrag(Tile("A"), 0);
    ASSERT_TRUE(ButtonLevelLoader::levelIsLoading());
    TapAfterDrag(Tile("A"), 0);
    EXPECT_TRUE(log.Contains("A level is already loading"));
}

TEST_F(LobbyTileTest, SevenTapsOnALockShakeItHarderThenTheShakeStays) {
    OpenLobby({Machine("A"), Machine("Locked", 9)}, 1);
    ButtonLevelLoader& tile = Tile("Locked");
    // Each tap adds 5.00265 to a start of 2: the first gives 7.00265 and the seventh 2 + 7 *
    // 5.00265 = 37.01855. The eighth leaves it there.
    const std::vector<float> expected = {7.00265f,  12.0053f, 17.00795f, 22.0106f,
                                         27.01325f, 32.0159f, 37.01855f, 37.01855f};
    // Read before the first tap, since a position read during a shake would be off by the shake
    // itself.
    const auto rest = engine::ui::Transform::Of(*tile.lockRoot).localPosition();
    for (float magnitude : expected) {
        TapAfterDrag(tile, 0);
        EXPECT_FLOAT_EQ(tile.ShakeMagnitude(), magnitude);
        world.StepFrames(2);
        const auto at = engine::ui::Transform::Of(*tile.lockRoot).localPosition();
        EXPECT_LE(std::abs(at.x - rest.x), magnitude);
        world.RunFor(0.55);
        // After 0.55 s the lock must be back at exactly its old place; a small error left by each
        // shake would add up over many taps.
        EXPECT_EQ(engine::ui::Transform::Of(*tile.lockRoot).localPosition().x, rest.x);
    }
    EXPECT_FALSE(ButtonLevelLoader::levelIsLoading());
}

TEST_F(LobbyTileTest, ATileTappedThroughTheInputEntersTheMachineAndTheBackButtonReturns) {
    OpenLobby({Machine("Tessel1")}, 1);
    const engine::Ref<ButtonLevelLoader> tile(&Tile("Tessel1"));
    // The front tile stands in the middle of the screen.
    engine::ui::UIInput::Tap({640, 360});
    ASSERT_TRUE(tile->clicked);
    // The scene changes between 0.4 s and 0.45 s after the tap, so the two checks stand on either
    // side of that moment.
    world.RunFor(0.4);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LobbyScenes::kMainMenu);
    world.RunFor(0.05);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LobbyScenes::kMachineScene);
    EXPECT_EQ(LevelManager::LastLevel()->levelName, "Tessel1");

    world.StepFrames(2);
    auto* back = engine::Find("ButtonBackToMenu");
    ASSERT_NE(back, nullptr);
    // Changes the record just before leaving, so that the stored level of 7 can only come from the
    // save made by the switch.
    player().level = 7;
    back->GetComponent<ButtonBackToMenu>()->OnClick();
    world.RunFor(0.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LobbyScenes::kMainMenu);
    EXPECT_EQ(prefs().GetInt("player_level"), 7) << "the switch saved the player";
    EXPECT_EQ(LevelManager::previousLevelPlayed(), "Tessel1");
    world.StepFrames(2);
    EXPECT_FALSE(ButtonLevelLoader::levelIsLoading()) << "the new lobby's tiles take taps";
}

TEST_F(LobbyTileTest, ALaunchPlaysItsSoundFliesTheLogoAndScattersTheOtherTiles) {
    OpenLobby({Machine("A"), Machine("B", 9), Machine("C"), Machine("D")}, 1);
    ButtonLevelLoader& launched = Tile("A");
    std::vector<ButtonLevelLoader*> others = {&Tile("B"), &Tile("C"), &Tile("D")};
    using engine::ui::Transform;
    // The positions are read before the tap, because the launch sets the other tiles moving.
    const auto here = Transform::Of(launched.gameObject()).localPosition();
    std::vector<engine::ui::Vec3> before;
    for (auto* other : others) before.push_back(Transform::Of(other->gameObject()).localPosition());
    TapAfterDrag(launched, 0);
    ASSERT_TRUE(launched.clicked);

    const auto& effects = engine::audio::SoundManager::Instance().recording()->effects();
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.back().clip, launched.levelSelectSound.name);
    engine::GameObject* flying = engine::Find("Logo_flying");
    ASSERT_NE(flying, nullptr) << "the logo's copy is in flight";
    EXPECT_FALSE(launched.levelTexture->gameObject().ActiveSelf()) << "the tile's own logo hides";

    // Long enough for the tiles to be on their way and short enough that the scene change, at more
    // than 0.4 s, has not yet removed them.
    world.RunFor(0.3);
    for (std::size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(others[i]->GetLevelName());
        EXPECT_FALSE(others[i]->lockRoot->ActiveSelf());
        const auto from = before[i];
        const auto now = Transform::Of(others[i]->gameObject()).localPosition();
        // Each flies straight away from the launched tile, never towards it.
        const float outwards =
            (now.x - from.x) * (from.x - here.x) + (now.z - from.z) * (from.z - here.z);
        // The value is the dot product of a tile's movement and its direction from the launched
        // tile, on x and z. From x = 300 to 500 with the launched tile at 0 it is 200 * 300, above
        // zero; a move back to 100 would give -200 * 300. Zero is accepted for a tile that has not
        // moved.
        EXPECT_GE(outwards, 0);
        // With their colliders off, the flying tiles cannot be hit by further taps.
        EXPECT_FALSE(others[i]->gameObject().GetComponent<engine::ui::BoxCollider>()->Enabled());
    }
}

TEST_F(LobbyTileTest, ATournamentSlotIsChargedCountedAndLaunchedOnlyWhenItsTileExists) {
    OpenLobby({Machine("A"), Machine("B")}, 1);
    // Both values are read first, so the checks below compare differences and do not depend on
    // what a new player starts with.
    const engine::Decimal start = player().credits();
    const std::int32_t tournaments = player().Properties().LifetimeTournaments();
    // The tile is looked up before anything is charged, so an unknown machine leaves the credits
    // and the tournament flags alone.
    ButtonLevelLoader::LaunchTournamentSlot("Missing", engine::Decimal(50), false);
    EXPECT_EQ(player().credits(), start) << "no tile, no charge";
    EXPECT_FALSE(BrevantoGame::tournamentMode);

    ButtonLevelLoader::LaunchTournamentSlot("B", engine::Decimal(50), true);
    EXPECT_EQ(player().credits(), start - engine::Decimal(50)) << "a free entry is charged too";
    EXPECT_EQ(player().Properties().LifetimeTournaments(), tournaments + 1);
    EXPECT_TRUE(BrevantoGame::tournamentMode);
    EXPECT_TRUE(BrevantoGame::wasPlayingTournamentMode);
    EXPECT_TRUE(Tile("B").clicked);
    EXPECT_EQ(LevelManager::CurrentLevel()->levelName, "B");
    // Static flags outlive the scene and the fixture's objects, so they are cleared by hand.
    BrevantoGame::tournamentMode = false;
    BrevantoGame::wasPlayingTournamentMode = false;
}

TEST_F(LobbyTileTest, ADoubledCarouselMakesEachTileTwiceAndADownloadRefreshesBoth) {
    // Registers its own lobby because doubleItems must be set between building the creator and its
    // making the tiles, which happens in the frames stepped after the load.
    engine::SceneManager::RegisterScene(LobbyScenes::kMainMenu, [] {
        testing::BuildScoredApp();
        auto download = Machine("B");
        download->downloadOnly = true;
        testing::MakeLevelManager({Machine("A"), download, Machine("C")});
        LobbyScenes::BuildSlotLobby();
        engine::FindObjectOfType<BLLCreator>()->doubleItems = true;
    });
    engine::SceneManager::LoadScene(LobbyScenes::kMainMenu);
    world.StepFrames(2);
    BLLCreator& creator = *BLLCreator::Instance();
    ASSERT_EQ(creator.menuItems.size(), 6U);
    std::vector<std::string> names;
    std::vector<std::int32_t> indexes;
    for (const auto& tile : creator.menuItems) {
        names.push_back(tile->gameObject().Name());
        indexes.push_back(tile->GetIndex());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"s0", "s1", "s2", "s3", "s4", "s5"}));
    // Machine 1 has the tiles at 1 and 4, since with three machines the second round starts at 3.
    // These are the two checked for the download below.
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{0, 1, 2, 0, 1, 2}));
    creator.CreateItems();
    EXPECT_EQ(creator.carousel->tileCount(), 6U) << "a second build adds nothing";

    // Brings both tiles of B to their coming-soon state first, so the download has something to
    // change.
    for (int i : {1, 4}) creator.menuItems[static_cast<std::size_t>(i)]->HandleLock();
    EXPECT_TRUE(creator.menuItems[1]->GetDebugLog().find("Coming Soon") != std::string::npos);
    creator.NotifyMachineDownloaded("B");
    for (int i : {1, 4}) {
        EXPECT_NE(creator.menuItems[static_cast<std::size_t>(i)]->GetDebugLog().find(
                      "RefreshFromDownload()"),
                  std::string::npos)
            << i;
    }
    // A tile of another machine must not be refreshed by B's download.
    EXPECT_EQ(creator.menuItems[0]->GetDebugLog().find("RefreshFromDownload()"), std::string::npos);
}

class UnlockTest : public LobbyTileTest {
protected:
    // Adds the difference to the present balance, which is negative when credits must go down:
    // from 2500 to 2499 it adds -1.
    void SetCredits(std::int64_t credits) {
        player().AddCredits(engine::Decimal(credits) - player().credits(), "");
    }
    // The dialog is inactive until the queue opens it, so the search includes inactive objects.
    // The result is not checked for null, so a lobby must be open first.
    UnlockLocationDialog& Dialog() { return *engine::FindObjectOfType<UnlockLocationDialog>(true); }
};

TEST_F(UnlockTest, APaidUnlockIsChargedOnceStoredWithTheChargeAndHonouredLater) {
    OpenLobby({Machine("A"), Machine("Locked", 9)}, 1);
    struct Case {
        std::int64_t credits;
        bool unlocked;
        std::int64_t after;
    };
    // One credit on either side of the price of 2,500. The refused case runs first, as a stored
    // unlock would leave no lock to tap.
    for (const Case& c : {Case{2499, false, 2499}, Case{2500, true, 0}}) {
        SetCredits(c.credits);
        // Clears pending writes, so the check after the button press tells of that press alone.
        prefs().Flush();
        TapAfterDrag(Tile("Locked"), 0);
        // The tap only queues the dialog, which opens in one of the next frames.
        world.StepFrames(2);
        ASSERT_TRUE(Dialog().gameObject().ActiveSelf()) << "the queue opened the dialog";
        EXPECT_EQ(Dialog().priceLabel->text(), "2,500");
        Dialog().OnUnlockButtonPress();
        EXPECT_EQ(player().credits(), engine::Decimal(c.after));
        EXPECT_EQ(prefs().GetInt("machine_unlocked_Locked"), c.unlocked ? 1 : 0);
        EXPECT_FALSE(prefs().HasPendingWrites()) << "one flush carries both";
        // The tile opens some time after the charge, so the lock is checked once that delay has
        // passed.
        world.RunFor(1.1);
        EXPECT_EQ(Tile("Locked").locked, !c.unlocked);
    }
    // A later evaluation keeps the unlock.
    Tile("Locked").HandleLock();
    EXPECT_FALSE(Tile("Locked").locked);
}

TEST_F(UnlockTest, NoTileNoCharge) {
    OpenLobby({Machine("A")}, 1);
    SetCredits(5000);
    engine::log::Capture log;
    // Fills the dialog directly, since a machine without a tile cannot be tapped. The balance of
    // 5000 would cover the price, so a lack of credits cannot be what stops the charge.
    Dialog().SetUnlockWindow("Elsewhere", 9);
    Dialog().OnUnlockButtonPress();
    EXPECT_EQ(player().credits(), engine::Decimal(5000));
    EXPECT_FALSE(prefs().HasKey("machine_unlocked_Elsewhere"));
    EXPECT_TRUE(log.Contains("no credits taken"));
}

}  // namespace
}  // namespace zentorra
