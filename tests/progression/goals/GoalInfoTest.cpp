/*
 * Pins down how a goal draws its target value and reward, and how its state travels through a JSON
 * entry. Tests build goals from a small definition, call setUp to draw values and reset progress,
 * then read the getters or write and parse an entry. A shared fixture seeds the random generator,
 * so the draws repeat from run to run. Parsing is tested as all or nothing: an entry that is
 * refused must leave the goal as setUp left it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "progression/goals/GoalInfo.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::Json;

// Leaves type, tier and item at the definition's defaults, which DescribesItself relies on when it
// expects Collect, 1 and 0.
GoalInfo MakeGoal(std::string range, std::vector<std::int32_t> rewards = {},
                  std::int32_t reward = 50, std::vector<std::string> parameters = {}) {
    GoalInfo::Definition definition;
    definition.identifier = "goal_test";
    definition.range = std::move(range);
    definition.rewards = std::move(rewards);
    definition.reward = reward;
    definition.parameters = std::move(parameters);
    return GoalInfo(std::move(definition));
}

// Gathers the distinct values over repeated setUp calls on one goal. With six even chances,
// missing a given value in 400 draws has odds of (5/6)^400, about 1 in 10^31, so a missing value
// means it cannot be drawn.
std::set<std::string> DrawnValues(const std::string& range, int draws = 400) {
    std::set<std::string> seen;
    GoalInfo goal = MakeGoal(range);
    for (int i = 0; i < draws; ++i) {
        goal.setUp();
        seen.insert(goal.currentGoalValue().ToString());
    }
    return seen;
}

class GoalInfoTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each one starts from the same seed
    // whatever ran before it.
    GoalInfoTest() { engine::Random::InitState(20240314); }
};

TEST_F(GoalInfoTest, RangesDrawEveryValueOfTheirFormAndNoOther) {
    struct Case {
        std::string range;
        std::set<std::string> values;
    };
    // A comma lists choices and a dash spans an inclusive range, so "10,15" never gives 12 while
    // "5-10" gives both ends. A leading dash is a sign: "-4" is one value, not a range with its
    // start left out.
    const std::vector<Case> cases = {
        {"1", {"1"}},
        {"10,15", {"10", "15"}},
        {"2-3", {"2", "3"}},
        {"5-10", {"5", "6", "7", "8", "9", "10"}},
        {"7-7", {"7"}},
        {"-4", {"-4"}},
        // Malformed ranges are logged and give 1.
        {"", {"1"}},
        {"a-3", {"1"}},
        {"3-", {"1"}},
        {"10,,15", {"1"}},
        {"ten", {"1"}},
        {"2.5-3", {"1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawnValues(c.range), c.values) << c.range;
}

TEST_F(GoalInfoTest, RewardIsTheSingleValueOrOneOfTheList) {
    // Without a list, the single reward is reported as a list of one.
    EXPECT_EQ(MakeGoal("1").rewards(), std::vector<std::int32_t>{50});
    GoalInfo single = MakeGoal("1");
    // The 50 passed here must never be drawn, because a list that isn't empty takes the place of
    // the single reward.
    GoalInfo listed = MakeGoal("1", {100, 200}, 50);
    std::set<std::string> rewards;
    for (int i = 0; i < 200; ++i) {
        single.setUp();
        EXPECT_EQ(single.currentReward(), Decimal(50));
        listed.setUp();
        rewards.insert(listed.currentReward().ToString());
    }
    EXPECT_EQ(rewards, (std::set<std::string>{"100", "200"}));
}

TEST_F(GoalInfoTest, ParameterNamesBecomeEmptyKeysInOrderSkippingEmptyNames) {
    GoalInfo goal = MakeGoal("1", {}, 50, {"over_17", "", "win_adove"});
    ASSERT_TRUE(goal.parameters().has_value());
    EXPECT_EQ(goal.ParameterKeys(), (std::vector<std::string>{"over_17", "win_adove"}));
    // A named parameter exists from the start with a null value, while a goal without names has no
    // parameter object at all.
    EXPECT_TRUE(goal.parameters()->Find("over_17")->IsNull());
    EXPECT_FALSE(MakeGoal("1").parameters().has_value());
}

TEST_F(GoalInfoTest, EntryRoundTripsItsState) {
    GoalInfo goal = MakeGoal("12", {}, 50, {"over_17"});
    goal.setUp();
    goal.currentValue = Decimal(3);
    goal.completed = true;
    goal.parameters()->Set("over_17", 17);
    const Json entry = goal.getSerializableObject();
    // The text is compared whole, so key order matters as well as types: amounts are written as
    // strings, while the parameter stays a number and the flag a boolean.
    EXPECT_EQ(
        entry.Write(),
        R"({"goal_id":"goal_test","goal_goalvalue":"12","goal_reward":"50","goal_currvalue":"3",)"
        R"("goal_parameters":{"over_17":17},"goal_completed":true})");

    // The copy starts with a range and reward of 1, so the 12 and 50 read back can only have come
    // from the entry.
    GoalInfo copy = MakeGoal("1", {}, 1, {"over_17"});
    ASSERT_TRUE(copy.parseSerializableObject(entry));
    EXPECT_EQ(copy.currentGoalValue(), Decimal(12));
    EXPECT_EQ(copy.currentValue, Decimal(3));
    EXPECT_EQ(copy.currentReward(), Decimal(50));
    EXPECT_TRUE(copy.completed);
    EXPECT_EQ(copy.parameters()->Find("over_17")->AsInt64(), 17);
    // A new setUp drops the restored progress and the completed flag.
    copy.setUp();
    EXPECT_EQ(copy.currentValue, Decimal(0));
    EXPECT_FALSE(copy.completed);
}

TEST_F(GoalInfoTest, EntryWithoutParametersKeepsTheGoalsOwn) {
    GoalInfo goal = MakeGoal("1", {}, 50, {"over_17"});
    goal.parameters()->Set("over_17", 17);
    ASSERT_TRUE(goal.parseSerializableObject(
        *Json::Parse(R"({"goal_id":"goal_test","goal_currvalue":"2"})")));
    EXPECT_EQ(goal.parameters()->Find("over_17")->AsInt64(), 17);
    EXPECT_EQ(goal.currentValue, Decimal(2));
}

TEST_F(GoalInfoTest, DamagedEntriesChangeNothing) {
    // Some entries hold a good field ahead of the bad one, such as goal_currvalue "1" before a
    // goal_completed that isn't a boolean. They catch a parser that applies fields as it goes,
    // since the current value must still be 0.
    const std::vector<std::string> entries = {
        R"({"goal_id":"goal_other","goal_goalvalue":"9"})",
        R"({"goal_id":"goal_test","goal_goalvalue":"nine"})",
        R"({"goal_id":"goal_test","goal_goalvalue":9})",
        R"({"goal_id":"goal_test","goal_currvalue":"1","goal_completed":"yes"})",
        R"({"goal_id":"goal_test","goal_reward":"1","goal_parameters":[1]})",
        R"([1,2])",
    };
    for (const auto& text : entries) {
        GoalInfo goal = MakeGoal("4");
        goal.setUp();
        EXPECT_FALSE(goal.parseSerializableObject(*Json::Parse(text))) << text;
        EXPECT_EQ(goal.currentGoalValue(), Decimal(4)) << text;
        EXPECT_EQ(goal.currentValue, Decimal(0)) << text;
        EXPECT_EQ(goal.currentReward(), Decimal(50)) << text;
        EXPECT_FALSE(goal.completed) << text;
    }
}

TEST_F(GoalInfoTest, DescribesItself) {
    EXPECT_EQ(MakeGoal("1").ToString(), "Id:goal_test type:Collect tier:1 item:0");
}

}  // namespace
}  // namespace zentorra
