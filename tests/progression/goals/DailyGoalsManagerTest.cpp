/*
 * Follows a daily goal set from the draw to the payment: one goal for each tier, progress through
 * events, expiry by the clock, the reward, and the stored record that a restart reads. Events
 * enter through static calls or fixture helpers and land on the manager that exists at that
 * moment. The manager keeps the goals in memory and their record in the preferences, so a test can
 * look at either. The clock is moved by hand, and a scripted helper logs the windows and payments
 * asked of it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/CompanyDevices.h"
#include "app/tracking/PurchaseRecords.h"
#include "progression/goals/GoalsTestSupport.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;
using std::chrono::hours;
using std::chrono::seconds;

class DailyGoalsManagerTest : public GoalsFixture {};

TEST_F(DailyGoalsManagerTest, DrawsOneGoalPerTierAndWritesThemTierOneFirst) {
    DailyGoalsManager& manager = Start(ThreeGoals());
    ASSERT_TRUE(manager.isInitialized());
    EXPECT_EQ(manager.getCurrentGoalInfo(0)->identifier, "win_hands");
    EXPECT_EQ(manager.getCurrentGoalInfo(1)->identifier, "big_score");
    EXPECT_EQ(manager.getCurrentGoalInfo(2)->identifier, "purchase");
    // Indices start at 0 for tier 1, so 3 lies past the last tier and gives null.
    EXPECT_EQ(manager.getCurrentGoalInfo(3), nullptr);
    EXPECT_EQ(manager.TotalReward(), Decimal(350));
    const auto record = engine::Json::Parse(Record());
    ASSERT_TRUE(record.has_value());
    const auto* goals = record->Find("dg_currentgoals")->AsArray();
    ASSERT_EQ(goals->size(), 3U);
    EXPECT_EQ((*goals)[0].Find("goal_id")->AsString(), "win_hands");
    // The time is stored as month, day and year with a twelve-hour clock and no zone.
    // DailyGoalsRecordTest searches the record for this exact text.
    EXPECT_EQ(record->Find("dg_timecreated")->AsString(), "3/14/2024 5:07:09 PM");
    EXPECT_EQ(record->Find("dg_rewardcollected")->AsBool(), false);
}

TEST_F(DailyGoalsManagerTest, EventsCountByTheirType) {
    struct Case {
        const char* name;
        std::function<void()> events;
        int tier;
        bool completed;
        int progress;
    };
    // The hands goal adds up amounts until it reaches 3, and an event with no item or another item
    // adds nothing even with an amount of 5. The score goal has to be met by one event: three
    // scores of 1 leave it open, a single 3 completes it. The purchase goal also looks at one
    // price, where 0.99 is too little and 1.99 is enough. Those two keep a progress of 0 even when
    // completed.
    const std::vector<Case> cases = {
        {"collect below",
         [] {
             Hand();
             Hand();
         },
         0, false, 2},
        {"collect at",
         [] {
             Hand();
             Hand();
             Hand();
         },
         0, true, 3},
        {"collect without item", [] { DailyGoalsManager::sendEvent(GoalType::Collect, 0, 5); }, 0,
         false, 0},
        {"collect other item",
         [] { DailyGoalsManager::sendEvent(GoalType::Collect, GoalItem::Score, 5); }, 0, false, 0},
        {"get in small steps",
         [] {
             Score(1);
             Score(1);
             Score(1);
         },
         1, false, 0},
        {"get below", [] { Score(2); }, 1, false, 0},
        {"get at", [] { Score(3); }, 1, true, 0},
        {"purchase 0.99", [] { Purchase("0.99"); }, 2, false, 0},
        {"purchase 1.99", [] { Purchase("1.99"); }, 2, true, 0},
    };
    DailyGoalsManager& manager = Start(ThreeGoals());
    for (const auto& c : cases) {
        // A new draw clears what the row before left behind. The goal is looked up after it, so no
        // pointer is carried across a redraw.
        manager.QAHACKResetRandomDailyGoals();
        c.events();
        GoalInfo* goal = manager.getCurrentGoalInfo(c.tier);
        EXPECT_EQ(goal->completed, c.completed) << c.name;
        EXPECT_EQ(goal->currentValue, Decimal(c.progress)) << c.name;
    }
}

TEST_F(DailyGoalsManagerTest, ParametersMatchByTheProductsComparison) {
    DailyGoalsManager& manager = Start(
        {Row("hands_level", GoalType::Collect, 1, GoalItem::Hand, "2", 50, {"level", "colour"}),
         Row("t2", GoalType::Play, 2, GoalItem::Tournament, "1"),
         Row("t3", GoalType::Use, 3, 4, "1")});
    GoalInfo& goal = *manager.getCurrentGoalInfo(0);
    // The definition lists just the keys, while the goal holds actual values. The level is pinned
    // down here because the cases below lie right around 5.
    EXPECT_EQ(goal.parameters()->Find("level")->AsInt64(), 5);

    struct Case {
        const char* name;
        std::string json;  // the event's parameters; empty for none
        bool counts;
    };
    // The event has to carry the keys the goal holds, with values of the same kind. A number
    // matches from the goal's value upward, so 5 and 6 count and 4 does not, while text has to be
    // equal. Level 9 without a colour fails, and so does "5" given as text.
    const std::vector<Case> cases = {
        {"none", "", false},
        {"missing key", R"({"level":9})", false},
        {"just below", R"({"level":4,"colour":"red"})", false},
        {"wrong kind", R"({"level":"5","colour":"red"})", false},
        {"other text", R"({"level":5,"colour":"blue"})", false},
        {"at", R"({"level":5,"colour":"red"})", true},
        {"above", R"({"level":6,"colour":"red"})", true},
    };
    for (const auto& c : cases) {
        // Progress is cleared by hand and not by a redraw, so the same goal with the same
        // parameters serves all the rows.
        goal.currentValue = Decimal();
        goal.completed = false;
        // The parsed value needs a name because sendEvent receives a pointer into it, which has to
        // stay valid for the whole call. An event without parameters passes null.
        const auto parsed = c.json.empty() ? std::nullopt : engine::Json::Parse(c.json);
        DailyGoalsManager::sendEvent(GoalType::Collect, GoalItem::Hand, 1, {}, true,
                                     parsed ? parsed->AsObject() : nullptr);
        EXPECT_EQ(goal.currentValue, Decimal(c.counts ? 1 : 0)) << c.name;
    }
}

TEST_F(DailyGoalsManagerTest, ActionGoalsCompleteByName) {
    DailyGoalsManager& manager = Start({Row("t1", GoalType::Collect, 1, GoalItem::Hand, "1"),
                                        Row("goal_subscribe", GoalType::Action, 2, 0, "1"),
                                        Row("t3", GoalType::Use, 3, 4, "1")});
    // Item and amount are 0 in all three calls, so the name alone can complete the goal.
    DailyGoalsManager::sendEvent(GoalType::Action, 0, 0, "", true);
    DailyGoalsManager::sendEvent(GoalType::Action, 0, 0, "goal_other", true);
    EXPECT_FALSE(manager.getCurrentGoalInfo(1)->completed);
    DailyGoalsManager::sendEvent(GoalType::Action, 0, 0, "goal_subscribe", true);
    EXPECT_TRUE(manager.getCurrentGoalInfo(1)->completed);
    // The two events that matched nothing did not ask for the window; the single entry comes from
    // the completion.
    EXPECT_EQ(script.calls, std::vector<std::string>{"window"});
}

TEST_F(DailyGoalsManagerTest, QuietCompletionIsPendingUntilTheWindowRefreshes) {
    DailyGoalsManager& manager = Start(ThreeGoals());
    PurchaseModel purchase;
    purchase.SalePrice = 1.99;
    // The false makes the completion quiet: the goal is done at once but no window is asked for.
    // PendingShowCompleted remembers it until the refresh.
    DailyGoalsManager::ProcessPurchase(purchase, false);
    EXPECT_TRUE(manager.getCurrentGoalInfo(2)->completed);
    EXPECT_TRUE(manager.PendingShowCompleted());
    EXPECT_TRUE(script.calls.empty());
    manager.RefreshDailyGoals();
    EXPECT_FALSE(manager.PendingShowCompleted());
}

TEST_F(DailyGoalsManagerTest, NothingRunsWhileGoalsAreUnavailable) {
    script.available = false;
    DailyGoalsManager& manager = Start(ThreeGoals());
    Hand();
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_TRUE(Record().empty());
    script.available = true;
    // The first event after goals become available does two things in order: it sets up the goals
    // and then counts on them. That is why the progress is 1 and not 0.
    Hand();
    ASSERT_TRUE(manager.isInitialized());
    EXPECT_EQ(manager.getCurrentGoalInfo(0)->currentValue, Decimal(1));
}

TEST_F(DailyGoalsManagerTest, EventsBeforeTheManagerExistAreDropped) {
    // An event may arrive with no manager in place. It is neither kept for later nor a reason to
    // create one.
    Hand();
    EXPECT_EQ(DailyGoalsManager::Existing(), nullptr);
}

TEST_F(DailyGoalsManagerTest, SetIsCurrentAtItsLastSecondAndReplacedOneSecondLater) {
    DailyGoalsManager& manager = Start(ThreeGoals());
    const auto created = manager.TimeCreated();
    // 86400 seconds are exactly one day, and at that moment the set still counts. One second later
    // the event first replaces the set and then counts on the new one, so the progress is 1 again
    // and not 2.
    clock().Advance(seconds{86400});
    Hand();
    EXPECT_EQ(manager.TimeCreated(), created);
    EXPECT_EQ(manager.getCurrentGoalInfo(0)->currentValue, Decimal(1));
    clock().Advance(seconds{1});
    Hand();
    EXPECT_EQ(manager.TimeCreated(), created + seconds{86401});
    EXPECT_EQ(manager.getCurrentGoalInfo(0)->currentValue, Decimal(1));
}

TEST_F(DailyGoalsManagerTest, RewardIsPaidOnceWhenAllThreeAreDone) {
    DailyGoalsManager& manager = Start(ThreeGoals());
    const Decimal before = player().credits();
    Hand();
    Hand();
    Hand();
    Score(3);
    // Two of three goals are done, so the call refuses and leaves the credits alone.
    EXPECT_FALSE(manager.collectReward());
    EXPECT_EQ(player().credits(), before);
    Purchase("1");
    EXPECT_EQ(manager.completedGoals(), 3);
    EXPECT_TRUE(manager.collectReward());
    EXPECT_FALSE(manager.collectReward());
    EXPECT_EQ(player().credits(), before + Decimal(350));
    EXPECT_EQ(script.calls.back(), "pay 350");
    // The collected state has been written out by now. Left pending, it could be lost in a crash,
    // and the restored set would look unpaid and pay again.
    EXPECT_FALSE(prefs().HasPendingWrites());
}

TEST_F(DailyGoalsManagerTest, ClockBackAfterACollectKeepsTheSetAndPaysNothing) {
    DailyGoalsManager& manager = Start(ThreeGoals());
    CompleteThreeGoals();
    ASSERT_TRUE(manager.collectReward());
    const Decimal paid = player().credits();
    const auto created = manager.TimeCreated();
    // The set now seems to have been made an hour in the future. That is within a day, so it is
    // kept together with its collected mark, and the time left becomes 24 + 1 = 25 hours.
    clock().Advance(-hours{1});
    manager.RefreshDailyGoals();
    Hand();
    EXPECT_EQ(manager.TimeCreated(), created);
    EXPECT_TRUE(manager.RewardCollected());
    EXPECT_FALSE(manager.collectReward());
    EXPECT_EQ(player().credits(), paid);
    EXPECT_EQ(GoalsCountdownText(manager.remainTime()), "25:00:00");
}

TEST_F(DailyGoalsManagerTest, ClockForwardADayGivesANewSetWithoutTheOldReward) {
    DailyGoalsManager& manager = Start(ThreeGoals());
    CompleteThreeGoals();
    ASSERT_TRUE(manager.collectReward());
    const Decimal paid = player().credits();
    // One second past the life of a set. The collected mark goes away with the old set, but so do
    // its completed goals, so the new one cannot be collected yet.
    clock().Advance(hours{24} + seconds{1});
    manager.RefreshDailyGoals();
    EXPECT_FALSE(manager.RewardCollected());
    EXPECT_EQ(manager.completedGoals(), 0);
    EXPECT_FALSE(manager.collectReward());
    EXPECT_EQ(player().credits(), paid);
}

TEST_F(DailyGoalsManagerTest, CreationTimeFarAheadCountsAsExpired) {
    DailyGoalsManager& manager = Start(ThreeGoals());
    CompleteThreeGoals();
    ASSERT_TRUE(manager.collectReward());
    // The creation time now lies a day and a second ahead of the clock. Beyond a day the set is
    // replaced in this direction too; otherwise a clock that was once far ahead would hold the
    // player on an old set until that time came round again.
    clock().Advance(-(hours{24} + seconds{1}));
    manager.RefreshDailyGoals();
    EXPECT_FALSE(manager.RewardCollected());
    EXPECT_EQ(manager.TimeCreated(), clock().UtcNow());
}

TEST_F(DailyGoalsManagerTest, CountdownShowsWholeHoursAndStopsAtZero) {
    struct Case {
        engine::Ticks left;
        const char* text;
    };
    // Hours are not turned into days and have no leading zero: 5 hours and 189 seconds give
    // 5:03:09. Fractions of a second are cut off, so 999 ms shows as zero, and negative time stops
    // at zero as well.
    const std::vector<Case> cases = {
        {hours{24}, "24:00:00"},   {hours{5} + seconds{189}, "5:03:09"},
        {seconds{59}, "0:00:59"},  {seconds{0}, "0:00:00"},
        {-seconds{30}, "0:00:00"}, {std::chrono::milliseconds{999}, "0:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(GoalsCountdownText(c.left), c.text);
    DailyGoalsManager& manager = Start(ThreeGoals());
    EXPECT_EQ(GoalsCountdownText(manager.remainTime()), "24:00:00");
}

TEST_F(DailyGoalsManagerTest, UnavailableTiersFallBackToTheirFirstDefinition) {
    auto rows = ThreeGoals();
    rows[0].levelReq = 50;
    // The new row goes in right behind win_hands, so rows[1] below is this one. Tier 1 then has
    // two definitions, both asking for level 50, and the first in list order is used with
    // isAvailable false instead of leaving the tier empty.
    rows.insert(rows.begin() + 1, Row("second", GoalType::Collect, 1, GoalItem::Hand, "1"));
    rows[1].levelReq = 50;
    DailyGoalsManager& manager = Start(rows);
    EXPECT_EQ(manager.getCurrentGoalInfo(0)->identifier, "win_hands");
    EXPECT_FALSE(manager.getCurrentGoalInfo(0)->isAvailable);
}

TEST_F(DailyGoalsManagerTest, TierWithoutDefinitionsIsLeftOutOfTheRecord) {
    // Just tier 1 is defined. The other tiers give null, counting completed goals has to step over
    // them, and the record gets one entry with no placeholders.
    DailyGoalsManager& manager = Start({Row("only", GoalType::Collect, 1, GoalItem::Hand, "1")});
    EXPECT_EQ(manager.getCurrentGoalInfo(1), nullptr);
    EXPECT_EQ(manager.completedGoals(), 0);
    EXPECT_EQ(engine::Json::Parse(Record())->Find("dg_currentgoals")->AsArray()->size(), 1U);
}

TEST_F(DailyGoalsManagerTest, DebugRedrawStepsThroughTheAvailableGoals) {
    auto rows = ThreeGoals();
    rows.push_back(Row("second", GoalType::Collect, 1, GoalItem::Hand, "1"));
    DailyGoalsManager& manager = Start(rows);
    // Unlike the random reset, this one walks the tier's goals in list order. The first call gives
    // win_hands and the next one moves on to the row added last.
    manager.QAHACKResetDailyGoals();
    EXPECT_EQ(manager.getCurrentGoalInfo(0)->identifier, "win_hands");
    manager.QAHACKResetDailyGoals();
    EXPECT_EQ(manager.getCurrentGoalInfo(0)->identifier, "second");
    manager.QAHACKCompleteAllGoals();
    EXPECT_EQ(manager.completedGoals(), 3);
}

// Starts a second manager over the store the first one wrote, as a restart does.
class DailyGoalsRecordTest : public GoalsFixture {
protected:
    // Replaces the stored text before the new manager exists, because the manager reads the store
    // while it is being set up.
    DailyGoalsManager& Restart(std::string record) {
        prefs().SetString(DailyGoalsManager::dg_dailyGoals_data_key, record);
        return Fresh();
    }
    DailyGoalsManager& Fresh() {
        // The new manager is built before the assignment destroys the previous one, so for a
        // moment both exist, next to the one from Start.
        fresh_ = std::make_unique<DailyGoalsManager>();
        // The goal set refers to its manager, so the manager has to exist first. It then takes
        // ownership of the set and the helper.
        fresh_->InitDailyGoals(std::make_unique<ListedGoalSet>(*fresh_, ThreeGoals()),
                               std::make_unique<ScriptedGoalHelper>(script));
        return *fresh_;
    }
    std::unique_ptr<DailyGoalsManager> fresh_;
};

TEST_F(DailyGoalsRecordTest, ProgressSurvivesARestart) {
    DailyGoalsManager& first = Start(ThreeGoals());
    Hand();
    Hand();
    Score(3);
    const std::string written = Record();
    DailyGoalsManager& second = Fresh();
    EXPECT_EQ(second.getCurrentGoalInfo(0)->currentValue, Decimal(2));
    EXPECT_TRUE(second.getCurrentGoalInfo(1)->completed);
    EXPECT_EQ(second.TimeCreated(), first.TimeCreated());
    // Loading leaves the stored text exactly as it was, so a restart alters neither the progress
    // nor the creation time.
    EXPECT_EQ(Record(), written);
}

TEST_F(DailyGoalsRecordTest, DamagedRecordsGiveANewSetAndNoPayment) {
    Start(ThreeGoals());
    // All goals are completed first, so that a record accepted by mistake would show: its goals
    // would count as completed and its reward could be collected.
    CompleteThreeGoals();
    const std::string good = Record();
    // Damages one spot of the good record, the first match. The text has to be found, because an
    // unchanged record would be accepted and the case would prove nothing.
    auto replace = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Some of these are no usable goal record at all, the others are the good one with a single
    // change. One bad field is enough to discard the whole set. Decimals are stored as text, so a
    // plain number 3 is refused just like "3x", and one null among valid goals spoils the record
    // too.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{not json"},
        {"an array", "[1,2,3]"},
        {"goals not an array", R"({"dg_currentgoals":{},"dg_timecreated":"3/14/2024 5:07:09 PM"})"},
        {"flag of the wrong kind",
         replace(R"("dg_rewardcollected":false)", R"("dg_rewardcollected":"no")")},
        {"decimal that does not parse",
         replace(R"("goal_goalvalue":"3")", R"("goal_goalvalue":"3x")")},
        {"decimal as a number", replace(R"("goal_goalvalue":"3")", R"("goal_goalvalue":3)")},
        {"unknown id", replace(R"("goal_id":"win_hands")", R"("goal_id":"win_lots")")},
        {"completed as text", replace(R"("goal_completed":true)", R"("goal_completed":"true")")},
        {"no creation time", replace(R"("dg_timecreated")", R"("dg_timemade")")},
        {"unreadable creation time", replace(R"(3/14/2024)", R"(13/44/2024)")},
        {"a null goal", replace(R"({"goal_id":"purchase")", R"(null,{"goal_id":"purchase")")},
        {"no goals", R"({"dg_currentgoals":[],"dg_timecreated":"3/14/2024 5:07:09 PM"})"},
    };
    for (const auto& [name, record] : cases) {
        DailyGoalsManager& manager = Restart(record);
        EXPECT_TRUE(manager.isInitialized()) << name;
        EXPECT_EQ(manager.completedGoals(), 0) << name;
        EXPECT_FALSE(manager.collectReward()) << name;
        // The damaged text has been overwritten during setup, so the next start reads the newly
        // drawn set.
        EXPECT_NE(Record(), record) << name;
    }
}

TEST_F(DailyGoalsRecordTest, StoredCreationTimeIsReadLeniently) {
    Start(ThreeGoals());
    Hand();
    std::string text = Record();
    const std::string general = "3/14/2024 5:07:09 PM";
    // The same time of day in ISO form, which the manager does not write itself. The progress of 1
    // shows that the record was accepted, since a refused one would give a set at 0.
    text.replace(text.find(general), general.size(), "2024-03-14T17:07:09Z");
    DailyGoalsManager& manager = Restart(text);
    EXPECT_EQ(manager.getCurrentGoalInfo(0)->currentValue, Decimal(1));
}

}  // namespace
}  // namespace zentorra::testing

namespace zentorra::testing {
namespace {

TEST_F(DailyGoalsManagerTest, ForceTestRowsTakeTheirTierOnlyOnARegisteredDevice) {
    auto rows = ThreeGoals();
    rows.push_back(Row("forced", GoalType::Collect, 1, GoalItem::Hand, "1"));
    rows.back().forceTest = true;
    // With a weight of 0 the row is not picked by the ordinary draw, so it can win its tier
    // through forceTest alone.
    rows.back().weight = 0;
    CompanyDevices& devices = *CompanyDevices::Instance();
#if BREVANTO_DEBUG_TOOLS
    // Registers the device in builds with debug tools. The expectation below asks CompanyDevice()
    // itself, so the test fits both kinds of build.
    devices.deviceIds = {{"abc123", "test device"}};
    ASSERT_TRUE(devices.CompanyDevice());
#endif
    DailyGoalsManager& manager = Start(rows);
    // The draw is random, so one matching result could be luck; twenty in a row are a fair sign
    // that the rule decides.
    for (int i = 0; i < 20; ++i) {
        manager.QAHACKResetRandomDailyGoals();
        EXPECT_EQ(manager.getCurrentGoalInfo(0)->identifier,
                  devices.CompanyDevice() ? "forced" : "win_hands");
    }
}

}  // namespace
}  // namespace zentorra::testing
