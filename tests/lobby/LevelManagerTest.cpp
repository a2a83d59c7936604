/*
 * Checks the level manager from waking over a template list to loading a scene. MakeLevelManager
 * wakes it, which filters the list; SetCurrentLevel then picks a machine by name or index and
 * copies its settings to SlotsEngine, BrevantoGame and the tracking sources. A transition loads
 * the machine scene after a delay, and the scene switches are checked for the overlay they hold
 * and the player data they save. Much of this state is static or lives in singletons, so the order
 * of calls inside a test matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/SceneSwitch.h"
#include "app/tracking/TrackingHandler.h"
#include "engine/core/Lifetime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/QMRWrapper.h"
#include "lobby/catalogue/LevelCatalogue.h"
#include "lobby/menus/HighRollerManager.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/CurrentLevel.h"

namespace zentorra {
namespace {

using testing::Machine;
using testing::MakeLevelManager;

class LevelManagerTest : public testing::LobbyFixture {
protected:
    // Reads through each entry without a null check. That holds after waking, which takes null
    // entries out of the list.
    std::vector<std::string> Names(const LevelManager& manager) {
        std::vector<std::string> names;
        for (const auto& level : manager.levels) names.push_back(level->levelName);
        return names;
    }
    // Registers a recorder with the shared TrackerManager and keeps it alive for the test through
    // the returned pointer. It listens for one event by name and for a family of events by
    // pattern, which is why a single entry can be recorded twice.
    std::shared_ptr<testing::RecordingTracker> Tracker() {
        auto tracker = std::make_shared<testing::RecordingTracker>(
            std::vector<std::string>{Events::SLOT_SELECTED_FTUX});
        // The pattern needs at least one character after the space, so the plain event name does
        // not match it.
        tracker->AddEvent(EventPattern("^Slot Selected .+"), "Count");
        TrackerManager::Instance().addTracker(tracker);
        return tracker;
    }
};

// Six entries go in and three stay: Hidden is switched off for the lobby, the null entry is logged
// with its index, and FarAhead is 30 days off, beyond the limit for dated releases.
TEST_F(LevelManagerTest, WakingFiltersTheListInTemplateOrderAndLogsTheCounts) {
    engine::log::Capture log;
    auto hidden = Machine("Hidden");
    hidden->showInLobby = false;
    auto far = Machine("FarAhead");
    far->releaseDate = clock().UtcNow().AddDays(30).Format("yyyy-MM-ddTHH:mm:ssZ");
    LevelManager& manager =
        MakeLevelManager({Machine("A"), hidden, nullptr, Machine("B"), far, Machine("C")});
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"A", "B", "C"}));
    // The unfiltered list is kept beside the filtered one, with the null entry still in it, so
    // both counts stay at 6.
    EXPECT_EQ(manager.builtInLevels.size(), 6U);
    EXPECT_EQ(manager.allLevelsCount(), 6);
    EXPECT_TRUE(log.Contains("levels[2] is null of count 6"));
    EXPECT_TRUE(log.Contains("RemoveUnavailableMachinesFromLevelsList Levels before: 6, after: 3"));
}

TEST_F(LevelManagerTest, EnteringAMachineHandsTheEngineItsTypeAndPrice) {
    auto jackpot = Machine("Jackpot");
    jackpot->price = 2.5f;
    jackpot->progressiveJackPot = true;
    jackpot->jackpotSeed = 777;
    jackpot->hasPowerSpins = true;
    LevelManager& manager = MakeLevelManager({Machine("First"), jackpot});
    // The second argument decides whether the machine also becomes the last level: true records
    // Jackpot here, while the later call with false leaves it in place.
    ASSERT_TRUE(manager.SetCurrentLevel("Jackpot", true));
    SlotsEngine& slots = *SlotsEngine::Instance();
    EXPECT_EQ(slots.machinePrice, engine::Decimal::Parse("2.5"));
    EXPECT_TRUE(slots.hasPowerSpins);
    EXPECT_TRUE(BrevantoGame::progressiveJackPot);
    EXPECT_EQ(BrevantoGame::jackpotSeed, 777);
    // The number is the index in the filtered list, counted from 0, so the second machine gives 1.
    EXPECT_EQ(BrevantoGame::levelNo, 1);
    EXPECT_EQ(BrevantoGame::levelName, "Jackpot");
    EXPECT_EQ(LevelManager::LastLevel()->levelName, "Jackpot");
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->levelName, "Jackpot");

    EXPECT_EQ(TrackingHandler::Instance()->sources.lastLevelName(), "Jackpot")
        << "purchases name the machine last entered";

    HighRollerManager::SetEnabled(true);
    ASSERT_TRUE(manager.SetCurrentLevel("First", false));
    // With the high roller switch on the engine gets a price of 100, although no price was set for
    // First in this test.
    EXPECT_EQ(slots.machinePrice, engine::Decimal(100));
    EXPECT_EQ(LevelManager::LastLevel()->levelName, "Jackpot");
    // The switch is set through a static function and not on an object of this test, so it is
    // turned off again.
    HighRollerManager::SetEnabled(false);
}

// The machine scene reads the column boxes of the machine entered from the current level; a
// catalogue value out of range gives none, with a log line.
TEST_F(LevelManagerTest, TheColumnBoxesOfTheCatalogueEntryReachTheCurrentLevel) {
    engine::log::Capture log;
    // fmt reads doubled braces as literal ones, and {0} is used twice, so option 2 gives the name
    // "Boxed2" and the value 2.
    const auto row = [](int option) {
        return engine::Json::Parse(fmt::format(
            R"({{"levelName": "Boxed{0}", "machineType": "Tessel1", "price": 1, "unlockLevel": 1,
                 "reelColumnBG": {0}}})",
            option));
    };
    auto tan = LevelDefinitionFromJson(*row(2));
    auto unknown = LevelDefinitionFromJson(*row(9));
    // An unknown box option does not cost the row its place, unlike a bad price or name: both
    // definitions exist, and the second falls back to None.
    ASSERT_TRUE(tan && unknown);
    EXPECT_TRUE(log.Contains("Reel column background option 9 unknown, using None"));
    LevelManager& manager = MakeLevelManager({tan, unknown});
    ASSERT_TRUE(manager.SetCurrentLevel("Boxed2", true));
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->reelColumnBG, ReelColumnBGOptions::box_tan_n_glow);
    ASSERT_TRUE(manager.SetCurrentLevel("Boxed9", true));
    EXPECT_EQ(CurrentLevel()->reelColumnBG, ReelColumnBGOptions::None);
}

TEST_F(LevelManagerTest, ANewPlayerEnteringAMachineIsTrackedTwice) {
    auto tracker = Tracker();
    LevelManager& manager = MakeLevelManager({Machine("Tessel1")});
    player().isNew = true;
    manager.SetCurrentLevel("Tessel1", true);
    // The first event carries the machine in its name with a count, the second has a fixed name
    // and carries the machine as JSON.
    EXPECT_EQ(tracker->events, (std::vector<std::string>{"Slot Selected Tessel1 Count=1",
                                                         "Slot Selected {\"Slot\":\"Tessel1\"}"}));
    // The recorder keeps collecting, so the first two events are cleared before checking that a
    // player who is no longer new adds none.
    tracker->events.clear();
    player().isNew = false;
    manager.SetCurrentLevel("Tessel1", true);
    EXPECT_TRUE(tracker->events.empty());
}

TEST_F(LevelManagerTest, WrongIndexesNamesAndEmptyCataloguesChangeNothing) {
    engine::log::Capture log;
    LevelManager& manager = MakeLevelManager({Machine("A"), Machine("B")});
    ASSERT_TRUE(manager.SetCurrentLevel(1, true));
    // Index 2 is one past the end of two machines. A refused index returns false and leaves B as
    // the current level.
    EXPECT_FALSE(manager.SetCurrentLevel(2, true));
    EXPECT_FALSE(manager.SetCurrentLevel(-1, true));
    EXPECT_EQ(LevelManager::currentLevelName(), "B");
    EXPECT_TRUE(log.Contains("no machine at index 2 of 2"));

    auto stranger = Machine("Stranger");
    manager.SetLevelDefinition(stranger);
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"A", "B"})) << "machine 0 stays";
    auto newB = Machine("B");
    newB->price = 9;
    // A definition is matched by name and takes the place of the old one. A name not in the list,
    // like Stranger, is neither added nor put over the first machine.
    manager.SetLevelDefinition(newB);
    // Compares shared pointers, so it asks for the very object that was handed in and not just an
    // equal one.
    EXPECT_EQ(manager.levels[1], newB);

    engine::Destroy(manager.gameObject());
    world.StepFrames(1);
    // Without this the current level could still be B, and the read below would not have to look
    // in the new, empty list.
    LevelManager::SetCurrentLevelOnly(nullptr);
    MakeLevelManager({});
    EXPECT_EQ(LevelManager::CurrentLevel(), nullptr);
    EXPECT_TRUE(log.Contains("the catalogue is empty"));
}

TEST_F(LevelManagerTest, TheFirstReadPicksTheRememberedMachineElseTheFirst) {
    // The name is stored before any level is read, since the choice is made on the first read and
    // not again.
    prefs().SetString(LevelManager::kLastLevelKey, "B");
    MakeLevelManager({Machine("A"), Machine("B")});
    EXPECT_EQ(LevelManager::currentLevelName(), "B");
    EXPECT_EQ(LevelManager::LastLevel(), nullptr) << "the default choice is not the last machine";
    // The default choice reaches the game's static fields just as an entered machine does; only
    // the record of the last machine is left out.
    EXPECT_EQ(BrevantoGame::levelName, "B");
}

TEST_F(LevelManagerTest, PlaceholdersFillTheListToItsMinimum) {
    engine::log::Capture log;
    LevelManager& manager =
        MakeLevelManager({Machine("A"), Machine("B"), Machine("C"), Machine("D"), Machine("E")});
    // Set after waking and before AddPlaceholders, which uses up the predicted names first and
    // then falls back to "Placeholder". Five machines get two fillers, so the list ends at seven.
    manager.predictedDownloadNames = {"Next"};
    manager.AddPlaceholders();
    EXPECT_EQ(Names(manager),
              (std::vector<std::string>{"A", "B", "C", "D", "E", "Next", "Placeholder"}));
    EXPECT_TRUE(manager.levels[5]->isPlaceHolder);
    EXPECT_TRUE(log.Contains("Added placeholders : 2"));
    manager.ResetLevelsListToBuiltIn();
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
}

// The second start comes 0.2 s after the first and replaces it. At 0.62 s the first schedule would
// have fired, yet the lobby is still active; at 0.65 s, 0.45 s after the second start, the machine
// scene is there.
TEST_F(LevelManagerTest, ATransitionLoadsTheMachineSceneOnceAfterTheLastStart) {
    int loads = 0;
    engine::SceneManager::RegisterScene("SlotsGame", [&loads] { ++loads; });
    LevelManager& manager = MakeLevelManager({Machine("A")});
    manager.SetCurrentLevel("A", true);
    manager.StartTransitionToLevel();
    world.RunFor(0.2);
    manager.StartTransitionToLevel();
    world.RunFor(0.42);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby") << "the first schedule is gone";
    world.RunFor(0.03);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SlotsGame");
    world.RunFor(1);
    // The extra second gives a leftover schedule time to fire, which would make the count 2.
    EXPECT_EQ(loads, 1);
}

TEST_F(LevelManagerTest, TheClubsAndScrapbookScenesHoldOneOverlay) {
    for (const char* scene : {"ClubsScene", "ScrapbookScene", "Brevanto_MainMenu"}) {
        engine::SceneManager::RegisterScene(scene, [] {});
    }
    SlotsEngine& slots = *SlotsEngine::Instance();
    // Keeps the engine object through the scene loads, so the reference above stays valid and the
    // overlay count carries over from step to step.
    engine::DontDestroyOnLoad(slots.gameObject());
    struct Step {
        const char* to;
        std::int32_t overlays;
    };
    // Moving between the two overlay scenes must keep the count at 1 and not stack a second.
    // Leaving them gives it back once: the last step, from one plain scene to another, must not
    // take it below 0.
    for (const Step& step :
         {Step{"ClubsScene", 1}, Step{"ScrapbookScene", 1}, Step{"ClubsScene", 1},
          Step{"Brevanto_MainMenu", 0}, Step{"Lobby", 0}}) {
        SwitchScene(step.to);
        EXPECT_EQ(slots.overlayCount, step.overlays) << step.to;
    }
    // By build index too: the index is resolved to the scene's name first.
    QMRWrapper::LoadLevel(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "ClubsScene");
    EXPECT_EQ(slots.overlayCount, 1);
}

TEST_F(LevelManagerTest, ASwitchSavesThePlayer) {
    engine::SceneManager::RegisterScene("Brevanto_MainMenu", [] {});
    player().level = 12;
    // Starts from a state with nothing pending, so what is found stored afterwards was written and
    // flushed by the switch.
    prefs().Flush();
    SwitchScene("Brevanto_MainMenu");
    EXPECT_FALSE(prefs().HasPendingWrites());
    EXPECT_TRUE(prefs().HasKey("player_credits"));
}

}  // namespace
}  // namespace zentorra
