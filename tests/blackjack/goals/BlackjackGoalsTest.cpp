/*
 * Runs the blackjack goal set and its helper inside the daily goals manager. Table events enter
 * through blackjack::Services().sendGoalEvent, which reaches the manager once
 * ConnectBlackjackGoalEvents has run, and move the current goals forward. Button presses enter
 * through DispatchAction and end in a plugin or in an action that the fixture records in `opened`.
 * Goals are drawn at random, so tests either collect many draws or redraw until the wanted goal
 * comes up. Plugins and table services are shared state, which the fixture sets up and puts back
 * around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/config/ApplicationConfig.h"
#include "appui/screens/LocalizedText.h"
#include "blackjack/goals/BlackjackGoals.h"
#include "blackjack/table/TableServices.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/random/Random.h"
#include "platform/FacebookPlugin.h"
#include "platform/IntentPlugin.h"
#include "progression/features/FeatureLocker.h"
#include "progression/goals/GoalsTestSupport.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;
using engine::Json;

class BlackjackGoalsTest : public GoalsFixture {
protected:
    BlackjackGoalsTest() {
        // A fixed seed makes whatever draws from the engine's generator repeat from run to run, so
        // a failing draw can be reproduced.
        engine::Random::InitState(7);
        auto intent = std::make_unique<platform::DesktopIntentPlugin>();
        // The raw pointer is taken before the move, as Install receives the ownership. It stays
        // usable until the destructor installs the previous plugin again.
        intent_ = intent.get();
        previousIntent_ = platform::IntentPlugin::Install(std::move(intent));
        auto facebook = std::make_unique<platform::DesktopFacebookPlugin>();
        facebook_ = facebook.get();
        previousFacebook_ = platform::FacebookPlugin::Install(std::move(facebook));
        // Goals do not start in a scene without a FeatureLocker, so nearly all the tests here
        // depend on this object.
        engine::GameObject::Create("Locker").AddComponent<FeatureLocker>();
        blackjack::ResetServices();
    }
    ~BlackjackGoalsTest() override {
        // Install returns the plugin it replaces. That result is dropped here, which destroys the
        // desktop plugin, so intent_ and facebook_ must not be used after these two calls.
        platform::IntentPlugin::Install(std::move(previousIntent_));
        platform::FacebookPlugin::Install(std::move(previousFacebook_));
        blackjack::ResetServices();
    }

    // The actions write to this fixture's `opened`, so a helper built from them must not run an
    // action after the fixture is gone.
    BlackjackDailyGoalHelper::Actions Recording() {
        BlackjackDailyGoalHelper::Actions actions;
        actions.openStore = [this] { opened.push_back("store"); };
        actions.openEmailWindow = [this] { opened.push_back("email"); };
        actions.openGoalsWindow = [this] { opened.push_back("goals"); };
        return actions;
    }

    // Works on the shared manager instance. The level and the locker decide whether the goals
    // start, so a test that depends on them sets them before this call.
    DailyGoalsManager& StartBlackjack() {
        DailyGoalsManager& manager = *DailyGoalsManager::Instance();
        manager.InitDailyGoals(std::make_unique<BlackjackGoalSet>(manager),
                               std::make_unique<BlackjackDailyGoalHelper>(Recording()));
        ConnectBlackjackGoalEvents();
        return manager;
    }

    // The ids a tier draws over many new sets.
    std::set<std::string> TierDraws(DailyGoalsManager& manager, int tier, int draws = 300) {
        // Keeps distinct ids only. Callers compare the result with an exact set, so `draws` must
        // be high enough for the rarest goal of the tier to turn up.
        std::set<std::string> ids;
        for (int i = 0; i < draws; ++i) {
            manager.QAHACKResetRandomDailyGoals();
            ids.insert(manager.getCurrentGoalInfo(tier)->identifier);
        }
        return ids;
    }

    // Redraws until `id` is the current goal of its tier (and `also` of tier 0 when given).
    GoalInfo& Force(DailyGoalsManager& manager, int tier, const std::string& id,
                    const std::string& also = {}) {
        // One redraw replaces the goals of all tiers together, so `id` and `also` have to come up
        // in the same draw. The bound keeps a goal that is unavailable to this player from looping
        // forever.
        for (int i = 0; i < 3000; ++i) {
            manager.QAHACKResetRandomDailyGoals();
            if (manager.getCurrentGoalInfo(tier)->identifier == id &&
                (also.empty() || manager.getCurrentGoalInfo(0)->identifier == also)) {
                return *manager.getCurrentGoalInfo(tier);
            }
        }
        // Does not end the test: the caller still gets a valid reference, though to another goal,
        // and its later checks may fail as well.
        ADD_FAILURE() << id << " never drawn";
        return *manager.getCurrentGoalInfo(tier);
    }

    platform::DesktopIntentPlugin* intent_ = nullptr;
    platform::DesktopFacebookPlugin* facebook_ = nullptr;
    std::vector<std::string> opened;

private:
    // Held for the destructor, which installs them again.
    std::unique_ptr<platform::IntentPlugin> previousIntent_;
    std::unique_ptr<platform::FacebookPlugin> previousFacebook_;
};

TEST_F(BlackjackGoalsTest, GoalsWaitForTheDailyGoalsLevel) {
    player().level = 6;
    DailyGoalsManager& manager = StartBlackjack();
    // The same event is sent at level 6 and at level 7. The second one starts the goals without
    // another InitDailyGoals, so the manager tries again when an event arrives.
    blackjack::Services().sendGoalEvent({"Collect", "Hand", "win_adove", 100});
    EXPECT_FALSE(manager.isInitialized());
    player().level = 7;
    blackjack::Services().sendGoalEvent({"Collect", "Hand", "win_adove", 100});
    ASSERT_TRUE(manager.isInitialized());
}

TEST_F(BlackjackGoalsTest, NoLockerInTheSceneKeepsGoalsOff) {
    engine::Destroy(*engine::FindObjectOfType<FeatureLocker>());
    // Destruction is given a frame to take effect before the goals look for the locker. Level 50
    // rules out the level as the reason they stay off.
    world.StepFrames(1);
    player().level = 50;
    EXPECT_FALSE(StartBlackjack().isInitialized());
}

// Each row changes what the player qualifies for. A purchase removes the e-mail, tweet and
// Facebook goals, a known e-mail address removes the subscription, a missing Twitter app removes
// the tweet, and level 7 is too low for tournaments.
TEST_F(BlackjackGoalsTest, EachPlayerKindDrawsItsTierTwoGoals) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::string email;
        float purchases;
        bool twitter;
        std::string task;
        std::set<std::string> tierTwo;
    };
    const std::vector<Case> cases = {
        {"new payer-free player",
         10,
         "",
         0,
         true,
         "task_login",
         {"goal_play_tournaments", "goal_place_x_sidebets", "goal_win_x_sidebets",
          "goal_subscribe_by_email", "goal_post_tweet", "goal_facebook_action"}},
        {"paid once",
         10,
         "",
         4.99F,
         true,
         "task_login",
         {"goal_play_tournaments", "goal_place_x_sidebets", "goal_win_x_sidebets"}},
        {"e-mail given, no twitter",
         10,
         "a@b.c",
         0,
         false,
         "task_none",
         {"goal_play_tournaments", "goal_place_x_sidebets", "goal_win_x_sidebets",
          "goal_facebook_action"}},
        {"low level, invite task",
         7,
         "a@b.c",
         0,
         false,
         "task_invite",
         {"goal_place_x_sidebets", "goal_win_x_sidebets", "goal_facebook_action"}},
        {"payer at level 7",
         7,
         "a@b.c",
         9.99F,
         false,
         "task_invite",
         {"goal_place_x_sidebets", "goal_win_x_sidebets"}},
    };
    // Started once for all the rows: the player changes underneath it, so availability has to be
    // worked out at each redraw rather than at the start.
    DailyGoalsManager& manager = StartBlackjack();
    for (const auto& c : cases) {
        player().level = c.level;
        player().Email(c.email);
        player().TotalPurchase(c.purchases);
        // The plugin lives through all the rows, so Twitter from an earlier row has to be cleared
        // first.
        intent_->installed.clear();
        if (c.twitter) intent_->installed.insert(platform::SocialNetwork::TWITTER);
        facebook_->task = c.task;
        // Tiers count from 0, so index 1 is the second tier. Tier 0 must give the same two goals
        // for each player kind.
        EXPECT_EQ(TierDraws(manager, 1), c.tierTwo) << c.name;
        EXPECT_EQ(TierDraws(manager, 0),
                  (std::set<std::string>{"goal_collect_bonus_credits", "goal_win_x_hands"}))
            << c.name;
    }
}

TEST_F(BlackjackGoalsTest, TierTwoFallsBackToTournamentsWhenNothingIsAvailable) {
    // The goals start before the level drops, because they would not start at level 2. The
    // purchase then takes away the social goals, which leaves the tier empty.
    DailyGoalsManager& manager = StartBlackjack();
    player().level = 2;
    player().TotalPurchase(1);
    // Below level 3 the tier has nothing available: its first row, despite its level 8.
    EXPECT_EQ(TierDraws(manager, 1, 20), std::set<std::string>{"goal_play_tournaments"});
}

TEST_F(BlackjackGoalsTest, ParametersAreDrawnForTheProduct) {
    auto helper = BlackjackDailyGoalHelper(Recording());
    // Set after the helper was built, so the helper has to ask the plugin at the time of the call.
    facebook_->task = "task_invite";
    EXPECT_EQ(helper.getParameter("FacebookAvailableTask").AsString(), "task_invite");
    EXPECT_EQ(helper.getParameter("over_17").AsInt64(), 17);
    EXPECT_TRUE(helper.getParameter("other").IsNull());
    std::set<std::int64_t> thresholds;
    // Sixteen values from 10000 to 25000 fit steps of 1000 with both ends included. If they are
    // equally likely, 500 draws give about 31 of each, so a missing one points to a changed range.
    for (int i = 0; i < 500; ++i) thresholds.insert(*helper.getParameter("win_adove").AsInt64());
    EXPECT_EQ(thresholds.size(), 16U);
    EXPECT_EQ(*thresholds.begin(), 10000);
    EXPECT_EQ(*thresholds.rbegin(), 25000);
}

// A numeric goal is met by an event at or above it: 14999 misses 15000, and 15000 meets it. Text
// counts when it reads as a number, with separators or an exponent, while a boolean or a word
// never matches. The Facebook task needs equal text instead.
TEST_F(BlackjackGoalsTest, NumericParametersCompareAsNumbers) {
    auto helper = BlackjackDailyGoalHelper(Recording());
    struct Case {
        const char* name;
        Json goal;
        Json event;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"win_adove", Json(15000), Json(14999), false},
        {"win_adove", Json(15000), Json(15000), true},
        {"win_adove", Json(15000), Json("15,000"), true},
        {"win_adove", Json(15000), Json("1.5e4"), true},
        {"over_17", Json(17), Json(16), false},
        {"over_17", Json(17), Json(21), true},
        {"over_17", Json(17), Json(true), false},
        {"over_17", Json(17), Json("many"), false},
        {"FacebookAvailableTask", Json("task_login"), Json("task_login"), true},
        {"FacebookAvailableTask", Json("task_login"), Json("task_invite"), false},
    };
    for (auto c : cases)
        EXPECT_EQ(helper.compareParameter(c.name, c.goal, c.event), c.matches) << c.event.Write();
}

TEST_F(BlackjackGoalsTest, TableEventsReachTheGoalsWithTheirThresholds) {
    DailyGoalsManager& manager = StartBlackjack();
    GoalInfo& above = Force(manager, 2, "goal_win_hand_above_x", "goal_win_x_hands");
    // Replaces the randomly drawn threshold, so that 14999 and 15000 fall on either side of it.
    above.parameters()->Set("win_adove", 15000);
    // Fetched after Force, since each redraw may put another goal into tier 0.
    GoalInfo& hands = *manager.getCurrentGoalInfo(0);
    blackjack::Services().sendGoalEvent({"Collect", "Hand", "win_adove", 14999});
    EXPECT_FALSE(above.completed);
    EXPECT_EQ(hands.currentValue, Decimal(1));
    blackjack::Services().sendGoalEvent({"Collect", "Hand", "win_adove", 15000});
    EXPECT_TRUE(above.completed);
    EXPECT_EQ(hands.currentValue, Decimal(2));
    // The goals window opens once, for the completed threshold goal; the two steps of the hand
    // count open nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"goals"});
    EXPECT_TRUE(blackjack::Services().calls.empty());
}

TEST_F(BlackjackGoalsTest, AFinishedTournamentCountsTowardsTheTournamentGoal) {
    // Level 10 makes the tournament goal available in its tier; at level 7 Force would never draw
    // it.
    player().level = 10;
    DailyGoalsManager& manager = StartBlackjack();
    GoalInfo& tournaments = Force(manager, 1, "goal_play_tournaments");
    const Decimal before = tournaments.currentValue;
    blackjack::Services().sendGoalEvent({"Play", "Tournament", "", 1});
    EXPECT_EQ(tournaments.currentValue, before + Decimal(1)) << "played, not collected";
}

TEST_F(BlackjackGoalsTest, StoredFacebookTaskReadsBackIntoTheFirstRow) {
    player().Email("a@b.c");
    DailyGoalsManager& manager = StartBlackjack();
    // Set before Force, because the draw stores the plugin's current task with the goal.
    facebook_->task = "task_invite";
    GoalInfo& goal = Force(manager, 1, "goal_facebook_action");
    EXPECT_EQ(goal.currentReward(), Decimal(250));
    // A separate manager has none of the first one's goals in memory, so what it shows was read
    // back from storage. The weight of 90 tells which row of the goal set the stored goal was
    // matched to.
    DailyGoalsManager second;
    second.InitDailyGoals(std::make_unique<BlackjackGoalSet>(second),
                          std::make_unique<BlackjackDailyGoalHelper>(Recording()));
    GoalInfo& loaded = *second.getCurrentGoalInfo(1);
    EXPECT_EQ(loaded.weight(), 90);
    EXPECT_EQ(loaded.currentReward(), Decimal(250));
    EXPECT_EQ(loaded.parameters()->Find("FacebookAvailableTask")->AsString(), "task_invite");
}

TEST_F(BlackjackGoalsTest, ASocialTaskCompletesItsRowOnlyOnSuccess) {
    player().Email("a@b.c");
    DailyGoalsManager& manager = StartBlackjack();
    GoalInfo& goal = Force(manager, 1, "goal_facebook_action");
    // An answer other than "success", even an unreadable one, leaves the goal open, and the same
    // button can then be tried again.
    for (const char* answer : {"cancel", "failure", "\x01garbage"}) {
        facebook_->answer = answer;
        manager.DispatchAction("goal_facebook_action");
        EXPECT_FALSE(goal.completed) << answer;
    }
    facebook_->answer = "success";
    manager.DispatchAction("goal_facebook_action");
    EXPECT_TRUE(goal.completed);
    EXPECT_EQ(facebook_->calls.back(), "perform task_login");
}

TEST_F(BlackjackGoalsTest, ButtonsLeadWhereTheirGoalSays) {
    // The tweet goal is drawn only when Twitter is installed, so this has to come before Force.
    intent_->installed.insert(platform::SocialNetwork::TWITTER);
    DailyGoalsManager& manager = StartBlackjack();
    GoalInfo& tweet = Force(manager, 1, "goal_post_tweet");
    manager.DispatchAction("goal_post_tweet");
    EXPECT_TRUE(tweet.completed);
    const std::string text = App::Config() != nullptr ? App::Config()->twitterViralText : "";
    EXPECT_EQ(intent_->calls.back(), "share 0 " + text + " -");
    manager.DispatchAction("goal_purchase");
    manager.DispatchAction("goal_subscribe_by_email");
    manager.DispatchAction("goal_unknown");
    // "goals" comes first because the tweet completed its goal. The unknown id adds no entry.
    EXPECT_EQ(opened, (std::vector<std::string>{"goals", "store", "email"}));
}

TEST_F(BlackjackGoalsTest, TaskTextsTakeTheGoalValueOrThreshold) {
    std::map<std::string, std::string> texts = {{"goal_win_x_hands", "Win {} hands"},
                                                {"goal_win_hand_above_x", "Win {} in a hand"},
                                                {"goal_facebook_connect", "Connect"},
                                                {"goal_facebook_invite", "Invite"}};
    // The source holds `texts` by reference and is installed before the goals are drawn, as their
    // descriptions are built from it.
    SetLocalizedTextSource([&texts](const std::string& key, const std::string& fallback) {
        const auto found = texts.find(key);
        return found != texts.end() ? found->second : (fallback.empty() ? key : fallback);
    });
    DailyGoalsManager& manager = StartBlackjack();
    GoalInfo& hands = Force(manager, 0, "goal_win_x_hands");
    EXPECT_EQ(hands.description, "Win " + hands.currentGoalValue().ToString() + " hands");
    GoalInfo& above = Force(manager, 2, "goal_win_hand_above_x");
    // This goal's text shows its threshold parameter, whereas the hand count above shows the goal
    // value.
    const auto threshold = *above.parameters()->Find("win_adove")->AsInt64();
    EXPECT_EQ(above.description, "Win " + std::to_string(threshold) + " in a hand");
    // Must run before `texts` goes out of scope. The checks above do not leave the test on
    // failure, so this line is still reached.
    SetLocalizedTextSource(nullptr);
}

}  // namespace
}  // namespace zentorra::testing
