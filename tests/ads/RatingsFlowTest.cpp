/*
 * Checks when the rating prompt may appear and what each answer in its window leaves behind. The
 * inputs are shared state: the player's level, reachability, the clock and three stored keys,
 * which the tests set directly or change by using the window. The fixture builds a scored app with
 * a store address and feature gating, Open brings up the window, and DaysPass moves the clock past
 * the waiting time. Later calls to CanShowRatingPrompt then show what the window stored.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ads/AdsTestSupport.h"
#include "ads/RatingsFlow.h"
#include "app/config/ApplicationConfig.h"
#include "engine/net/Reachability.h"
#include "platform/UrlOpener.h"
#include "progression/features/FeatureLocker.h"
#include "ui/WindowTestSupport.h"

namespace zentorra {
namespace {

class RatingsFlowTest : public testing::WindowFixture {
protected:
    RatingsFlowTest() : app_(testing::BuildScoredApp()) {
        auto config = std::make_shared<ApplicationConfig>();
        config->Free_Android = std::make_shared<AndroidConfig>();
        config->Free_Android->marketUrl = "https://play.example.com/brevanto";
        app_.appConfig = config;
        AddFeatureLocker(engine::GameObject::Create("FeatureLocker"),
                         "data/features/GameLobby.json");
        RegisterRatingsFlowWindow();
        App::Player()->level = 10;
        world.StepFrames(2);
    }
    RatingsFlow& Open() {
        RatingsFlow* flow = ConnectionlessPopupManager::EnableWindow<RatingsFlow>(128);
        world.StepFrames(3);
        return *flow;
    }
    void DaysPass(int days) { clock().Advance(std::chrono::hours(24 * days)); }

    // Members are initialised in declaration order, so reachability and the recording opener are
    // in place before BuildScoredApp runs for app_.
    engine::net::ScopedReachability online_{true};
    platform::UrlOpener::Scoped opener_{std::make_unique<platform::RecordingUrlOpener>()};
    App& app_;
};

struct ConditionCase {
    const char* name;
    bool online;
    int level;
    int hasRated;
    int canceled;
    const char* lastPrompted;
    bool rating;
};

// Each refused row departs from the first, accepted row in one input, so a refusal has one cause.
// The two dated rows are one second apart and pin the limit: 17:07:09Z is still too recent and
// 17:07:08Z is old enough.
TEST_F(RatingsFlowTest, TheRatingPromptShowsOnlyWhenEveryConditionHolds) {
    const ConditionCase cases[] = {
        {"first time", true, 10, 0, 0, "", true},
        {"offline", false, 10, 0, 0, "", false},
        {"below the feature level", true, 5, 0, 0, "", false},
        {"rated", true, 10, 1, 0, "", false},
        {"cancelled twice", true, 10, 0, 2, "", true},
        {"cancelled three times", true, 10, 0, 3, "", false},
        {"prompted three days ago", true, 10, 0, 0, "2024-03-11T17:07:09Z", false},
        {"prompted a little more than three days ago", true, 10, 0, 0, "2024-03-11T17:07:08Z",
         true},
        {"an unreadable date counts as never", true, 10, 0, 0, "yesterday-ish", true},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::net::ScopedReachability reach(c.online);
        App::Player()->level = c.level;
        // All three keys are written for each row, since a value left by the row before, such as
        // hasRated 1, would decide the next one.
        prefs().SetInt(RatingsFlow::kHasRatedKey, c.hasRated);
        prefs().SetInt(RatingsFlow::kRatingCanceledKey, c.canceled);
        prefs().SetString(RatingsFlow::kRatingPromptedKey, c.lastPrompted);
        EXPECT_EQ(RatingsFlow::CanShowRatingPrompt(), c.rating);
    }
    EXPECT_FALSE(RatingsFlow::CanShowInviterPrompt()) << "no contacts on a device";
    EXPECT_FALSE(RatingsFlow::CanShowPlusOnePrompt());
}

// Opening the window is what starts the wait, so the prompt is refused straight afterwards. Each
// round then lets 4 days pass, opens and cancels; after the third cancel the count is 3 and
// another 4 days no longer help.
TEST_F(RatingsFlowTest, AShownPromptWaitsMoreThanThreeDaysAndThreeCancelsEndIt) {
    RatingsFlow& flow = Open();
    EXPECT_TRUE(flow.AreYouEnjoyingWindow->ActiveSelf());
    EXPECT_EQ(prefs().GetInt(RatingsFlow::kLastLevelKey), 10);
    EXPECT_FALSE(RatingsFlow::CanShowRatingPrompt());
    for (int cancel = 0; cancel < 3; ++cancel) {
        DaysPass(4);
        ASSERT_TRUE(RatingsFlow::CanShowRatingPrompt()) << cancel;
        Open().cancel();
    }
    DaysPass(4);
    EXPECT_FALSE(RatingsFlow::CanShowRatingPrompt());
    EXPECT_EQ(prefs().GetInt(RatingsFlow::kRatingCanceledKey), 3);
}

TEST_F(RatingsFlowTest, RatingOpensTheStorePageAndEndsTheFlow) {
    Open().openStore();
    EXPECT_EQ(platform::UrlOpener::Current().Opened().back(), "https://play.example.com/brevanto");
    // Ten days are well past the three-day wait, so the refusal must come from the rating itself.
    DaysPass(10);
    EXPECT_FALSE(RatingsFlow::CanShowRatingPrompt());
}

TEST_F(RatingsFlowTest, TheThankYouIsPaidOncePerFeedbackAndSaved) {
    testing::StatsListener& stats = world.Spawn<testing::StatsListener>("Stats");
    RatingsFlow& flow = Open();
    const engine::Decimal before = App::Player()->credits();
    flow.submittedFeedback();
    EXPECT_TRUE(flow.ImprovementReceipt->ActiveSelf());
    EXPECT_EQ(flow.ReceiptAmount->text(), "200");
    flow.collectedReceipt();
    // The second call must pay nothing: the balance rises by 200, not 400, and the stats listener
    // hears one post.
    flow.collectedReceipt();
    EXPECT_EQ(App::Player()->credits() - before, engine::Decimal(200));
    EXPECT_FALSE(prefs().HasPendingWrites()) << "saved with the credits";
    EXPECT_EQ(stats.posts, 1);
    EXPECT_FALSE(flow.gameObject().ActiveSelf());
}

TEST_F(RatingsFlowTest, AScreenshotShowsTheFirstPageOfTheRatingFlow) {
    Open();
    ASSERT_TRUE(testing::Screenshot(world, "ratings-enjoying.png"));
    const std::vector<std::string> texts = testing::DrawnTexts();
    for (const char* shown : {"Are you enjoying the game?", "Yes", "Not really"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    }
    // The rating question belongs to another page, so drawing it here would mean that two pages
    // are active together.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Would you rate us?"), texts.end());
}

}  // namespace
}  // namespace zentorra
