// The table's experience: what a deal's spending earns, the level steps, the rank goal and the
// bar's text, read from the economy.

#include <gtest/gtest.h>

#include "app/player/Economy.h"
#include "blackjack/rules/BetLadder.h"
#include "blackjack/table/Experience.h"
#include "engine/loop/Engine.h"

namespace zentorra::blackjack {
namespace {

// The economy lives with the engine: each case starts from a new one.
class BlackjackExperience : public ::testing::Test {
protected:
    const engine::Engine engine_;
};

TEST_F(BlackjackExperience, SpendingCapAndOneLevelPerGrant) {
    Economy::setLevel(3);
    const std::int32_t needed = Economy::xpNeeded();
    const engine::Decimal cap = engine::Decimal(needed) / 4;
    EXPECT_EQ(Experience::experienceFromSpent(1'000'000), cap.Truncate());
    EXPECT_EQ(Experience::experienceFromSpent(10), engine::Decimal(10));

    const Experience::Grant grant = Experience::applyExperience(3, 0, engine::Decimal(needed) * 5);
    EXPECT_TRUE(grant.leveled);
    EXPECT_EQ(grant.level, 4);
    EXPECT_EQ(grant.experience, engine::Decimal(Economy::xpNeeded() - 1));

    EXPECT_EQ(Experience::DealExperience(100, true, true, 0.5F), 450);
    EXPECT_EQ(Experience::DealExperience(100, false, true, 0), 200);
}

TEST_F(BlackjackExperience, RankGoalAndProgressText) {
    BetLadder ladder;
    ladder.calcBetAmounts({1000, 10, false, false});
    EXPECT_EQ(Experience::GetRecomendedBet(1200, ladder), engine::Decimal(850));
    EXPECT_EQ(Experience::GetRecomendedBet(6000, ladder), engine::Decimal(5500));
    EXPECT_EQ(Experience::ProgressText(900, 1000), "90.00%");
    EXPECT_EQ(Experience::ProgressText(50, 1200), "4.16%");
    EXPECT_EQ(Experience::ProgressText(0, 0), "0.00%") << "a target of 0 divides nothing";
    EXPECT_EQ(Experience::ProgressText(5, 0), "0.00%");
}

}  // namespace
}  // namespace zentorra::blackjack
