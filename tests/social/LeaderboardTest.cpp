/*
 * Checks the leaderboards whose rivals are bots with scores computed from the clock. The JSON
 * stored under "leaderboard" switches the boards on and sizes them, OnDataReady builds them,
 * PlayerWin adds the player's credits and Update moves them on with time. Tests shift the fake
 * clock and either call Update or Restart to see what carries over. Closed periods are heard
 * through WinListener. Because the boards are built only when a test calls OnDataReady, a test can
 * replace the stored JSON first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "engine/net/Reachability.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/scene/SceneManager.h"
#include "social/LeaderboardLogic.h"

namespace zentorra {
namespace {

using engine::Decimal;

// The thresholds share one rate: 6000 and 12000 over 60 minutes are 100 and 200 credits a minute,
// and the daily and weekly pairs are those figures times 24 and then times 7. The daily pair is
// written as text, so whole numbers in quotes have to be accepted too.
constexpr const char* kKnob =
    R"({"enabled":true,"hourly_threshold":[6000,12000],"hourly_positions":20,)"
    R"("daily_threshold":["144000","288000"],"daily_positions":20,)"
    R"("weekly_threshold":[1008000,2016000],"weekly_positions":20})";

// Keeps the board names in the order their win notifications arrive. A post without a name is
// recorded as "?", so it still shows up as a mismatch.
class WinListener : public engine::Behaviour {
public:
    void Awake() override {
        ObserveNotification(*this, notification::OnLeaderboardWin, &WinListener::OnWin);
    }
    void OnWin(const Notification& posted) {
        const auto* name = posted.data ? posted.data->Get<std::string>("LeaderboardName") : nullptr;
        wins.push_back(name != nullptr ? *name : "?");
    }
    std::vector<std::string> wins;
};

class LeaderboardTest : public testing::AppFixture {
protected:
    LeaderboardTest() {
        engine::SceneManager::RegisterScene("Boards", [] { testing::BuildScoredApp<App>(); });
        engine::SceneManager::LoadScene("Boards");
        world.StepFrames(1);
        listener = &world.Spawn<WinListener>("Wins");
        // Clears boards left in class-wide state by earlier work, so that each test starts without
        // any until OnDataReady.
        LeaderboardLogic::Reset();
        prefs().SetString("leaderboard", kKnob);
    }
    // Dereferences the board, so the boards must have been built. Scores come in bot order, not in
    // rank order.
    std::vector<std::int32_t> Scores(const std::string& name) {
        std::vector<std::int32_t> scores;
        for (const auto& bot : LeaderboardLogic::GetLeaderboard(name)->players()) {
            scores.push_back(bot.credits);
        }
        return scores;
    }
    // A restart: the boards are made again from the saved statistics.
    void Restart() {
        LeaderboardLogic::Reset();
        LeaderboardLogic::OnDataReady();
    }

    engine::net::ScopedReachability offline{false};
    WinListener* listener = nullptr;
};

TEST_F(LeaderboardTest, BotScoresFollowTheSeededDrawsOfTheirPeriod) {
    LeaderboardLogic::OnDataReady();
    ASSERT_TRUE(LeaderboardLogic::initialized());
    // 2024-03-14 17:07:09 is hour 94547, day 3939 (the 6th of week 562) and minute 7 since the
    // boards' epoch.
    EXPECT_EQ(LeaderboardLogic::hoursSinceDawn(), 94547);
    EXPECT_EQ(LeaderboardLogic::daysSinceDawn(), 3939);
    EXPECT_EQ(LeaderboardLogic::weeksSinceDawn(), 562);
    EXPECT_EQ(LeaderboardLogic::currentDay(), 5);
    EXPECT_EQ(LeaderboardLogic::currentMinute(), 7);
    // The boards' day does not turn at midnight: 94547 - 3939 * 24 = 11 while the clock says 17.
    // In the same way 3939 - 562 * 7 = 5 gives the zero-based day of the week.
    EXPECT_EQ(LeaderboardLogic::currentHour(), 11);
    const auto hourly = Scores(LeaderboardLogic::HOURLY);
    ASSERT_EQ(hourly.size(), 20u);
    for (std::int32_t index = 0; index < 20; ++index) {
        // Each bot has its own seed from hour and index. Hour 94547 uses 1890940 to 1890959 and
        // the next hour starts at 1890960, so neighbouring hours share no seed.
        SubtractiveRandom draws(static_cast<std::int32_t>(94547 * 20 + index));
        // Later bots are stronger: index 0 has a factor of 0.5, index 10 has 0.75 and index 19 has
        // 0.975. The product is floored for each minute before adding; flooring the sum instead
        // would give other scores.
        const float factor = static_cast<float>(index) / 20.0F * 0.5F + 0.5F;
        std::int32_t expected = 0;
        for (int minute = 0; minute < 7; ++minute) {
            expected += static_cast<std::int32_t>(
                std::floor(factor * static_cast<float>(draws.next(100, 201))));
        }
        EXPECT_EQ(hourly[static_cast<std::size_t>(index)], expected) << index;
    }
    // Golden scores of the first and last bots of the daily and weekly boards at this clock.
    const auto daily = Scores(LeaderboardLogic::DAILY);
    const auto weekly = Scores(LeaderboardLogic::WEEKLY);
    // A rough check with an average draw of 150: the day is 11 * 60 + 7 = 667 minutes old, giving
    // about 50025 for the first bot and 97549 for the last. The week is 5 * 1440 + 667 = 7867
    // minutes old, giving about 590025 and 1150549.
    EXPECT_EQ(
        (std::vector<std::int32_t>{daily.front(), daily.back(), weekly.front(), weekly.back()}),
        (std::vector<std::int32_t>{49900, 97121, 588615, 1149805}));
}

// Scores depend on the period, the bot and the minute, so seconds must not matter. The clock goes
// from 17:07:09 to 17:07:49 and then to 17:08:09. The comparison can be strict because one more
// minute adds credits to each bot.
TEST_F(LeaderboardTest, TwoDevicesInOneMinuteSeeTheSameBots) {
    LeaderboardLogic::OnDataReady();
    const auto first = Scores(LeaderboardLogic::WEEKLY);
    clock().Advance(std::chrono::seconds(40));  // still minute 7
    Restart();
    EXPECT_EQ(Scores(LeaderboardLogic::WEEKLY), first);
    clock().Advance(std::chrono::seconds(20));  // minute 8: one more draw each
    Restart();
    const auto later = Scores(LeaderboardLogic::WEEKLY);
    for (std::size_t i = 0; i < later.size(); ++i) EXPECT_GT(later[i], first[i]) << i;
}

TEST_F(LeaderboardTest, ARestartTheSameDayKeepsTheAmountTheNextDayClosesTheBoard) {
    LeaderboardLogic::OnDataReady();
    // Far more than a bot can collect in a day, so first place does not depend on the draws.
    LeaderboardLogic::PlayerWin(Decimal(500000000));
    EXPECT_EQ(LeaderboardLogic::getPlayerRank(LeaderboardLogic::DAILY), 1);
    clock().Advance(std::chrono::minutes(30));
    Restart();
    EXPECT_EQ(LeaderboardLogic::GetLeaderboard(LeaderboardLogic::DAILY)->userCredits().ToString(),
              "500000000");
    EXPECT_EQ(listener->wins, std::vector<std::string>{}) << "the same hour and day";

    // Moves to day 3940, which is still in week 562 (562 * 7 + 6). That is why hourly and daily
    // report a win and weekly does not.
    clock().Advance(std::chrono::hours(24));
    Restart();
    EXPECT_EQ(LeaderboardLogic::GetLeaderboard(LeaderboardLogic::DAILY)->userCredits().ToString(),
              "0");
    EXPECT_EQ(listener->wins, (std::vector<std::string>{"hourly", "daily"}))
        << "yesterday's winner step ran";
}

TEST_F(LeaderboardTest, AnAdvanceScoresABotAtMostToTheEndOfItsPeriod) {
    LeaderboardLogic::OnDataReady();
    // 5000 minutes are 83 hours and 20 minutes, so the hour changes and the minute becomes 27. The
    // weekly bots stood at 7867, and adding 5000 would pass the 10080 minutes of a week, which the
    // loop below rules out.
    clock().Advance(std::chrono::minutes(5000));
    ASSERT_TRUE(LeaderboardLogic::Update(false));
    // The hourly board was made anew for the new hour; the old one's bots stopped at 60.
    EXPECT_EQ(LeaderboardLogic::GetLeaderboard(LeaderboardLogic::HOURLY)->players().front().minutes,
              LeaderboardLogic::currentMinute());
    for (const auto& bot : LeaderboardLogic::GetLeaderboard(LeaderboardLogic::WEEKLY)->players()) {
        EXPECT_LE(bot.minutes, 10080);
    }
}

// Going back three hours lands before the current hour began. Update still reports true, but
// scores must neither shrink nor be drawn again.
TEST_F(LeaderboardTest, AClockSetBackAdvancesNothing) {
    LeaderboardLogic::OnDataReady();
    const auto before = Scores(LeaderboardLogic::DAILY);
    clock().Advance(-std::chrono::hours(3));
    EXPECT_TRUE(LeaderboardLogic::Update(true));
    EXPECT_EQ(Scores(LeaderboardLogic::DAILY), before);
}

TEST_F(LeaderboardTest, RanksPlaceTiesAheadAndEmptyBoardsAtTwentyOne) {
    // Three sizes in one setup: no hourly bots, three daily ones, and 500 weekly ones that are cut
    // to kMaxPositions.
    prefs().SetString("leaderboard",
                      R"({"enabled":true,"hourly_threshold":[6000,12000],"hourly_positions":0,)"
                      R"("daily_threshold":[144000,288000],"daily_positions":3,)"
                      R"("weekly_threshold":[1,2],"weekly_positions":500})");
    LeaderboardLogic::OnDataReady();
    ASSERT_TRUE(LeaderboardLogic::initialized());
    EXPECT_EQ(LeaderboardLogic::getPlayerRank(LeaderboardLogic::HOURLY), 21);
    EXPECT_EQ(LeaderboardLogic::GetLeaderboard(LeaderboardLogic::WEEKLY)->players().size(),
              static_cast<std::size_t>(LeaderboardLogic::kMaxPositions));
    const auto leaders = LeaderboardLogic::GetLeaderboard(LeaderboardLogic::DAILY)->getLeaders();
    // A player below all three bots is ranked 21, not 4; the same number stands for an empty board
    // and for boards that are off.
    EXPECT_EQ(LeaderboardLogic::getPlayerRank(LeaderboardLogic::DAILY), 21) << "below every bot";
    // Wins exactly the best bot's credits. The tie goes to the player, so the rank is 1 and not 2.
    LeaderboardLogic::PlayerWin(Decimal(leaders.front().credits));
    EXPECT_EQ(LeaderboardLogic::getPlayerRank(LeaderboardLogic::DAILY), 1);
}

struct KnobCase {
    const char* name;
    const char* knob;
};

class LeaderboardKnobTest : public LeaderboardTest,
                            public ::testing::WithParamInterface<KnobCase> {};

// The JSON is replaced before OnDataReady, the call that reads it. With the boards off, callers
// still get usable answers: rank 21, and false from Update.
TEST_P(LeaderboardKnobTest, ABadKnobLeavesTheBoardsOff) {
    prefs().SetString("leaderboard", GetParam().knob);
    LeaderboardLogic::OnDataReady();
    EXPECT_FALSE(LeaderboardLogic::initialized());
    EXPECT_EQ(LeaderboardLogic::getPlayerRank(LeaderboardLogic::DAILY), 21);
    EXPECT_FALSE(LeaderboardLogic::Update(true));
}

// Covers an explicit off switch, a threshold list with one value in place of two, a threshold with
// a fraction, and a board enabled without thresholds.
INSTANTIATE_TEST_SUITE_P(
    Knobs, LeaderboardKnobTest,
    ::testing::Values(
        KnobCase{"Disabled", R"({"enabled":false})"},
        KnobCase{
            "OneThreshold",
            R"({"enabled":true,"hourly_threshold":[1],"daily_threshold":[1,2],"weekly_threshold":[1,2]})"},
        KnobCase{
            "Fraction",
            R"({"enabled":true,"hourly_threshold":[1.5,2],"daily_threshold":[1,2],"weekly_threshold":[1,2]})"},
        KnobCase{"NoThreshold", R"({"enabled":true})"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zentorra
