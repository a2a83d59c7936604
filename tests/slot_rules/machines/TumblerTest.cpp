// The tumbling machine: how a respin rebuilds the window from the last wins, the chain's end
// where the features are looked at, the collection of free-spin symbols, and the chain's cap.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/RandomSet.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/TumblerSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = TumblerSlotMachine;
using Window = std::vector<std::vector<std::string>>;

// Sets a bet of 1 on all 20 lines, so a pay quoted "x bet x lines" in these tests is worth 20
// credits per unit.
std::unique_ptr<Machine> Ready(SpinType kind = SpinType::NORMAL) {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = kind;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 20;
    return machine;
}

// No two reels side by side share a symbol: nothing pays on any line.
Window Quiet() {
    return {{"06", "07", "08"},
            {"10", "05", "10"},
            {"06", "07", "08"},
            {"10", "05", "10"},
            {"06", "07", "08"}};
}

// The strip's code at a stop, wrapped.
std::string StripAt(const Machine& machine, int reel, int stop) {
    const auto& strip = machine.reelsData[static_cast<std::size_t>(reel)];
    const int length = static_cast<int>(strip.size());
    // In C++ the remainder of a negative number is negative, so the length is added and the
    // remainder taken again. On a strip of 40, stop -1 gives -1, then 39; stop 41 gives 1, then
    // 41, then 1.
    return strip[static_cast<std::size_t>(((stop % length) + length) % length)];
}

// Symbols that did not burst fall to the bottom and keep their order, and the free cells above are
// filled from the strip stops just before the old one. With stop 10 and rows 1 and 2 won, the
// symbol of stop 10 falls two rows to the bottom, stops 8 and 9 fill the rows above it, and the
// new stop is 8.
TEST(Tumbler, ARespinDropsTheSymbolsAboveTheBurstCellsAndRefillsFromTheStrip) {
    // Reel 2 (index 1) shows the strip from its stop; the winning rows burst.
    struct Case {
        const char* what;
        int stop;
        // Rows that burst, counted from the top of the window before the drop.
        std::vector<int> won;
        // Expected per row: the stop its symbol comes from (the shown rows are stop + row).
        std::vector<int> from;
        // How many rows the symbol now in each row has fallen. A refill falls by the number of
        // burst cells; a symbol with nothing burst below it has 0, as in 1, 0, 0 when the top row
        // alone won.
        std::vector<int> drops;
        // The stop kept for the next tumble. After a burst in the middle or at the top the window
        // need not be a straight run of the strip: with row 0 won at stop 10 it shows stops 9, 11
        // and 12.
        int newStop;
    };
    const std::vector<Case> cases = {
        {"rows 1 and 2 won", 10, {1, 2}, {8, 9, 10}, {2, 2, 2}, 8},
        {"row 0 alone won", 10, {0}, {9, 11, 12}, {1, 0, 0}, 9},
        {"nothing won", 10, {}, {10, 11, 12}, {0, 0, 0}, 10},
        {"all three won at stop 1", 1, {0, 1, 2}, {38, 39, 0}, {3, 3, 3}, 39},
        // The stop that passes 0 goes to the last stop, 39, not the wrapped 39 - 1.
        {"two won at stop 1", 1, {0, 1}, {39, 0, 3}, {2, 2, 0}, 39},
        {"the bottom row won", 0, {2}, {39, 0, 1}, {1, 1, 1}, 39},
    };
    constexpr int kReel = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto machine = Ready(SpinType::RESPIN);
        testing::SetWindow(*machine, Quiet());
        // The stop and the three symbols are set to match, because the refills are taken from the
        // strip relative to this stop.
        machine->stops[kReel] = c.stop;
        for (int row = 0; row < 3; ++row) {
            machine->SetSymbol(kReel, row, StripAt(*machine, kReel, c.stop + row));
        }
        // The marks are the input of the rebuild: they stand for what the tally of the previous
        // grid left behind. They must be in place before SetSlotResults, which uses them and then
        // clears them so that the next tally starts from none.
        for (const int row : c.won) {
            machine->slotWinningSymbols(kReel, row) = 1;
            machine->scatterWinningSymbols(kReel, row) = 1;
        }
        machine->SetSlotResults();
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(machine->slotResults(kReel, row),
                      StripAt(*machine, kReel, c.from[static_cast<std::size_t>(row)]))
                << "row " << row;
            EXPECT_EQ(machine->symbolDropAmount()(kReel, row),
                      c.drops[static_cast<std::size_t>(row)])
                << "row " << row;
            const bool won = std::find(c.won.begin(), c.won.end(), row) != c.won.end();
            // The burst grid keeps the rows as they were before the drop, so it is compared with
            // the won rows and not with where the symbols ended up.
            EXPECT_EQ(machine->burstingSymbols()(kReel, row) != 0, won) << "row " << row;
            EXPECT_EQ(machine->slotWinningSymbols(kReel, row), 0) << "marks cleared";
            EXPECT_EQ(machine->scatterWinningSymbols(kReel, row), 0) << "marks cleared";
        }
        EXPECT_EQ(machine->stops[kReel], c.newStop);
        // The other reels won nothing: they keep their symbols, with no drop.
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(machine->slotResults(0, row), Quiet()[0][static_cast<std::size_t>(row)]);
            EXPECT_EQ(machine->symbolDropAmount()(0, row), 0);
        }
    }
}

// A spin that is not a respin has no earlier grid to build on. All cells fall the full window
// height of 3, and each reel shows a straight run of its strip from its stop.
TEST(Tumbler, ARolledSpinDropsTheWholeGridAndBurstsNothing) {
    RandomSet::Seed(3);
    for (const SpinType kind : {SpinType::NORMAL, SpinType::FREESPIN}) {
        auto machine = Ready(kind);
        machine->InsertToken(kind, 1, 1);
        machine->RunMachineReelsSpinning();
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(machine->symbolDropAmount()(reel, row), 3);
                EXPECT_EQ(machine->burstingSymbols()(reel, row), 0);
                EXPECT_EQ(
                    machine->slotResults(reel, row),
                    StripAt(*machine, reel, machine->stops[static_cast<std::size_t>(reel)] + row));
            }
        }
        // Reels are indexed 0 to 4, so 5 lies past the last one and means that no near hit is
        // played.
        EXPECT_EQ(machine->nearHitAfterReel, 5);
    }
}

// The first grid has a paying line and three "bo" at once. The line win makes it tumble, so it
// pays 15 and earns a respin token, while the free spins are held back. The second grid wins no
// line, so the chain ends there and the three "bo" give ten free spins.
TEST(Tumbler, FreeSpinsWaitForTheGridThatEndsTheTumbles) {
    auto machine = Ready(SpinType::NORMAL);
    Window window = Quiet();
    window[0][1] = window[1][1] = window[2][1] = "09";  // line 1: three "09" pay 15
    window[0][2] = window[1][2] = window[2][2] = "bo";
    testing::SetWindow(*machine, window);
    machine->Tally();
    machine->ActuateResults();
    machine->SetFinalPayout();
    EXPECT_TRUE(machine->willTumble());
    EXPECT_EQ(machine->finalCreditPayout, Decimal(15));
    EXPECT_FALSE(machine->freespinFeatureTriggered);
    EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), 1);
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 0);

    // The tumble rebuilds the grid; the "bo" never burst and still show on the last grid.
    machine->ClearTokens();
    // The spin type decides what SetSlotResults does: as a respin it rebuilds from the marks of
    // the last tally instead of rolling new reels.
    machine->spinType = SpinType::RESPIN;
    machine->SetSlotResults();
    // The rebuilt window depends on the strips, so it is replaced by a fixed one that has no line
    // win and still shows the three "bo".
    testing::SetWindow(*machine, Quiet());
    for (const int reel : {0, 1, 2}) machine->SetSymbol(reel, 2, "bo");
    machine->Tally();
    machine->ActuateResults();
    machine->SetFinalPayout();
    EXPECT_FALSE(machine->willTumble());
    EXPECT_TRUE(machine->freespinFeatureTriggered);
    EXPECT_EQ(machine->freespinsGained, 10);
    EXPECT_EQ(machine->finalCreditPayout, Decimal(20)) << "the \"bo\" row: 1 x bet x 20 lines";
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 10);
    EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), 0);
}

// Pays rise from three scatters to five and stay level after that: three give 1 x 20 = 20, five
// give 25 x 20 = 500, and seven also give 500. The same minimum of three decides whether the grid
// tumbles.
TEST(Tumbler, ScattersPayAndTumbleFromThree) {
    const struct {
        int scatters;
        int pay;  // x bet x lines
    } cases[] = {{2, 0}, {3, 1}, {4, 5}, {5, 25}, {6, 25}, {7, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scatters);
        auto machine = Ready(SpinType::RESPIN);
        testing::SetWindow(*machine, Quiet());
        // Fills the top row from left to right and then the row below: the sixth scatter (i = 5)
        // lands on reel 0, row 1.
        for (int i = 0; i < c.scatters; ++i) machine->SetSymbol(i % 5, i / 5, "sc");
        // The capture has to exist before the tally to catch its clamping message.
        engine::log::Capture log;
        machine->Tally();
        EXPECT_EQ(machine->scatterCreditValue, Decimal(c.pay * 20));
        EXPECT_EQ(machine->willTumble(), c.pay > 0);
        EXPECT_EQ(log.Contains("Tumble machine found more than 5 scatter symbols, clamping to 5"),
                  c.scatters > 5);
        EXPECT_EQ(machine->numScatterSymbols, c.scatters) << "the count is kept";
        // A winning cell holds 1, so the sum is the number of bursting cells. It must include the
        // scatters past five, although they add nothing to the pay.
        int bursting = 0;
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) bursting += machine->slotWinningSymbols(reel, row);
        }
        EXPECT_EQ(bursting, c.pay > 0 ? c.scatters : 0) << "every scatter in view bursts";
    }
}

// Past five (possible only after tumbles) "bo" and "mg" pay as five; the trigger keeps the count.
TEST(Tumbler, MoreThanFiveFeatureSymbolsPayAsFive) {
    auto machine = Ready(SpinType::RESPIN);
    testing::SetWindow(*machine, Quiet());
    // Gives six "bo" in the two upper rows and three "mg" in the bottom row; the next three lines
    // bring "mg" to six as well. No line or scatter wins, so the grid ends the chain and the
    // features are looked at.
    for (int reel = 0; reel < 3; ++reel) {
        machine->SetSymbol(reel, 0, "bo");
        machine->SetSymbol(reel, 1, "bo");
        machine->SetSymbol(reel, 2, "mg");
    }
    machine->SetSymbol(3, 0, "mg");
    machine->SetSymbol(4, 0, "mg");
    machine->SetSymbol(4, 1, "mg");
    machine->Tally();
    EXPECT_EQ(machine->numFreespinSymbols, 6);
    EXPECT_EQ(machine->numMinigameSymbols, 6);
    EXPECT_TRUE(machine->freespinFeatureTriggered);
    EXPECT_EQ(machine->freespinHitCreditValue, Decimal(20));
    EXPECT_TRUE(machine->minigameFeatureTriggered);
    // The mini-game is triggered without a credit of its own, unlike the "bo", which pay 20 at
    // once.
    EXPECT_TRUE(machine->minigameHitCreditValue.IsZero());
}

// The same kind of line win makes a paid spin tumble. On a free spin it gives no respin token, so
// the spin ends with this one grid.
TEST(Tumbler, AFreeSpinWithAPayingLineDoesNotTumble) {
    auto machine = Ready(SpinType::FREESPIN);
    Window window = Quiet();
    window[0][1] = window[1][1] = window[2][1] = "12";
    testing::SetWindow(*machine, window);
    machine->Tally();
    machine->ActuateResults();
    EXPECT_FALSE(machine->willTumble());
    EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), 0);
}

// The multiplier for a count is (count + 7) / 5 in whole numbers, held between 1 and 3: 2 gives 1,
// 3 gives 2 and 8 gives 3. The spin adds two free spins for each of the marks 3, 8 and 13 that it
// passes, so going from 0 to 8 passes two and gains 4. The count stops at 13, so 1 + 13 stays at
// 13 and gains 6, and a count already at 13 gains nothing.
TEST(Tumbler, TheCollectionMarksAddFreeSpinsAndRaiseTheMultiplier) {
    const struct {
        // The count before this spin, carried over from earlier free spins.
        int collected;
        int shown;
        int gained;
        int after;
        // The multiplier a later tally gives once this spin's symbols have been added to the
        // count.
        int nextMultiplier;
    } cases[] = {
        {0, 0, 0, 0, 1}, {0, 2, 0, 2, 1},   {2, 3, 2, 5, 2},   {2, 1, 2, 3, 2}, {7, 2, 2, 9, 3},
        {0, 8, 4, 8, 3}, {12, 1, 2, 13, 3}, {13, 3, 0, 13, 3}, {3, 4, 0, 7, 2}, {1, 13, 6, 13, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.collected << " + " << c.shown);
        auto machine = Ready(SpinType::FREESPIN);
        machine->accumulatedFreespinSymbols = c.collected;
        testing::SetWindow(*machine, Quiet());
        for (int i = 0; i < c.shown; ++i) machine->SetSymbol(i % 5, i / 5, "bo");
        machine->Tally();
        // Tally reads the count but does not add to it; that is left to ActuateResults. The two
        // must keep this order, or a spin would be paid with a multiplier it has only just earned:
        // with 2 collected and 3 shown it pays at 1, not 2.
        EXPECT_EQ(machine->creditWinningsMult,
                  Decimal(std::max(std::min((c.collected + 7) / 5, 3), 1)))
            << "this spin pays at the count collected before it";
        EXPECT_EQ(machine->freespinsGained, 0) << "a free spin never wins ten more";
        EXPECT_TRUE(machine->freespinHitCreditValue.IsZero());
        machine->ActuateResults();
        EXPECT_EQ(machine->freespinsGained, c.gained);
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), c.gained);
        EXPECT_EQ(machine->accumulatedFreespinSymbols, c.after);
        // Tallying the same window again shows the multiplier from the raised count.
        machine->Tally();
        EXPECT_EQ(machine->creditWinningsMult, Decimal(c.nextMultiplier));
    }
    // The next paid spin that does not tumble starts the count again.
    auto machine = Ready(SpinType::NORMAL);
    machine->accumulatedFreespinSymbols = 9;
    testing::SetWindow(*machine, Quiet());
    machine->Tally();
    EXPECT_EQ(machine->accumulatedFreespinSymbols, 0);
}

TEST(Tumbler, TwoFreeSpinSymbolsPlayNoNearHit) {
    auto machine = Ready();
    testing::SetWindow(*machine, Quiet());
    machine->SetSymbol(0, 0, "bo");
    machine->SetSymbol(1, 0, "bo");
    machine->Tally();
    EXPECT_EQ(machine->nearHitAfterReel, 5);
}

// Forcing adds one "mg" to each of the two reels, so the total is 2, or 3 when another already
// stands on the first reel. For "bo" the spin type is read at the call: the same machine refuses
// on a free spin and writes three once it is a normal spin.
TEST(Tumbler, TheForcedMiniGameAddsOnlyToReelsTwoAndThree) {
    for (const bool thirdElsewhere : {false, true}) {
        auto machine = Ready();
        testing::SetWindow(*machine, Quiet());
        if (thirdElsewhere) machine->SetSymbol(0, 1, "mg");
        machine->AddMinigameScatter();
        EXPECT_EQ(machine->numMinigameSymbols, thirdElsewhere ? 3 : 2);
        for (const int reel : {1, 2}) {
            int shown = 0;
            // The comparison adds 1 for a match and 0 otherwise, so the sum counts the symbols on
            // the reel.
            for (int row = 0; row < 3; ++row) shown += machine->slotResults(reel, row) == "mg";
            EXPECT_EQ(shown, 1) << "reel " << reel;
        }
    }
    auto machine = Ready(SpinType::FREESPIN);
    testing::SetWindow(*machine, Quiet());
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 0) << "no forced \"bo\" on a free spin";
    machine->spinType = SpinType::NORMAL;
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 3);
}

// A chain that keeps winning would hold the machine: the fiftieth tumble wins nothing, ends the
// chain and looks at the features.
TEST(Tumbler, TheChainEndsAfterFiftyTumblesAsAGridThatWinsNothing) {
    auto machine = Ready(SpinType::NORMAL);
    Window winning = Quiet();
    winning[0][1] = winning[1][1] = winning[2][1] = "09";
    for (const int reel : {0, 1, 2}) winning[static_cast<std::size_t>(reel)][2] = "bo";
    // A normal spin's SetSlotResults sets the tumble count to 0. It must run before the loop,
    // whose first pass does not call it.
    machine->SetSlotResults();
    // The first pass is the paid grid, with no tumble yet, so pass n has n - 1 tumbles behind it
    // and one pass more than the limit is needed to reach it.
    for (int tumble = 1; tumble <= Machine::kMostTumbles + 1; ++tumble) {
        SCOPED_TRACE(tumble);
        if (tumble > 1) {
            machine->spinType = SpinType::RESPIN;
            machine->SetSlotResults();
        }
        // The winning window is put back after each rebuild, so that the cap is the one thing that
        // can end the chain.
        testing::SetWindow(*machine, winning);
        machine->Tally();
        // Tokens from the pass before are dropped first; otherwise the respins would pile up and
        // the count below could not be 1.
        machine->ClearTokens();
        machine->ActuateResults();
        machine->SetFinalPayout();
        const bool last = machine->tumbles() >= Machine::kMostTumbles;
        EXPECT_EQ(machine->tumbles(), tumble - 1);
        EXPECT_EQ(machine->willTumble(), !last);
        EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), last ? 0 : 1);
        EXPECT_EQ(machine->freespinFeatureTriggered, last);
        // Until the cap, each grid pays its line win of 15 and the "bo" wait. On the capped grid
        // the line pays nothing and the "bo" row pays 20.
        EXPECT_EQ(machine->finalCreditPayout, last ? Decimal(20) : Decimal(15))
            << "the capped grid pays only its feature";
        if (last) break;
    }
    EXPECT_EQ(machine->tumbles(), Machine::kMostTumbles);
    machine->spinType = SpinType::NORMAL;
    machine->SetSlotResults();
    EXPECT_EQ(machine->tumbles(), 0) << "a paid spin starts a new chain";
}

// The arguments are the count before, the number added and the mark. The mark is reached when
// before < mark <= before + added: 2 + 1 reaches 3, and 2 + 5 passes it. From 3 it has already
// been reached, and from 0 with a mark of 0 nothing is crossed.
TEST(Tumbler, TheThresholdIsCrossedOnlyByTheSpinThatReachesIt) {
    EXPECT_TRUE(Machine::reachThreshold(2, 1, 3));
    EXPECT_TRUE(Machine::reachThreshold(2, 5, 3));
    EXPECT_FALSE(Machine::reachThreshold(3, 1, 3));
    EXPECT_FALSE(Machine::reachThreshold(1, 1, 3));
    EXPECT_FALSE(Machine::reachThreshold(0, 0, 0));
}

TEST(Tumbler, ItsTablesAndPrice) {
    auto machine = Ready();
    EXPECT_EQ(machine->type, MachineType::Tumble);
    EXPECT_EQ(machine->numberOfLines(), 20);
    EXPECT_EQ(machine->PlayPriceForBetLevel(Decimal(1)), Decimal(20));
    // The stops 38 and 39 expected in the respin test rely on this length of 40; a different strip
    // length would change the wrapped figures there.
    for (const auto& strip : machine->reelsData) EXPECT_EQ(strip.size(), 40U);
    EXPECT_NE(SlotMachine::CreateMachine(MachineType::Tumble), nullptr);
}

}  // namespace
}  // namespace zentorra
