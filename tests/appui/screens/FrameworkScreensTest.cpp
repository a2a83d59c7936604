/*
 * Checks the small helpers around screens: the logged button, the allowed screen rotations and the
 * player's choice of them, the buttons that load scenes, the sorting of scenes into lobby and
 * gameplay, and the extension of integer tables. All but the table test share a fixture that
 * captures the log and silences its echo. Components whose settings count at activation are built
 * on an inactive object, filled in and then activated. Scene loads asked for by a button are
 * caught by a hook that only notes the name, while the tests load their own registered scenes
 * directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/scenes/Game.h"
#include "app/scenes/SceneChecker.h"
#include "app/scenes/SceneSwitch.h"
#include "app/scenes/ZentorraUtils.h"
#include "appui/screens/LocalizedText.h"
#include "appui/screens/ScreenRecognizer.h"
#include "appui/screens/UIButtonLog.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ui/LoadSceneButton.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::ui::ScreenOrientation;

class ScreensTest : public testing::AppFixture {
protected:
    ScreensTest() { engine::log::SetEcho(false); }
    ~ScreensTest() override { engine::log::SetEcho(true); }
    // Collects what is logged during a test. Tests clear it just before the call they are
    // interested in, so that earlier messages do not count.
    engine::log::Capture log;
};

TEST_F(ScreensTest, ALoggedButtonRegistersOnceAndShowsNoPressedTint) {
    auto& root = engine::ui::UIRoot::Create();
    auto& sprite = windows::AddSprite(root.gameObject(), "PowerSpin", {}, {200, 200});
    engine::ui::AddWidgetCollider(sprite.gameObject());
    auto& button = sprite.gameObject().AddComponent<UIButtonLog>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    UIButtonLogManager::Register(button);
    // ElementsAre wants exactly this one entry, so a button that was listed twice would fail here.
    EXPECT_THAT(UIButtonLogManager::preRegistrationButtons(), ::testing::ElementsAre(&button));

    const engine::ui::Color before = sprite.color();
    // This is the middle of a 1280 by 720 window, where the sprite lies. The pointer is held for
    // thirty frames so that a gradual tint would have time to show, and the click is counted on
    // release.
    engine::ui::UIInput::PointerDown({640, 360});
    world.StepFrames(30);
    EXPECT_TRUE(engine::ui::SameColor(sprite.color(), before));
    engine::ui::UIInput::PointerUp({640, 360});
    EXPECT_EQ(clicks, 1);
}

// One row of the rotation table; the name becomes the last part of the test's name.
struct RotationCase {
    const char* name;
    ScreenRecognizer::Orientation orientation;
    AutoRotation expected;
};

// Only the parameter interface is added, because ScreensTest already brings the test base class
// and TestWithParam would bring it a second time.
class AutoRotationTest : public ScreensTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(AutoRotationTest, AllowsTheDirectionsOfTheOrientation) {
    ScreenRecognizer::ControlAutoRotation(GetParam().orientation);
    EXPECT_EQ(ScreenRecognizer::CurrentAutoRotation(), GetParam().expected);
}

// The four rows cover every orientation used in these tests. LANDSCAPE turns off the last two
// flags, while KINDLE turns off one of the first two and one of the last two.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoRotationTest,
    ::testing::Values(
        RotationCase{
            "Portrait", ScreenRecognizer::Orientation::PORTRAIT, {true, false, false, true, true}},
        RotationCase{"Landscape",
                     ScreenRecognizer::Orientation::LANDSCAPE,
                     {true, true, true, false, false}},
        RotationCase{"Both", ScreenRecognizer::Orientation::BOTH, {true, true, true, true, true}},
        RotationCase{
            "Kindle", ScreenRecognizer::Orientation::KINDLE, {true, true, false, true, false}}),
    [](const ::testing::TestParamInfo<RotationCase>& param) {
        // googletest takes only letters, digits and underscores here, and each name may occur only
        // once in the suite.
        return std::string(param.param.name);
    });

TEST_F(ScreensTest, NoStoredPreferenceFollowsTheDeviceEveryWay) {
    EXPECT_EQ(ScreenRecognizer::PreferredOrientation(), ScreenRecognizer::Orientation::BOTH);
    // A stored 0 must read the same as no stored value at all.
    prefs().SetInt(ScreenRecognizer::kPreference, 0);
    EXPECT_EQ(ScreenRecognizer::PreferredOrientation(), ScreenRecognizer::Orientation::BOTH);
    // The brackets show that the label's text came through this source and is not the bare key.
    SetLocalizedTextSource(
        [](const std::string& key, const std::string&) { return "[" + key + "]"; });
    engine::GameObject& settings = engine::GameObject::Create("Orientation");
    auto& label = windows::AddLabel(settings, "Selected", {}, 24);
    // The option fills its label when it becomes active, so it is kept inactive until the label is
    // assigned.
    settings.SetActive(false);
    auto& option = settings.AddComponent<ScreenOrientationOption>();
    option.selectedLabel = label;
    settings.SetActive(true);
    EXPECT_EQ(label.text(), "[orientation_none]");
    world.Spawn<ScreenRecognizer>("Recognizer");
    // Longer than the half second that the recognizer waits before it sets the rotation.
    world.RunFor(0.6);
    EXPECT_EQ(ScreenRecognizer::CurrentAutoRotation(),
              (AutoRotation{true, true, true, true, true}));
}

TEST_F(ScreensTest, ChoosingLandscapeWhileHeldPortraitTurnsToLandscapeLeft) {
    // Screen and device both start in portrait, so neither of them says which way round landscape
    // should be; LandscapeLeft is then the result.
    engine::ui::Screen::SetOrientation(ScreenOrientation::Portrait);
    ScreenRecognizer::SetDeviceOrientation(ScreenOrientation::Portrait);
    engine::GameObject& settings = engine::GameObject::Create("Orientation");
    auto& option = settings.AddComponent<ScreenOrientationOption>();
    // Option 2 is LANDSCAPE, and the same number is stored as the preference. The effects are
    // checked without stepping a frame, so they must come with the call itself.
    option.onSelectedScreenOption(2);
    EXPECT_EQ(prefs().GetInt(ScreenRecognizer::kPreference), 2);
    EXPECT_EQ(option.currentOption, ScreenOrientationOption::ScreenOption::LANDSCAPE);
    EXPECT_EQ(engine::ui::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(ScreenRecognizer::CurrentAutoRotation().portrait);
    EXPECT_FALSE(ScreenRecognizer::CurrentAutoRotation().portraitUpsideDown);
}

TEST_F(ScreensTest, ALockedScreenUsesItsOwnOrientationAfterHalfASecond) {
    engine::GameObject& object = engine::GameObject::Create("Recognizer");
    // Kept inactive until the lock and the tablet orientation are set, so that the component does
    // not start with its defaults.
    object.SetActive(false);
    auto& recognizer = object.AddComponent<ScreenRecognizer>();
    recognizer.useLockScreen = true;
    recognizer.tabletOrientation = ScreenRecognizer::Orientation::KINDLE;
    object.SetActive(true);
    world.StepFrames(2);
    // Two frames are less than the waiting time, so the rotation is still untouched. The half
    // second that follows on top of them passes it.
    EXPECT_EQ(ScreenRecognizer::CurrentAutoRotation(), AutoRotation{});
    world.RunFor(0.5);
    EXPECT_EQ(ScreenRecognizer::CurrentAutoRotation(),
              (AutoRotation{true, true, false, true, false}));
    EXPECT_FALSE(prefs().HasKey(ScreenRecognizer::kPreference)) << "the player's choice is kept";
}

TEST_F(ScreensTest, ASceneButtonTappedTwiceWithinItsDelayLoadsOnce) {
    std::vector<std::string> loads;
    SetSceneSwitchHook([&loads](const std::string& scene) { loads.push_back(scene); });
    engine::GameObject& object = engine::GameObject::Create("ToLobby");
    auto& button = object.AddComponent<LoadSceneButton>();
    button.sceneName = "GameLobby";
    world.StepFrames(1);
    object.SendMessage("OnClick");
    // The second click comes 0.05 seconds after the first, while the load is still pending. The
    // 0.3 seconds afterwards are enough for a second load to show up, if there were one.
    world.RunFor(0.05);
    object.SendMessage("OnClick");
    world.RunFor(0.3);
    EXPECT_THAT(loads, ::testing::ElementsAre("GameLobby"));
}

TEST_F(ScreensTest, TheLastSceneIsRecordedAndLoadedBack) {
    std::vector<std::string> loads;
    SetSceneSwitchHook([&loads](const std::string& scene) { loads.push_back(scene); });
    // The recorder notes the scene it is in when that scene starts, which is why a frame is
    // stepped after loading it.
    engine::SceneManager::RegisterScene("Machine", [] {
        engine::GameObject::Create("Recorder").AddComponent<LoadSceneButton>().saveLastLoadedScene =
            true;
    });
    engine::GameObject& object = engine::GameObject::Create("Back");
    auto& back = object.AddComponent<LoadSceneButton>();
    back.loadLastSavedScene = true;
    back.LoadScene();
    EXPECT_TRUE(loads.empty()) << "nothing recorded and no scene named: nothing to load";
    EXPECT_TRUE(log.Contains("LoadSceneButton has no scene to load"));

    engine::SceneManager::LoadScene("Machine");
    world.StepFrames(1);
    ASSERT_EQ(Game::lastSceneLoaded(), std::optional<std::string>("Machine"));
    engine::GameObject& again = engine::GameObject::Create("Back");
    auto& fromMachine = again.AddComponent<LoadSceneButton>();
    fromMachine.loadLastSavedScene = true;
    fromMachine.LoadScene();
    // Loading "Machine" directly above did not go through the hook, so this one entry comes from
    // the button.
    EXPECT_THAT(loads, ::testing::ElementsAre("Machine"));
}

TEST_F(ScreensTest, SceneTypesIgnoreCaseAndUnknownScenesCountAsTheLobby) {
    engine::SceneManager::RegisterScene("GameLobby", [] {});
    engine::SceneManager::RegisterScene("MAINSCENE", [] {});
    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    engine::SceneManager::LoadScene("GameLobby");
    EXPECT_EQ(SceneChecker::getCurrentSceneType(), SceneChecker::SceneType::lobby);
    engine::SceneManager::LoadScene("MAINSCENE");
    EXPECT_EQ(SceneChecker::getCurrentSceneType(), SceneChecker::SceneType::gameplay);
    engine::SceneManager::LoadScene("Elsewhere");
    // Cleared so that the message found below must come from this query of the scene type.
    log.Clear();
    EXPECT_EQ(SceneChecker::getCurrentSceneType(), SceneChecker::SceneType::lobby);
    EXPECT_TRUE(log.Contains("no idea what scene we're in"));
}

TEST_F(ScreensTest, ScenesMadeKnownWithTheirTypeAreToldApartWithoutAnError) {
    // The types are made known before the scenes are loaded. "SlotsGame" would otherwise be
    // unknown and count as the lobby, with an error in the log.
    SceneChecker::SetSceneType("SlotsGame", SceneChecker::SceneType::gameplay);
    SceneChecker::SetSceneType("Brevanto_MainMenu", SceneChecker::SceneType::lobby);
    engine::SceneManager::RegisterScene("SlotsGame", [] {});
    engine::SceneManager::RegisterScene("Brevanto_MainMenu", [] {});
    engine::SceneManager::LoadScene("SlotsGame");
    log.Clear();
    EXPECT_EQ(SceneChecker::getCurrentSceneType(), SceneChecker::SceneType::gameplay);
    engine::SceneManager::LoadScene("Brevanto_MainMenu");
    EXPECT_EQ(SceneChecker::getCurrentSceneType(), SceneChecker::SceneType::lobby);
    EXPECT_FALSE(log.Contains("no idea what scene we're in"));
}

TEST(ExtendIntegerTable, ExtendsLinearlyPastTheEnd) {
    engine::log::SetEcho(false);
    const std::vector<std::int32_t> table{10, 20, 35};
    struct Case {
        std::vector<std::int32_t> table;
        std::int32_t index;
        std::int32_t expected;
    };
    // Past the end the last step is repeated: 35 - 20 = 15, so index 3 gives 50 and index 5 gives
    // 35 + 3 * 15 = 80. A negative index gives the first entry, a single entry has no step and
    // repeats itself, and an empty table gives 0. Growing by 2000000000 up to index 5 would reach
    // 10000000000, so the result stops at the limit of 32 bits. The lower limit is written as a
    // subtraction because 2147483648 itself does not fit an int.
    const Case cases[] = {
        {table, 2, 35},
        {table, 3, 50},
        {table, 5, 80},
        {table, -1, 10},
        {{7}, 4, 7},
        {{}, 3, 0},
        {{0, 2000000000}, 5, 2147483647},
        {{0, -2000000000}, 5, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZentorraUtils::ExtendIntegerTable(c.table, c.index), c.expected)
            << "index " << c.index << " of a table of " << c.table.size();
    }
    engine::log::SetEcho(true);
}

}  // namespace
}  // namespace zentorra
