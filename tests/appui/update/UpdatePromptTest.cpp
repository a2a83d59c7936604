/*
 * Drives the update prompt from a configuration dictionary to the window a player sees. A version
 * code and an address go to UpdatePrompt::Init, directly or through one of the two server
 * components. The decision shows in the window's active state and in the hash kept under
 * UpdatePrompt::kStatistic in the player's statistics. The fixture builds the App, its Player and
 * the window template before Init runs, and its recording opener collects the addresses that a
 * click would open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/App.h"
#include "app/player/Player.h"
#include "appui/update/AppRaterComponent.h"
#include "appui/update/StoreLink.h"
#include "appui/update/UpdateAppPrompt.h"
#include "appui/update/UpdatePrompt.h"
#include "appui/update/UpdatePromptComponent.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowTestSupport.h"

namespace zentorra {
namespace {

using engine::Decimal;

// Pins exact numbers because the hash is what the player's statistics hold. With another
// algorithm, a version handled earlier would no longer match its record and would look like a new
// setting.
TEST(UpdatePromptHash, MatchesTheKnownValues) {
    EXPECT_EQ(UpdatePrompt::Hash("abc"), 1099313834);
    EXPECT_EQ(UpdatePrompt::Hash(""), 371857150);
}

// Reading skips leading letters and stops at the first character that cannot continue the number:
// "v2.0.1" gives 2.0 because the second dot ends it. Text without a digit gives 0, which is below
// any real client version.
TEST(UpdatePromptNumeric, ReadsTheFirstVersionNumber) {
    EXPECT_DOUBLE_EQ(UpdatePrompt::Numeric("1.52-force"), 1.52);
    EXPECT_DOUBLE_EQ(UpdatePrompt::Numeric("157"), 157);
    EXPECT_DOUBLE_EQ(UpdatePrompt::Numeric("v2.0.1"), 2.0);
    EXPECT_DOUBLE_EQ(UpdatePrompt::Numeric("skip"), 0);
    EXPECT_DOUBLE_EQ(UpdatePrompt::Numeric(""), 0);
}

class UpdatePromptTest : public testing::WindowFixture {
protected:
    // The Player is added before the App so that playerData can point at it. The opener captures
    // this fixture and only records, which lets a test compare the addresses opened.
    UpdatePromptTest() {
        UpdateAppPrompt::RegisterTemplate();
        engine::GameObject& appObject = engine::GameObject::Create("App");
        auto& record = appObject.AddComponent<Player>();
        appObject.AddComponent<App>().playerData = &record;
        player = &record;
        SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // Without a version the key is left out altogether, which is a different input from a key with
    // some text in it.
    static storage::JsonDictionary Config(std::optional<std::string> version) {
        storage::JsonDictionary config;
        if (version) (void)config.Add("android_version_code", engine::Json(*version));
        (void)config.Add("android_url",
                         engine::Json(std::string("https://store.example/brevanto")));
        return config;
    }
    // Returns nullopt when nothing was ever recorded, so that a test can tell this apart from a
    // recorded hash, whatever its value.
    std::optional<Decimal> Handled() const {
        const auto found = player->PLAYER_STATS().find(UpdatePrompt::kStatistic);
        if (found == player->PLAYER_STATS().end()) return std::nullopt;
        return found->second;
    }
    UpdateAppPrompt* Window() { return ConnectionlessPopupManager::GetWindow<UpdateAppPrompt>(); }
    // Not a pure query: it advances the world one frame before looking. It also dereferences the
    // window in cases that expect no prompt, so GetWindow has to yield the window object while it
    // is inactive.
    bool Shown() {
        world.StepFrames(1);
        return Window()->gameObject().ActiveSelf();
    }
    Player* player = nullptr;
    std::vector<std::string> opened;
};

// The running client is 157 (the test device).
struct PromptCase {
    const char* name;
    std::optional<std::string> handledBefore;  // the version code handled earlier, if any
    std::optional<std::string> versionCode;    // none: the setting lacks the key
    bool shown;
    bool closeButton;
    // None means that the statistic must still be absent after Init.
    std::optional<std::string> handledAfter;
};

class UpdatePromptCaseTest : public UpdatePromptTest,
                             public ::testing::WithParamInterface<PromptCase> {};

TEST_P(UpdatePromptCaseTest, DecidesWhetherToPrompt) {
    const PromptCase& c = GetParam();
    // Seeds the record as an earlier Init would have left it; without a seed the player has never
    // handled a setting.
    if (c.handledBefore) {
        player->PLAYER_STATS()[UpdatePrompt::kStatistic] =
            Decimal(UpdatePrompt::Hash(*c.handledBefore));
    }
    UpdatePrompt::Init(Config(c.versionCode));
    EXPECT_EQ(Shown(), c.shown);
    if (c.shown) {
        EXPECT_EQ(Window()->CloseButton()->gameObject().ActiveSelf(), c.closeButton);
        EXPECT_EQ(Window()->message->text(), "New version available! Please Update!");
    }
    if (c.handledAfter) {
        EXPECT_EQ(Handled(), Decimal(UpdatePrompt::Hash(*c.handledAfter)));
    } else {
        EXPECT_EQ(Handled(), std::nullopt);
    }
}

// A prompt needs a record that differs from the new code and a number above 157. With "150"
// recorded, "158" passes both tests. "15" and "1570" show that the versions compare as numbers,
// not as text: 15 is below 157 and 1570 is above it. A forced code prompts without a record and
// leaves the record as it was.
INSTANTIATE_TEST_SUITE_P(
    Settings, UpdatePromptCaseTest,
    ::testing::Values(
        PromptCase{"FirstSettingEverIsOnlyRecorded", std::nullopt, "158", false, false, "158"},
        PromptCase{"NewerVersionPromptsOnce", "150", "158", true, true, "158"},
        PromptCase{"UnchangedSettingIsQuiet", "158", "158", false, false, "158"},
        PromptCase{"SkipIsRecordedNotShown", "150", "158skip", false, false, "158skip"},
        PromptCase{"TheRunningVersionIsNotPrompted", "150", "157", false, false, "157"},
        PromptCase{"AnOlderVersionIsNotPrompted", "150", "15", false, false, "15"},
        PromptCase{"AMissingVersionCodeNeverPrompts", "150", std::nullopt, false, false, ""},
        PromptCase{"AVersionThatMerelyContainsTheClientsPrompts", "150", "1570", true, true,
                   "1570"},
        PromptCase{"ForcedHidesTheCloseButtonAndKeepsTheRecord", "150", "158-force", true, false,
                   "150"},
        PromptCase{"ForcedPromptsEvenTheFirstTime", std::nullopt, "158-force", true, false,
                   std::nullopt}),
    [](const ::testing::TestParamInfo<PromptCase>& param) {
        // Googletest makes this part of the test's name, so a row's name has to be unique and free
        // of spaces and punctuation.
        return std::string(param.param.name);
    });

TEST_F(UpdatePromptTest, AForcedWindowStaysUpAndComesBackAfterEveryReply) {
    UpdatePrompt::Init(Config("158-force"));
    ASSERT_TRUE(Shown());
    Window()->updateClicked();
    EXPECT_THAT(opened, ::testing::ElementsAre("https://store.example/brevanto"));
    EXPECT_TRUE(Window()->gameObject().ActiveSelf()) << "a forced update cannot be closed";
    // Hidden directly, since the click leaves a forced window up; otherwise the next check could
    // not tell a new prompt from the old one.
    Window()->gameObject().SetActive(false);
    UpdatePrompt::Init(Config("158-force"));
    EXPECT_TRUE(Shown());
}

TEST_F(UpdatePromptTest, AnUnforcedWindowClosesOnTheButtonAndStaysClosed) {
    // An earlier record is needed here, because the first setting a player ever gets is recorded
    // without a prompt. The second Init then finds the hash of "158" already stored and stays
    // quiet.
    player->PLAYER_STATS()[UpdatePrompt::kStatistic] = Decimal(UpdatePrompt::Hash("150"));
    UpdatePrompt::Init(Config("158"));
    ASSERT_TRUE(Shown());
    Window()->updateClicked();
    EXPECT_FALSE(Window()->gameObject().ActiveSelf());
    UpdatePrompt::Init(Config("158"));
    EXPECT_FALSE(Shown());
}

TEST_F(UpdatePromptTest, OnlyHttpsAndStoreAddressesAreOpened) {
    EXPECT_TRUE(IsOpenableUrl("https://play.example/app"));
    EXPECT_TRUE(IsOpenableUrl("market://details?id=com.zentorra.brevanto"));
    EXPECT_FALSE(IsOpenableUrl("http://play.example/app"));
    EXPECT_FALSE(IsOpenableUrl("file:///etc/passwd"));
    EXPECT_FALSE(IsOpenableUrl("javascript:alert(1)"));
    EXPECT_FALSE(IsOpenableUrl("https://a.example/ x"));
    EXPECT_FALSE(IsOpenableUrl("https://"));
    player->PLAYER_STATS()[UpdatePrompt::kStatistic] = Decimal(UpdatePrompt::Hash("150"));
    // Built by hand because Config() supplies a fixed https address. The bad address does not stop
    // the prompt; it is refused at the click, which logs the refusal and never reaches the opener.
    storage::JsonDictionary config;
    (void)config.Add("android_version_code", engine::Json(std::string("158")));
    (void)config.Add("android_url", engine::Json(std::string("file:///etc/passwd")));
    UpdatePrompt::Init(config);
    ASSERT_TRUE(Shown());
    Window()->updateClicked();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("Refused to open an address"));
}

TEST_F(UpdatePromptTest, TheComponentReadsTheStoredSettingAfterEveryReply) {
    player->PLAYER_STATS()[UpdatePrompt::kStatistic] = Decimal(UpdatePrompt::Hash("150"));
    UpdatePromptComponent component("Brevanto", "App");
    EXPECT_EQ(component.componentName(), "UpdatePromptComponent");
    EXPECT_FALSE(component.RunInMainThread());
    // Stored before the call, because the component takes its configuration from this preference
    // when a server update arrives.
    prefs().SetString("update_prompt", "{\"android_version_code\":\"160\",\"android_url\":\"x\"}");
    component.onInitialServerUpdate();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(UpdatePrompt::versionCode(), "160");
    prefs().SetString("update_prompt", "not json");
    component.onServerUpdate();
    EXPECT_EQ(UpdatePrompt::versionCode(), "160") << "a broken copy is ignored";
}

// A product's rating prompt on its own configuration.
class NewerVersionRater : public AppRaterComponent {
public:
    using AppRaterComponent::AppRaterComponent;
    // The base component passes this dictionary to UpdatePrompt. It carries no address, and the
    // window is still expected to show.
    storage::JsonDictionary UpdatePromptConfig() const override {
        storage::JsonDictionary config;
        (void)config.Add("android_version_code", engine::Json(std::string("160")));
        return config;
    }
};

TEST_F(UpdatePromptTest, TheRatingComponentChecksItsOwnConfigurationAfterEveryReply) {
    AppRaterComponent base("Brevanto", "App");
    EXPECT_EQ(base.componentName(), "AppRaterComponent");
    EXPECT_FALSE(base.RunInMainThread());
    EXPECT_EQ(base.CreditsForRating(), 500);
    EXPECT_EQ(base.DaysUntilPrompt(), 1);
    EXPECT_EQ(base.LaunchesUntilPrompt(), 2);
    // This step also prepares the next one: the base component's configuration leaves a record, so
    // the rater's "160" is no longer the player's first setting and may prompt.
    base.onInitialServerUpdate();
    EXPECT_EQ(Handled(), Decimal(UpdatePrompt::Hash(""))) << "the empty configuration, handled";
    EXPECT_FALSE(Shown());

    NewerVersionRater rater("Brevanto", "App");
    rater.onServerUpdate();
    EXPECT_EQ(UpdatePrompt::versionCode(), "160");
    EXPECT_TRUE(Shown());
}

TEST_F(UpdatePromptTest, TheDebugResetMarksTheRunningVersionHandled) {
    // Afterwards a setting of "157" counts as already handled, while a higher one still differs
    // from the record.
    UpdatePrompt::DebugResetPlayerStatsVersion();
    EXPECT_EQ(Handled(), Decimal(UpdatePrompt::Hash("157")));
}

}  // namespace
}  // namespace zentorra
