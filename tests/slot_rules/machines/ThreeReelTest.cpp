// Fiery Sevens and Fortunate Wheel: three of a kind with families and wild keys, the weighted
// stops and the wheel, the big win at 25 prices, the bonus-spin result, and the early-level
// counter the two machines share.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random/SlotRandom.h"
#include "slot_rules/RulesTestSupport.h"
#include "slot_rules/machines/ReadyMachine.h"
#include "slots/machines/FierySevensSlotMachine.h"
#include "slots/machines/FortunateWheelSlotMachine.h"
#include "slots/rules/SlotsRNGGod.h"

namespace zentorra {
namespace {

using engine::Decimal;
using testing::PlaceLine;
using testing::Ready;

// Every case is played at a bet of 2, so the expected credit is twice the table figure: "09",
// "10", "09" gives 2 x 200 = 400. "06" and "07" pay together as a family (10), while "06" with
// "09" pays nothing. A "wi" completes a line and doubles it where the table lets you compare:
// three "06" pay 20, two "06" with a "wi" pay 40.
TEST(FierySevens, ThreeOfAKindFamiliesAndWildKeys) {
    const struct {
        std::vector<std::string> line;
        int pay;
    } cases[] = {{{"06", "07", "wi"}, 20},  {{"09", "10", "09"}, 200},  {{"05", "06", "07"}, 0},
                 {{"06", "06", "06"}, 20},  {{"06", "06", "07"}, 10},   {{"06", "06", "09"}, 0},
                 {{"06", "06", "wi"}, 40},  {{"10", "10", "wi"}, 5000}, {{"05", "05", "wi"}, 4},
                 {{"09", "10", "wi"}, 400}, {{"07", "07", "wi"}, 80}};
    for (const auto& c : cases) {
        auto machine = Ready<FierySevensSlotMachine>();
        machine->SetSpinBet(2);
        // The losing fill has to come before the placed line, otherwise it would write over it.
        // With the rest of the window losing, the payout comes from this one line.
        testing::FillLosing(*machine);
        PlaceLine(*machine, 0, c.line);
        machine->Tally();
        machine->SetFinalPayout();
        EXPECT_EQ(machine->finalCreditPayout, Decimal(2 * c.pay))
            << c.line[0] << c.line[1] << c.line[2];
    }
}

// The price is three bets, so 2 costs 6. The 75 case equals 25 x 3, the price of a bet of 1 times
// 25, and it counts as big, so reaching the limit is enough. Free spins and bonus spins get no big
// win here, even at 500.
TEST(FierySevens, ThreeBetsASpinAndTheBigWinAtTwentyFive) {
    auto machine = Ready<FierySevensSlotMachine>();
    EXPECT_EQ(machine->PlayPriceForBetLevel(Decimal(2)), Decimal(6));
    const struct {
        SpinType kind;
        int pay;
        bool big;
    } cases[] = {{SpinType::NORMAL, 80, true},
                 {SpinType::NORMAL, 60, false},
                 {SpinType::RESPIN, 75, true},
                 {SpinType::FREESPIN, 500, false},
                 {SpinType::BONUS, 500, false}};
    // One machine serves all the cases, so SetBigWin has to clear the flag as well as set it: the
    // true left by 80 would otherwise still stand at 60.
    for (const auto& c : cases) {
        machine->spinType = c.kind;
        machine->finalCreditPayout = c.pay;
        machine->SetBigWin();
        EXPECT_EQ(machine->bigWin, c.big) << c.pay;
    }
    RandomSet::Seed(31);
    testing::FillLosing(*machine);
    // Forcing the mini-game on this machine puts a "wi" in the middle row of the third reel, while
    // forcing free spins adds no symbol to the count.
    machine->AddMinigameScatter();
    EXPECT_EQ(machine->slotResults(2, 1), "wi");
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 0);
}

// The counter of the early-level help over a run of spins: two Fortunate Wheel spins then a
// Fiery Sevens one count 1, 2, 3; a guarantee sets it to -8; level 3 leaves it alone.
TEST(EarlyLevelCounter, SharedByTheThreeReelMachines) {
    // The counter is reached through a static function that returns a reference, so its value
    // outlives a test. It is zeroed here and again at the end, so that neither this test nor a
    // later one starts from a leftover count.
    SlotsRNGGod::fierySevensFTUX() = 0;
    testing::FakeSpinContext context;
    context.level = 1;
    auto wheel = Ready<FortunateWheelSlotMachine>();
    auto sevens = Ready<FierySevensSlotMachine>();
    // Both machines are bound to one context. The level is changed further down without binding
    // again, so the machines must read it from this object, which has to live as long as they are
    // used.
    wheel->BindContext(context);
    sevens->BindContext(context);
    SlotRandom::Seed(SlotRandom::Source::Machine, 41);
    wheel->AnalyzeRNGControl();
    wheel->AnalyzeRNGControl();
    EXPECT_EQ(SlotsRNGGod::fierySevensFTUX(), 2);
    sevens->AnalyzeRNGControl();
    // The third spin is the first that may be guaranteed, so two outcomes are right: the count
    // goes on to 3, or the guarantee comes and sets it to -8. The flag in control must agree with
    // whichever happened.
    const int counter = SlotsRNGGod::fierySevensFTUX();
    EXPECT_TRUE(counter == 3 || counter == -8) << counter;
    EXPECT_EQ((sevens->control & SpinControl::GUARANTEE_HIT) != 0, counter == -8);

    // From a fresh counter the guarantee falls on spins 3 to 6, then 11 to 14 spins later.
    for (int run = 0; run < 40; ++run) {
        SlotsRNGGod::fierySevensFTUX() = 0;
        std::vector<int> guaranteed;
        // Twenty spins are just enough for two guarantees: the first comes by spin 6 and the
        // second at most 14 spins later, 6 + 14 = 20.
        for (int spin = 1; spin <= 20; ++spin) {
            sevens->AnalyzeRNGControl();
            if ((sevens->control & SpinControl::GUARANTEE_HIT) != 0) guaranteed.push_back(spin);
        }
        // This is an ASSERT because the lines below index the second element, which must not be
        // read when it is absent.
        ASSERT_GE(guaranteed.size(), 2u);
        EXPECT_GE(guaranteed[0], 3);
        EXPECT_LE(guaranteed[0], 6);
        // The gap follows from the reset to -8: 11 spins bring the counter to 3 and 14 bring it to
        // 6, the same range as from a fresh start.
        EXPECT_GE(guaranteed[1] - guaranteed[0], 11);
        EXPECT_LE(guaranteed[1] - guaranteed[0], 14);
    }
    context.level = 3;
    // Any value other than a fresh 0 shows that the counter is untouched: a counted spin would
    // leave 6 or -8 here.
    SlotsRNGGod::fierySevensFTUX() = 5;
    sevens->AnalyzeRNGControl();
    EXPECT_EQ(SlotsRNGGod::fierySevensFTUX(), 5);
    EXPECT_EQ(sevens->control & SpinControl::GUARANTEE_HIT, 0);
    SlotsRNGGod::fierySevensFTUX() = 0;
}

// Runs whole spins through the token and reel path, and checks that a guaranteed one ends with
// credit on a line. The counter is not reset between the two machines, so the second goes on from
// where the first stopped.
TEST(EarlyLevelCounter, AGuaranteedSpinRollsUntilALinePays) {
    SlotsRNGGod::fierySevensFTUX() = 0;
    testing::FakeSpinContext context;
    context.level = 2;
    for (const MachineType type : {MachineType::FierySevens, MachineType::FortunateWheel}) {
        auto machine = SlotMachine::CreateMachine(type);
        machine->BindContext(context);
        int guaranteed = 0;
        for (int spin = 0; spin < 200; ++spin) {
            machine->InsertToken(SpinType::NORMAL, 1, 1);
            machine->RunMachineReelsSpinning();
            if ((machine->control & SpinControl::GUARANTEE_HIT) == 0) continue;
            ++guaranteed;
            // Adding up the line credits, not the final payout, keeps the wheel's pay out of the
            // check.
            Decimal lines;
            for (const Decimal& credit : machine->lineCreditValues) lines += credit;
            EXPECT_GT(lines, Decimal()) << MachineTypeName(type) << ": the wheel alone is no hit";
        }
        // Guarantees are at most 14 spins apart, so 200 spins hold at least 200 / 14 = 14 of them
        // in whole numbers.
        EXPECT_GE(guaranteed, 200 / 14) << MachineTypeName(type);
    }
    SlotsRNGGod::fierySevensFTUX() = 0;
}

TEST(FortunateWheel, TheWheelShowsOnReelThreeAndPaysWithTheSpin) {
    auto machine = Ready<FortunateWheelSlotMachine>();
    EXPECT_EQ(machine->PlayPriceForBetLevel(Decimal(1)), Decimal(5));
    machine->stops = {5, 5, 2};
    RandomSet::Seed(32);
    for (const auto& [stop, shows] : std::vector<std::pair<int, bool>>{{2, true}, {3, false}}) {
        // With a single weighted entry left, the draw for the third reel can end on one stop only.
        // Stop 2 brings "mg" to the top row and stop 3 does not.
        machine->reelsWeights[2].clear();
        machine->reelsWeights[2].add(stop, 1);
        machine->SetSlotResults();
        EXPECT_EQ(machine->slotResults(2, 0) == "mg", shows) << stop;
        EXPECT_EQ(machine->stops[2], stop);
    }
    machine = Ready<FortunateWheelSlotMachine>();
    machine->SetSpinBet(10);
    testing::FillLosing(*machine);
    machine->SetSymbol(2, 0, "mg");
    // With the same value in every wheel slot, the result does not depend on where the wheel
    // lands. The payout checked below is 100 x 10 x 5 = 5000.
    machine->wheelValues.fill(100);
    machine->Tally();
    // Tally records the wheel hit and marks its cell, but minigameFeatureTriggered stays false
    // until SetFinalPayout has added the pay. Code that looks at the flag between the two calls
    // sees no feature.
    EXPECT_TRUE(machine->wheelMinigameHit);
    EXPECT_FALSE(machine->minigameFeatureTriggered) << "no mini-game scene for the wheel";
    EXPECT_EQ(machine->scatterWinningSymbols(2, 0), 1);
    machine->SetFinalPayout();
    EXPECT_TRUE(machine->minigameFeatureTriggered);
    EXPECT_EQ(machine->finalCreditPayout, Decimal(5000));
    machine->SetBigWin();
    EXPECT_TRUE(machine->bigWin) << "5000 against 25 x 10 x 5";
}

// At a bet of 1 the table figures are the credits themselves. The second half covers forcing: free
// spins add no symbol, and a second call for the mini-game finds the "mg" already on the third
// reel and leaves the count at 1.
TEST(FortunateWheel, LinesFamiliesAndForcing) {
    const struct {
        std::vector<std::string> line;
        int pay;
    } cases[] = {{{"wi", "wi", "wi"}, 1000}, {{"06", "07", "wi"}, 5}, {{"06", "06", "wi"}, 10},
                 {{"09", "10", "10"}, 20},   {{"04", "04", "04"}, 2}, {{"04", "04", "05"}, 0}};
    for (const auto& c : cases) {
        auto machine = Ready<FortunateWheelSlotMachine>(SpinType::NORMAL, 1);
        testing::FillLosing(*machine);
        PlaceLine(*machine, 0, c.line);
        machine->Tally();
        machine->SetFinalPayout();
        EXPECT_EQ(machine->finalCreditPayout, Decimal(c.pay))
            << c.line[0] << c.line[1] << c.line[2];
    }
    RandomSet::Seed(33);
    auto machine = Ready<FortunateWheelSlotMachine>();
    testing::FillLosing(*machine);
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 0);
    machine->AddMinigameScatter();
    EXPECT_EQ(testing::CountOn(*machine, 2, "mg"), 1);
    machine->AddMinigameScatter();
    EXPECT_EQ(machine->numMinigameSymbols, 1);
    machine->Tally();
    machine->ActuateResults();
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 0);
}

// A bonus spin over the cap only goes through the loss step (six different line symbols on the
// first two reels); under it, a draw above one half plants a three-long line win.
TEST(ThreeReelBonusSpins, TheCapAndThePlantedWin) {
    for (const MachineType type : {MachineType::FierySevens, MachineType::FortunateWheel}) {
        auto machine = SlotMachine::CreateMachine(type);
        testing::FakeSpinContext context;
        machine->BindContext(context);
        machine->spinType = SpinType::BONUS;
        machine->SetSpinBet(1);
        machine->spinLineLevel = machine->numberOfLines();
        RandomSet::Seed(34);
        context.bonusWinnings = 2000;
        for (int spin = 0; spin < 50; ++spin) {
            machine->SetBonusSpinResults();
            // The loss step must also leave no feature symbols, or a spin over the cap could still
            // open a feature.
            EXPECT_EQ(machine->numMinigameSymbols + machine->numFreespinSymbols, 0);
            std::set<std::string> shown;
            for (int reel = 0; reel < 2; ++reel) {
                for (int row = 0; row < 3; ++row) shown.insert(machine->slotResults(reel, row));
            }
            EXPECT_EQ(shown.size(), 6u) << MachineTypeName(type) << ": over the cap";
        }
        context.bonusWinnings = 0;
        // The draw of 0.9 lies above one half and so takes the branch that plants a win.
        // SetBonusSpinResults only writes the window; the line credits come from the Tally after
        // it.
        context.unitDraws = {0.9f};
        machine->SetBonusSpinResults();
        machine->Tally();
        Decimal lines;
        for (const Decimal& credit : machine->lineCreditValues) lines += credit;
        EXPECT_GT(lines, Decimal()) << MachineTypeName(type) << ": the planted win";
    }
}

}  // namespace
}  // namespace zentorra
