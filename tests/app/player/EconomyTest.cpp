/*
 * Checks the economy's level rules: the experience each level needs, the ladder of secret gifts,
 * the periodic interval and the growing secret bonus. Most tests set a level and read the values
 * derived from it; a restart gives a fresh economy where an earlier level would otherwise leave
 * its mark.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/player/Economy.h"
#include "engine/loop/Engine.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

// The economy lives with the engine: a new engine is a new process's economy.
class EconomyTest : public ::testing::Test {
protected:
    void Restart() {
        engine_.reset();
        engine_.emplace();
    }

    std::optional<engine::Engine> engine_{std::in_place};
};

// From level 10 on, these cases grow by 2000 a level: level 25 needs 10000 + 15 x 2000 = 40000.
TEST_F(EconomyTest, ExperienceNeededPerLevel) {
    struct Case {
        std::int32_t level;
        std::int32_t needed;
    };
    for (const Case c : {Case{1, 100}, Case{5, 1600}, Case{10, 10000}, Case{11, 12000},
                         Case{25, 40000}, Case{Economy::kMaxLevel, 199990000}}) {
        EXPECT_EQ(Economy::XpNeededAt(c.level), c.needed) << "level " << c.level;
    }
}

// Gift levels lie 15 apart, starting at 5, and reaching one sets the gift and moves the next one
// on: at 20 the gift is 150 and the next level 35. The gift grows by 50 a step up to 1000, its
// value at 275 and still at 400.
TEST_F(EconomyTest, SetLevelFollowsTheSecretGiftLadder) {
    struct Case {
        std::int32_t level;
        std::int32_t xpNeeded;
        std::int32_t nextGiftLevel;
        int gift;
    };
    const Case cases[] = {
        {1, 100, 5, 0},           {4, 800, 5, 0},           {5, 1600, 20, 100},
        {6, 3200, 20, 100},       {20, 30000, 35, 150},     {35, 60000, 50, 200},
        {275, 540000, 290, 1000}, {400, 790000, 410, 1000},
    };
    for (const Case& c : cases) {
        Restart();
        Economy::setLevel(c.level);
        EXPECT_EQ(Economy::currentLevel(), c.level);
        EXPECT_EQ(Economy::xpNeeded(), c.xpNeeded) << "level " << c.level;
        EXPECT_EQ(Economy::nextSecretCreditBonusLevel(), c.nextGiftLevel) << "level " << c.level;
        EXPECT_EQ(Economy::secretCreditBonus(), engine::Decimal(c.gift)) << "level " << c.level;
    }
}

// Reaching a level by one gain must give the same values as setting it directly on a fresh
// economy: level 20 by setLevel(19) and a gain equals setLevel(20).
TEST_F(EconomyTest, TheClosedFormMatchesClimbingOneLevelAtATime) {
    Economy::setLevel(1);
    for (std::int32_t level = 2; level <= 400; ++level) {
        Economy::gainLevelBlackjack();
        const auto climbed =
            std::make_tuple(Economy::xpNeeded(), Economy::nextSecretCreditBonusLevel(),
                            Economy::secretCreditBonusMin(), Economy::secretCreditBonus());
        Restart();
        Economy::setLevel(level);
        EXPECT_EQ(climbed,
                  std::make_tuple(Economy::xpNeeded(), Economy::nextSecretCreditBonusLevel(),
                                  Economy::secretCreditBonusMin(), Economy::secretCreditBonus()))
            << "level " << level;
        // Leaves a directly set level as the start for the next round's single gain.
        Restart();
        Economy::setLevel(level);
    }
}

TEST_F(EconomyTest, GoingDownReinitialisesButKeepsTheLastGift) {
    Economy::setLevel(12);
    // Both levels lie between the gift levels 5 and 20, so the kept gift equals that of a fresh
    // start at 8.
    Economy::setLevel(8);
    const auto down = std::make_tuple(Economy::xpNeeded(), Economy::nextSecretCreditBonusLevel(),
                                      Economy::secretCreditBonus());
    Restart();
    Economy::setLevel(8);
    EXPECT_EQ(down, std::make_tuple(Economy::xpNeeded(), Economy::nextSecretCreditBonusLevel(),
                                    Economy::secretCreditBonus()));

    Economy::setLevel(25);
    Economy::setLevel(3);
    EXPECT_EQ(Economy::nextSecretCreditBonusLevel(), 5);
    // The 150 was earned at level 20 and stays after the fall to 3, where a fresh economy would
    // have none.
    EXPECT_EQ(Economy::secretCreditBonus(), engine::Decimal(150));
}

// Levels are clamped to 1 and kMaxLevel before anything is computed. At 2000 experience a level,
// two billion levels would not fit into 32 bits.
TEST_F(EconomyTest, DamagedLevelsNeitherHangNorOverflow) {
    Economy::setLevel(2'000'000'000);
    EXPECT_EQ(Economy::currentLevel(), Economy::kMaxLevel);
    EXPECT_GT(Economy::xpNeeded(), 0);
    Economy::setLevel(-5);
    EXPECT_EQ(Economy::currentLevel(), 1);
    EXPECT_EQ(Economy::xpNeeded(), 100);
}

TEST_F(EconomyTest, PeriodicIntervalWithoutSpecials) {
    Economy::setLevel(1);
    EXPECT_EQ(Economy::getPeriodicIntervalSeconds(), 14400);
}

TEST_F(EconomyTest, SecretBonusContributionAccumulates) {
    // Keeps the contribution in memory, so the test starts from 0 and leaves no stored value
    // behind.
    engine::Prefs::Scoped prefs(engine::Prefs::InMemory());
    RandomSet::Seed(7);
    EXPECT_EQ(Economy::getSecretBonusContrib(), engine::Decimal(0));
    Economy::addBetToSecretBonus(100);
    Economy::addBetToSecretBonus(100);
    const engine::Decimal stored = Economy::getSecretBonusContrib();
    // Two bets of 100 must add between 0.5 and 0.9 together. A range is checked because the exact
    // share depends on the random draw.
    EXPECT_GE(stored, *engine::Decimal::Parse("0.5"));
    EXPECT_LE(stored, *engine::Decimal::Parse("0.9"));
    // The stored text must parse back to exactly the value returned.
    EXPECT_EQ(engine::Decimal::Parse(engine::Prefs::Current().GetString(Economy::prefkey)), stored);
}

}  // namespace
}  // namespace zentorra
