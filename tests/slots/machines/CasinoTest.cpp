// Casino: the winning streak that locks wild reels from the right, its tokens, the free-spin
// trigger on reels 1 and 5 and the machine's own sampling.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "slots/SlotTestSupport.h"
#include "slots/machines/CasinoSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = CasinoSlotMachine;

// Every test starts from this state: a bet of 2, which comes back later as the token's bet level
// and as the factor in the line pay, and a line level of 25. The kind is only a starting value,
// since Settle overwrites it.
std::unique_ptr<Machine> Ready(SpinType kind = SpinType::NORMAL) {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = kind;
    machine->SetSpinBet(2);
    machine->spinLineLevel = 25;
    return machine;
}

// Settles a spin of `kind` on the window as it stands, with a line win or none (the tally's
// credits set by hand).
void Settle(Machine& machine, SpinType kind, bool won) {
    // The kind is set before ActuateResults because the same window settles differently by kind: a
    // streak queues respins from a normal spin but free spins from a free spin.
    machine.spinType = kind;
    // Zeroing every line while keeping the size stops a win left by an earlier settle from
    // counting in this one.
    machine.lineCreditValues.assign(machine.lineCreditValues.size(), Decimal());
    if (won) machine.lineCreditValues[0] = Decimal(20);
    machine.ActuateResults();
}

// The ten strips are two sets of five, so reel r of set s is strip s * 5 + r, and reel 5 is strip
// 4 or 9.
TEST(CasinoTables, FullWildStopsAndBoReels) {
    auto machine = Ready();
    ASSERT_EQ(machine->reelsData.size(), 10u);
    const std::vector<std::size_t> lengths = {33, 30, 27, 36, 38, 33, 32, 27, 35, 36};
    for (std::size_t strip = 0; strip < 10; ++strip) {
        EXPECT_EQ(machine->reelsData[strip].size(), lengths[strip]) << strip;
    }
    // The stops at which reel 5 shows three wilds: 3 to 6 of set 0, 3 to 5 of set 1.
    const std::vector<std::vector<int>> fullWild = {{3, 4, 5, 6}, {3, 4, 5}};
    for (std::size_t set = 0; set < 2; ++set) {
        const auto& strip = machine->reelsData[set * 5 + 4];
        std::vector<int> found;
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            bool all = true;
            // The window wraps round the end of the strip: on strip 4, with 38 symbols, stop 37
            // shows positions 37, 0 and 1. Full-wild stops 3 to 6 therefore mean wilds at
            // positions 3 to 8.
            for (std::size_t row = 0; row < 3; ++row)
                all = all && strip[(stop + row) % strip.size()] == "wi";
            if (all) found.push_back(static_cast<int>(stop));
        }
        EXPECT_EQ(found, fullWild[set]) << "set " << set;
        // With no "bo" on the three middle reels, only the outer two can take part in the
        // free-spin trigger.
        for (std::size_t reel = 1; reel < 4; ++reel) {
            const auto& middle = machine->reelsData[set * 5 + reel];
            EXPECT_EQ(std::count(middle.begin(), middle.end(), "bo"), 0);
        }
        const auto& first = machine->reelsData[set * 5];
        EXPECT_EQ(std::count(first.begin(), first.end(), "wi"), 0) << "reel 1 never shows a wild";
    }
}

// One paid spin and three respins, each run in the order token, prep, results, settle, sample. The
// first spin has no token to load.
TEST(CasinoStreak, AStartTwoWinsAndALossWithTheirSamplingCounts) {
    RandomSet::Seed(21);
    auto machine = Ready();
    testing::SetWindow(*machine, testing::LosingWindow());
    for (int row = 0; row < 3; ++row) machine->SetSymbol(4, row, "wi");
    machine->PrepMachine();
    EXPECT_FALSE(machine->secFeatureActive);
    // The full wild reel takes the streak from 0 to 1, locks reel 5 and queues one respin at the
    // same bet.
    Settle(*machine, SpinType::NORMAL, true);
    EXPECT_EQ(machine->winningStreak(), 1);
    EXPECT_TRUE(machine->reelsLocked[4]);
    EXPECT_TRUE(machine->symbolsLocked(4, 2));
    ASSERT_EQ(machine->Tokens().Size(), 1u);
    EXPECT_EQ(machine->Tokens().At(0).spinType, SpinType::RESPIN);
    EXPECT_EQ(machine->Tokens().At(0).betLevel, Decimal(2));
    // The payout is set by hand because Settle only fills line credits; the sampled respin win is
    // checked against these amounts.
    machine->finalCreditPayout = Decimal(20);
    machine->LogSample();

    // Steps 1 and 2 win, step 3 loses: the streak ends and unlocks everything.
    const struct {
        bool won;
        int streakAfter;
        int wildFrom;  // the first wild reel the spin showed
    } steps[] = {{true, 2, 3}, {true, 3, 2}, {false, 0, 1}};
    for (const auto& step : steps) {
        // Loading the token uses it up, so the count checked after the settle is only what that
        // settle queued.
        ASSERT_TRUE(machine->LoadNextToken());
        ASSERT_EQ(machine->spinType, SpinType::RESPIN);
        machine->PrepMachine();
        EXPECT_TRUE(machine->secFeatureActive);
        EXPECT_EQ(machine->currentReelData, 0);
        machine->SetSlotResults();
        for (int reel = 0; reel < 5; ++reel) {
            // The bound is one past wildFrom, so the three steps expect wilds from reel index 4,
            // then 3, then 2, and no lock on the reels before it.
            const bool wild = reel >= step.wildFrom + 1;
            for (int row = 0; row < 3 && wild; ++row) {
                EXPECT_EQ(machine->slotResults(reel, row), "wi") << reel;
            }
            // Locks are checked before the settle, because a losing settle releases them.
            EXPECT_EQ(machine->reelsLocked[static_cast<std::size_t>(reel)] != 0, wild) << reel;
        }
        Settle(*machine, SpinType::RESPIN, step.won);
        EXPECT_EQ(machine->winningStreak(), step.streakAfter);
        EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), step.streakAfter > 0 ? 1 : 0);
        machine->finalCreditPayout = step.won ? Decimal(20) : Decimal();
        machine->LogSample();
    }
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_FALSE(machine->reelsLocked[static_cast<std::size_t>(reel)]);
    // Four samples were logged: one paid spin that hit and started the streak, then three respins
    // of which two won. The respin win is 20 + 20 = 40, without the paid spin's own 20.
    EXPECT_EQ(machine->sampleMG_Spins, 1);
    EXPECT_EQ(machine->sampleMG_Hits, 1);
    EXPECT_EQ(machine->sampleMG_SecTrigs, 1);
    EXPECT_EQ(machine->sampleMG_Respins, 3);
    EXPECT_EQ(machine->sampleMG_RespinHits, 2);
    EXPECT_EQ(machine->sampleMG_RespinWin, Decimal(40));
    const std::string report = machine->SamplingReport();
    EXPECT_NE(
        report.find("^v^v^v  Sampled 4 Spins (free spins and respins included) in Casino v^v^v^\n"),
        std::string::npos)
        << report;
    EXPECT_NE(report.find("        streak trig rate :  every 1\n"), std::string::npos) << report;
    // Three streak spins out of four sampled make 75%.
    EXPECT_NE(report.find("        streak rate      :  75% of MG spins are streak spins\n"),
              std::string::npos)
        << report;
    // No free spin was sampled, so the rates print as n/a instead of dividing by zero.
    EXPECT_NE(report.find("    Free Game\n        hitrate          :  n/a, every n/a\n"),
              std::string::npos)
        << report;
}

TEST(CasinoStreak, TheFourthStepEndsTheStreakWhateverItWins) {
    auto machine = Ready(SpinType::RESPIN);
    testing::SetWindow(*machine, testing::LosingWindow());
    for (int row = 0; row < 3; ++row) machine->SetSymbol(4, row, "wi");
    // The start spin loses on its lines, yet a respin is queued: the full wild reel alone starts a
    // streak.
    Settle(*machine, SpinType::NORMAL, false);
    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(machine->LoadNextToken());
        machine->PrepMachine();
        machine->SetSlotResults();
        // The credit the last settle set by hand is no tally's own: the tally clears only the
        // lines it paid itself.
        machine->lineCreditValues.assign(machine->lineCreditValues.size(), Decimal());
        machine->Tally();
        if (step == 4) {
            // Reels 2 to 5 wild: every line pays its reel-1 symbol's five of a kind.
            EXPECT_EQ(machine->lineCreditValues[0],
                      Decimal(2 * machine->payoutData.at(machine->slotResults(0, 1))[3]));
        }
        // The win is forced at every step, so the streak runs 2, 3, 4 and then 0, which shows that
        // the step limit ends it and not a loss.
        Settle(*machine, SpinType::RESPIN, true);
        EXPECT_EQ(machine->winningStreak(), step < 4 ? step + 1 : 0) << step;
    }
    EXPECT_EQ(machine->Tokens().Size(), 0u);
}

TEST(CasinoStreak, InTheFreeGameTheStreakPlaysOnFreeSpins) {
    auto machine = Ready(SpinType::FREESPIN);
    // Two free spins are queued up front; the streak's start adds one, giving the 3 checked below.
    machine->InsertToken(SpinType::FREESPIN, Decimal(2), 2);
    testing::SetWindow(*machine, testing::LosingWindow());
    for (int row = 0; row < 3; ++row) machine->SetSymbol(4, row, "wi");
    machine->PrepMachine();
    // Free spins draw from strip set 1, while the respins of a paid streak stay on set 0.
    EXPECT_EQ(machine->currentReelData, 1);
    Settle(*machine, SpinType::FREESPIN, false);
    EXPECT_EQ(machine->winningStreak(), 1);
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 3) << "one more free spin, queued last";
    EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), 0);
}

TEST(CasinoFeature, BoOnReelsOneAndFiveAndTheNearHit) {
    const struct {
        std::vector<std::pair<int, int>> bo;  // reel, row
        SpinType kind;
        int gained;
        bool triggered;
        int nearHit;
    } cases[] = {
        {{{0, 1}, {4, 0}}, SpinType::NORMAL, 8, true, 3},
        {{{0, 1}, {4, 0}}, SpinType::FREESPIN, 8, false, 3},
        {{{0, 2}}, SpinType::NORMAL, 0, false, 3},
        {{}, SpinType::NORMAL, 0, false, 5},
    };
    // A new machine for each case keeps gained spins and flags from carrying over. Both symbols
    // give 8 spins in either mode, but only a normal spin sets the trigger flag. One on reel 1
    // alone gains nothing, yet moves the near hit from 5 to 3.
    for (const auto& c : cases) {
        auto machine = Ready(c.kind);
        testing::SetWindow(*machine, testing::LosingWindow());
        for (const auto& [reel, row] : c.bo) machine->SetSymbol(reel, row, "bo");
        machine->TallyFreespinFeature();
        machine->SetNearHit();
        EXPECT_EQ(machine->freespinsGained, c.gained);
        EXPECT_EQ(machine->freespinFeatureTriggered, c.triggered);
        EXPECT_TRUE(machine->freespinHitCreditValue.IsZero());
        EXPECT_EQ(machine->nearHitAfterReel, c.nearHit);
    }
}

TEST(CasinoFeature, ForcingAStreakOrFreeSpins) {
    RandomSet::Seed(2);
    auto machine = Ready();
    testing::SetWindow(*machine, testing::LosingWindow());
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 2);
    machine->AddMinigameScatter();
    for (int row = 0; row < 3; ++row) EXPECT_EQ(machine->slotResults(4, row), "wi");
    Settle(*machine, SpinType::NORMAL, false);
    EXPECT_EQ(machine->winningStreak(), 1);
    // The window is reset so that a wild on reel 5 could only come from the second forcing call.
    // The first call filled all three rows, so looking at row 0 is enough.
    testing::SetWindow(*machine, testing::LosingWindow());
    machine->AddMinigameScatter();
    EXPECT_NE(machine->slotResults(4, 0), "wi") << "no forcing during a streak";
}

}  // namespace
}  // namespace zentorra
