/*
 * Checks how bets are tallied per run of the game and how the most used bet is chosen from them.
 * An amount is snapped down to a growing scale and counted under its text in the current run;
 * stored runs move back behind it when they are loaded. The tests write JSON into in-memory
 * preferences, start a new engine and read back the tallies, the chosen bet or the stored text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/player/CurrencyMode.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

using engine::Decimal;

class CurrencyModeTest : public ::testing::Test {
protected:
    // The tallies live with the engine: a new engine is a new process's.
    void Restart() {
        engine_.reset();
        engine_.emplace();
    }

    void Store(const char* key, const char* json) { engine::Prefs::Current().SetString(key, json); }

    // Declared before the engine, so the engine is destroyed while these preferences are still in
    // place. Restart leaves them alone, so stored text carries over to the next engine.
    engine::Prefs::Scoped prefs_{engine::Prefs::InMemory()};
    std::optional<engine::Engine> engine_{std::in_place};
};

// Builds exact decimals from text. The result of Parse is used unchecked, so pass only text that
// parses.
Decimal D(const char* text) {
    return *Decimal::Parse(text);
}

TEST_F(CurrencyModeTest, TheExponentialScale) {
    const int scale[] = {1,   3,   5,   8,   12,  17,  23,  31,  42,   56,   74,   98,
                         129, 169, 221, 289, 377, 491, 640, 833, 1084, 1410, 1834, 2386};
    // The last entry serves only as the upper edge of the one before it, hence the stop at i + 1.
    for (std::size_t i = 0; i + 1 < std::size(scale); ++i) {
        EXPECT_EQ(CurrencyMode::snapToExpoScale(scale[i]), Decimal(scale[i]));
        // Just below the next step the amount still belongs to this one: 2.99 gives 1 and 4.99
        // gives 3.
        EXPECT_EQ(CurrencyMode::snapToExpoScale(Decimal(scale[i + 1]) - D("0.01")),
                  Decimal(scale[i]));
    }
    struct Case {
        const char* amount;
        int snapped;
    };
    // Amounts below the first step are raised to it, so 0 and 0.5 give 1. Others fall to the step
    // beneath: 250 lies between 221 and 289 and gives 221.
    for (const Case c : {Case{"0", 1}, Case{"0.5", 1}, Case{"2.99", 1}, Case{"100", 98},
                         Case{"128", 98}, Case{"250", 221}}) {
        EXPECT_EQ(CurrencyMode::snapToExpoScale(D(c.amount)), Decimal(c.snapped)) << c.amount;
    }
}

// The steps keep growing, so the search must end before the next one would exceed what a Decimal
// can hold.
TEST_F(CurrencyModeTest, TheScaleStopsBeforeTheDecimalMaximum) {
    EXPECT_GT(CurrencyMode::snapToExpoScale(Decimal::MaxValue), Decimal(0));
}

// With no bets to judge by, the two answers differ: 1 for the main bet and 0 for the side bet.
TEST_F(CurrencyModeTest, NothingCounted) {
    EXPECT_EQ(CurrencyMode::getCreditBetMode(), Decimal(1));
    EXPECT_EQ(CurrencyMode::getCreditSideBetMode(), Decimal(0));
}

TEST_F(CurrencyModeTest, BetsCountUnderTheirSnappedText) {
    for (int i = 0; i < 3; ++i) CurrencyMode::makeCreditBet(100);
    CurrencyMode::makeCreditBet(250);
    CurrencyMode::makeCreditSideBet(D("0.5"));
    EXPECT_EQ(CurrencyMode::getCreditBetMode(), Decimal(98));
    const CurrencyMode::Run expected = {{"98", 3}, {"221", 1}};
    EXPECT_EQ(CurrencyMode::creditBetSessions().front(), expected);
    EXPECT_EQ(CurrencyMode::creditSideBetSessions().front(), (CurrencyMode::Run{{"1", 1}}));
}

// Each case plays one bet in a new run and lets it compete with the stored ones. In the third, the
// 5000 ends up in the last run, so its 99 bets weigh nothing, and the 1 played in run after run
// beats the single 3.
TEST_F(CurrencyModeTest, WeightsAndTies) {
    struct Case {
        const char* stored;
        int currentBet;
        int mode;
    };
    const Case cases[] = {
        // 98 -> 5, 221 -> 2 x 5 = 10.
        {R"([{"74":1},{"221":2}])", 98, 221},
        // Equal weighted tallies: the bet visited first (the current run's) wins.
        {R"([{"74":1},{"221":1}])", 98, 98},
        // Bets only in the weight-0 run are never chosen.
        {R"([{},{"1":1},{"1":1},{"1":1},{"1":1},{"1":1},{"1":1},{"1":1},{"1":1},{"1":1},{"5000":99}])",
         3, 1},
    };
    for (const Case& c : cases) {
        Restart();
        Store(CurrencyMode::prefkey, c.stored);
        CurrencyMode::makeCreditBet(c.currentBet);
        EXPECT_EQ(CurrencyMode::getCreditBetMode(), Decimal(c.mode)) << c.stored;
    }
}

// Fifteen stored runs meet a limit of eleven, the current one included. Runs 1 to 9 keep a place
// of their own; 10 to 14 are added together in the last, where their five single bets of 1000
// become 5. The empty run at the end adds nothing.
TEST_F(CurrencyModeTest, StoredRunsShiftAndTheOldestPoolInTheLast) {
    std::string stored = "[";
    for (int run = 1; run <= 14; ++run) {
        stored += (run > 1 ? "," : "") + std::string(R"({")") + std::to_string(run) + R"(":)" +
                  std::to_string(run) + R"(,"1000":1})";
    }
    stored += ",{}]";
    Store(CurrencyMode::prefkey, stored.c_str());
    CurrencyMode::init();
    const auto& runs = CurrencyMode::creditBetSessions();
    ASSERT_EQ(runs.size(), 11u);
    EXPECT_TRUE(runs[0].empty());
    for (int run = 1; run <= 9; ++run) {
        EXPECT_EQ(runs[run], (CurrencyMode::Run{{std::to_string(run), run}, {"1000", 1}}));
    }
    EXPECT_EQ(runs[10],
              (CurrencyMode::Run{
                  {"10", 10}, {"1000", 5}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}}));
}

TEST_F(CurrencyModeTest, StoredFormIsCompactJson) {
    Store(CurrencyMode::prefkey, R"([{"74":12}])");
    for (int i = 0; i < 3; ++i) CurrencyMode::makeCreditBet(98);
    CurrencyMode::makeCreditBet(129);
    CurrencyMode::storeData();
    // The run just played comes first and the stored one follows it.
    EXPECT_EQ(engine::Prefs::Current().GetString(CurrencyMode::prefkey),
              R"([{"98":3,"129":1},{"74":12}])");
    EXPECT_EQ(engine::Prefs::Current().GetString(CurrencyMode::prefkey2), "[{}]");
}

// Text that is no list, or a list without a usable tally, leaves only the current run. In the last
// case the negative and the fractional count are dropped and the 31 is kept, which gives a second
// run.
TEST_F(CurrencyModeTest, DamagedStoredBetsAreSkipped) {
    engine::log::Capture log;
    struct Case {
        const char* stored;
        std::size_t runs;
    };
    for (const Case c :
         {Case{"not json", 1}, Case{R"({"98":3})", 1}, Case{R"([7,"x",{"98":"many"}])", 1},
          Case{R"([{"98":-2,"74":1.5,"31":4}])", 2}}) {
        Restart();
        Store(CurrencyMode::prefkey, c.stored);
        CurrencyMode::init();
        EXPECT_EQ(CurrencyMode::creditBetSessions().size(), c.runs) << c.stored;
    }
    // The engine still holds the last case of the loop.
    EXPECT_EQ(CurrencyMode::creditBetSessions()[1], (CurrencyMode::Run{{"31", 4}}));
}

}  // namespace
}  // namespace zentorra
