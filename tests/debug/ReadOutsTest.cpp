/*
 * Fills app state (config, player record, stored preferences or level list) and checks what the
 * debug read-outs make of it, as text, controls, buttons or drawn pictures. Plain tests run on the
 * registered app. Tests of machines run in a registered scene whose builder counts its runs, so
 * loading a machine can be seen as one more build. The statistics read their numbers from
 * preferences whose keys end in the machine's name, which is why the generated machine names
 * matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ImGuiPicture.h"
#include "RegisteredApp.h"
#include "app/config/ApplicationConfig.h"
#include "app/tracking/Events.h"
#include "debug/AuditTracker.h"
#include "debug/DebugBackend.h"
#include "debug/DebugLevelSelect.h"
#include "debug/DebugMachineSelector.h"
#include "debug/DebugStats.h"
#include "debug/DebugUI.h"
#include "debug/PlaybackWindowSizer.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "lobby/LobbyTestSupport.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;

using ReadOuts = test::RegisteredApp;

TEST_F(ReadOuts, TheBackendReadOutShowsConfigurationAndPlayerButNoSecret) {
    // Fields left alone here must read "not set" below, while the filled ones appear as given.
    auto config = std::make_shared<ApplicationConfig>();
    config->gameName = "Blackjack";
    config->Free_Android = std::make_shared<AndroidConfig>();
    config->Free_Android->marketUrl = "market://details?id=test";
    config->Free_Android->noAdsUpgrade = "no_ads_key";
    // Text is static and takes no config, so the config has to be in the app before the call.
    app->appConfig = config;
    player().level = 7;
    player().SetCredits(engine::Decimal(1234));
    player().PLAYER_STATS()["spins"] = engine::Decimal(12);

    auto& backend = world.Spawn<DebugBackend>("DebugBackend");
    const std::string text = DebugBackend::Text();
    const struct {
        const char* line;
    } cases[] = {
        {".: CURRENT GAME CONFIGURATION :.\n"},
        {"- Current GameName: Blackjack\n"},
        {"- No Ads Upgrade Key: no_ads_key\n"},
        {"- Tapjoy Key: not set\n"},
        {"- Tapjoy Secret: not set\n"},
        {"- Chartboost App Signature: not set\n"},
        {"- Market URL: market://details?id=test\n"},
        {"- AllowedDevices: True\n"},
        {"-- Level: 7\n"},
        {"-- Credits: 1234\n"},
        {"-- Player Stats: {\"spins\":12}"},
    };
    // Each line is searched for separately, so their order and further lines are left open.
    // Credits are written plainly as 1234, unlike the statistics, which group thousands.
    for (const auto& c : cases) EXPECT_NE(text.find(c.line), std::string::npos) << c.line;

    backend.activate = true;
    // This press must leave the read-out open; the X below closes it.
    ASSERT_TRUE(Press(backend.Controls(), "Call AdsEnabled"));
    EXPECT_TRUE(backend.activate);
    ASSERT_TRUE(Press(backend.Controls(), "X"));
    EXPECT_FALSE(backend.activate);
}

TEST_F(ReadOuts, TheAuditNamesATrackerAndListsItsCountsAndItsXCloses) {
    zentorra::testing::RecordingTracker tracker({Events::REWARD_COLLECTED});
    engine::JsonObject data;
    // Two tracks of one event make a single line with the count 2, set apart by two spaces.
    tracker.track(Events::REWARD_COLLECTED, data);
    tracker.track(Events::REWARD_COLLECTED, data);
    // The tracker's type is zentorra::testing::RecordingTracker; the outer namespace is dropped
    // from the shown name.
    EXPECT_EQ(AuditTracker::TrackerName(tracker), "testing::RecordingTracker");
    EXPECT_EQ(AuditTracker::CounterLines(tracker), std::string(Events::REWARD_COLLECTED) + "  2\n");

    auto& audit = world.Spawn<AuditTracker>("AuditTracker");
    audit.activate = true;
    const std::vector<std::string> texts = Texts(audit.Controls());
    // Guards the two indexed reads; more lines may follow them.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "X");
    EXPECT_EQ(texts[1], "Audit Tracking Events:");
    ASSERT_TRUE(Press(audit.Controls(), "X"));
    EXPECT_FALSE(audit.activate);
}

TEST_F(ReadOuts, TheWindowReadOutWithoutAWindowManagerShowsEmptyNames) {
    auto& readOut = world.Spawn<DebugUI>("DebugUI");
    EXPECT_FALSE(readOut.isDisplaying);
    readOut.onDebugClicked();
    EXPECT_TRUE(readOut.isDisplaying);
    // Here the text comes before the X, the other way round from the audit.
    EXPECT_EQ(Texts(readOut.Controls()).front(), DebugUI::Text());
    ASSERT_TRUE(Press(readOut.Controls(), "X"));
    EXPECT_FALSE(readOut.isDisplaying);
}

// The lobby scene on a registered device, over three machines or more.
class MachineReadOuts : public zentorra::testing::AppFixture {
protected:
    // The app is built by the scene's builder, not here, so that a later load repeats the build
    // and raises lobbyBuilds. The device list is packed before the scene is loaded, since that
    // build needs it. The builder captures this fixture and may run only while the fixture lives.
    MachineReadOuts() {
        engine::log::SetEcho(false);
        ::testing::PackDeviceList(resources.Path(), R"({"deviceIds": [{"id": "abc123"}]})");
        engine::SceneManager::RegisterScene("Lobby", [this] {
            ++lobbyBuilds;
            zentorra::testing::BuildScoredApp();
        });
        engine::SceneManager::LoadScene("Lobby");
        LevelManager::Install();
        world.StepFrames(1);
    }
    // This body runs before the members are destroyed, so the resource root is moved off the
    // temporary folder while the folder's owner still exists.
    ~MachineReadOuts() override {
        engine::Resources::SetRoot({});
        engine::log::SetEcho(true);
    }
    // Names count from 0: Machines(4) makes Machine0 to Machine3. Tests use the same names in
    // preference keys and to find controls.
    LevelManager& Machines(int count) {
        std::vector<std::shared_ptr<LevelDefinition>> levels;
        for (int i = 0; i < count; ++i) {
            levels.push_back(zentorra::testing::Machine("Machine" + std::to_string(i)));
        }
        return zentorra::testing::MakeLevelManager(std::move(levels));
    }

    engine::test::TempDir resources;
    // The fixture's own load already counts, so tests compare against a value taken just before
    // their action.
    int lobbyBuilds = 0;
};

TEST_F(MachineReadOuts, TheStatisticsShowTheRecordedNumbersAndNoReturnWithoutSpending) {
    // At most one decimal is shown: 50 of 200 is 25%, 1 of 3 is 33.3%. A whole of zero or less
    // gives 0% in place of a division.
    EXPECT_EQ(DebugStats::Percent(50, 200), "25%");
    EXPECT_EQ(DebugStats::Percent(1, 3), "33.3%");
    EXPECT_EQ(DebugStats::Percent(500, 0), "0%");
    EXPECT_EQ(DebugStats::Percent(500, -1), "0%");
    Machines(2);
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt("totalSpins_Machine0", 1200);
    prefs.SetFloat("totalSpent_Machine0", 2000);
    prefs.SetFloat("totalWon_Machine0", 1000);
    prefs.SetFloat("totalWonFreeSpins_Machine0", 500);
    prefs.SetFloat("totalWonMiniGame_Machine0", 100);
    prefs.SetInt("totalPlaysMiniGame_Machine0", 3);
    // Machine1 won without spending anything.
    prefs.SetFloat("totalWon_Machine1", 700);
    // Machine0 won 1000 + 500 + 100 = 1600 from 2000 spent, so its total return is 80%. The parts
    // are 1000 / 2000 = 50% for spins, 500 / 2000 = 25% for free spins and 100 / 2000 = 5% for the
    // mini game, with its 3 plays in brackets. Machine1 shows its 700 won, but with nothing spent
    // its percentages stay at 0%.
    const std::vector<std::string> columns = DebugStats::ColumnTexts();
    const std::vector<std::string> expected = {
        "Level\nMachine0\nMachine1\n", "Spins\n1,200\n0\n",    "Total Spent\n2,000\n0\n",
        "Total Won\n1,600\n700\n",     "Spin Wins\n50%\n0%\n", "Free Spins\n25%\n0%\n",
        "Mini game\n(3) 5%\n(0) 0%\n", "RTP Total\n80%\n0%\n",
    };
    EXPECT_EQ(columns, expected);

    auto& stats = world.Spawn<DebugStats>("DebugStats");
    ASSERT_TRUE(Press(stats.Controls(), "X"));
    // Here the X deactivates the whole object; the other read-outs clear a flag instead.
    EXPECT_FALSE(stats.gameObject().ActiveSelf());
}

TEST_F(MachineReadOuts, TheQuickLoaderRowsMachinesByThreeAndLoadsThePickedOne) {
    Machines(4);
    auto& selector = world.Spawn<DebugMachineSelector>("DebugMachineSelector");
    selector.activate = true;
    const DebugControls controls = selector.Controls();
    std::vector<std::string> layout;
    for (const DebugControl& control : controls) {
        // A bar stands for a row end. The fourth machine starts a second row, and a short last row
        // gets no row end.
        layout.push_back(control.kind == DebugControl::Kind::RowEnd ? "|" : control.text());
    }
    EXPECT_EQ(layout, (std::vector<std::string>{"X", "|", "__ Quick Load Machine __", "Machine0",
                                                "Machine1", "Machine2", "|", "Machine3"}));
    const int buildsBefore = lobbyBuilds;
    ASSERT_TRUE(Press(controls, "Machine3"));
    EXPECT_FALSE(selector.activate);
    EXPECT_EQ(LevelManager::currentLevelName(), "Machine3");
    ASSERT_NE(LevelManager::LastLevel(), nullptr);
    EXPECT_EQ(LevelManager::LastLevel()->levelName, "Machine3");
    // The level name changes with the press itself, while the rebuild of the scene is counted
    // after these frames.
    world.StepFrames(2);
    EXPECT_EQ(lobbyBuilds, buildsBefore + 1) << "the scene loads again through the switch";
}

TEST_F(MachineReadOuts, TheQuickLoaderAndTheStatisticsDrawWithImGuiOffScreen) {
    Machines(5);
    // 950 won from 1000 spent is a return of 95%, so the pictured table holds more than zeros.
    engine::Prefs::Current().SetFloat("totalSpent_Machine1", 1000);
    engine::Prefs::Current().SetFloat("totalWon_Machine1", 950);
    auto& selector = world.Spawn<DebugMachineSelector>("DebugMachineSelector");
    selector.activate = true;
    auto& stats = world.Spawn<DebugStats>("DebugStats");
    auto& marks = world.Spawn<PlaybackWindowSizer>("PlaybackWindowSizer");
    const auto loader = test::ImGuiPicture(
        [&] {
            selector.Draw(test::kPictureWidth, test::kPictureHeight);
            marks.Draw(test::kPictureWidth, test::kPictureHeight);
        },
        "quick-machine-loader.png");
    ASSERT_TRUE(loader.has_value());
    // The picture is not compared with a stored one; a lower bound on what was drawn is enough to
    // catch an empty window.
    EXPECT_GT(engine::render::test::InkIn(*loader, 256, 72, 768, 576), 5000);
    EXPECT_EQ(marks.currentResolution, "1280x720");
    const auto table = test::ImGuiPicture(
        [&] { stats.Draw(test::kPictureWidth, test::kPictureHeight); }, "machine-statistics.png");
    ASSERT_TRUE(table.has_value());
    EXPECT_GT(engine::render::test::InkIn(*table, 0, 0, test::kPictureWidth, test::kPictureHeight),
              5000);
}

TEST_F(MachineReadOuts, TheMachineGridMakesAButtonPerMachineAndLoadsThePickedOneAFifthLater) {
    Machines(3);
    GameObject& gridObject = GameObject::Create("LevelSelector");
    // Inactive while it is put together, so that the grid does not start before its template and
    // label are assigned.
    gridObject.SetActive(false);
    auto& grid = gridObject.AddComponent<DebugLevelSelectGrid>();
    GameObject& buttonObject = GameObject::Create("LevelButton");
    buttonObject.SetParent(&gridObject);
    auto& button = buttonObject.AddComponent<DebugLevelSelectButton>();
    button.levelNameLabel = &GameObject::Create("Name").AddComponent<engine::ui::UILabel>();
    button.levelNameLabel->gameObject().SetParent(&buttonObject);
    grid.buttonTemplate = &button;
    grid.debugNextLevelLabel = &GameObject::Create("Next").AddComponent<engine::ui::UILabel>();
    gridObject.SetActive(true);
    world.StepFrames(1);
    std::vector<std::string> names;
    for (const GameObject* child : gridObject.Children()) {
        // The template is itself a child, named LevelButton. Its absence from the expected names
        // shows that it has been switched off.
        if (child->ActiveSelf()) names.push_back(child->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LevelButton0", "LevelButton1", "LevelButton2"}));
    GameObject* picked = gridObject.FindChild("LevelButton2");
    ASSERT_NE(picked, nullptr);
    auto* pickedButton = picked->GetComponent<DebugLevelSelectButton>();
    ASSERT_NE(pickedButton, nullptr);
    EXPECT_EQ(pickedButton->levelName, "Machine2");
    ASSERT_TRUE(pickedButton->levelNameLabel);
    // The template's reference has to be redirected to the copy's own child. If it still led to
    // the template's label, the copies would all write their names there.
    EXPECT_EQ(&pickedButton->levelNameLabel->gameObject(), picked->FindChild("Name"))
        << "the copy shows its name on its own label";
    EXPECT_EQ(pickedButton->levelNameLabel->text(), "Machine2");
    const int buildsBefore = lobbyBuilds;
    // The click records the choice at once, in the static name and on the grid's label; the level
    // itself changes later.
    picked->SendMessage("OnClick");
    EXPECT_EQ(DebugLevelSelectButton::nextLevelToLoad(), "Machine2");
    EXPECT_EQ(grid.debugNextLevelLabel->text(), "Machine2");
    // 0.1 s is still inside the delay of 0.2 s; with the next run it is 0.3 s, clearly past it.
    world.RunFor(0.1);
    EXPECT_NE(LevelManager::currentLevelName(), "Machine2") << "not before 0.2 s";
    world.RunFor(0.2);
    EXPECT_EQ(LevelManager::currentLevelName(), "Machine2");
    ASSERT_NE(LevelManager::LastLevel(), nullptr);
    EXPECT_EQ(LevelManager::LastLevel()->levelName, "Machine2");
    world.StepFrames(2);
    EXPECT_EQ(lobbyBuilds, buildsBefore + 1);
}

TEST(ResolutionMarks, EachSizeIsMarkedAtItsBottomRightCornerInTableOrder) {
    const auto marks = PlaybackWindowSizer::Marks();
    ASSERT_EQ(marks.size(), 11u);
    // The mark sits just inside the corner at 320, 240: the text at 320 - 55 = 265 and 240 - 15 =
    // 225, the box at 320 - 7 = 313 and 240 - 7 = 233.
    EXPECT_EQ(marks[0].text, "320x240");
    EXPECT_EQ(marks[0].x, 265);
    EXPECT_EQ(marks[0].y, 225);
    EXPECT_EQ(marks[0].boxX, 313);
    EXPECT_EQ(marks[0].boxY, 233);
    // The same size stands twice in a row and both marks are kept. The order is the table's, not
    // by size, as 960x640 comes last.
    EXPECT_EQ(marks[7].text, "1200x800");
    EXPECT_EQ(marks[8].text, "1200x800");
    EXPECT_EQ(marks[10].text, "960x640");
}

}  // namespace
}  // namespace zentorra::debug
