// Wealth God: its fixed price, its ways, the free spins by "bo" count and the capped multiplier
// that advances once per free spin.

#include <gtest/gtest.h>

#include <vector>

#include "slot_rules/machines/ReadyMachine.h"
#include "slots/machines/WealthGodSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = WealthGodSlotMachine;
using testing::FillLosing;
using testing::PlaceOn;
using testing::Ready;

TEST(WealthGod, ThirtyBetsASpinAndItsWays) {
    auto machine = Ready<Machine>();
    EXPECT_EQ(machine->PlayPriceForBetLevel(Decimal(1)), Decimal(30));
    // Each window lists the reels from left to right. In the first case "03" stands on the first
    // two reels and not on the third, which pays 2; in the second it misses the second reel, so
    // the four "03" pay nothing. In the third "wi" stands in for "10" on the second and fourth
    // reels, which makes five of a kind for 500.
    const struct {
        std::vector<std::vector<std::string>> window;
        int pay;
    } cases[] = {
        {{{"03", "05", "06"},
          {"03", "07", "08"},
          {"05", "06", "07"},
          {"05", "06", "07"},
          {"05", "06", "07"}},
         2},
        {{{"05", "03", "06"},
          {"05", "07", "08"},
          {"03", "06", "07"},
          {"03", "06", "07"},
          {"03", "06", "07"}},
         0},
        {{{"10", "05", "05"},
          {"wi", "07", "08"},
          {"10", "06", "07"},
          {"wi", "06", "07"},
          {"10", "06", "07"}},
         500},
    };
    for (const auto& c : cases) {
        testing::SetWindow(*machine, c.window);
        machine->Tally();
        machine->SetFinalPayout();
        EXPECT_EQ(machine->finalCreditPayout, Decimal(c.pay)) << c.window[0][0];
    }
    machine->SetSpinBet(1);
    // The payout is written by hand to test the exact edge: 6 x 30 x 1 = 180 must already count as
    // big.
    machine->finalCreditPayout = 180;
    machine->SetBigWin();
    EXPECT_TRUE(machine->bigWin) << "the big win starts at 6 x 30 x bet";
}

// Free spins counted from 1 after a trigger and their multipliers, by "bo" count.
TEST(WealthGod, TheMultiplierTable) {
    // The multiplier starts at 2 and rises by one after every five free spins until it reaches the
    // number of "bo" that triggered. With 5 "bo", spins 1 to 5 pay x2 and spins 16 to 25 stay at
    // x5.
    const struct {
        int bo;
        int spins;
        int pay;
        std::vector<int> mults;
    } cases[] = {
        {3, 10, 30, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3}},
        {4, 15, 60, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4}},
        {5, 25, 150, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        auto machine = Ready<Machine>();
        FillLosing(*machine);
        const std::vector<int> reels = {0, 1, 2, 3, 4};
        PlaceOn(*machine, {reels.begin(), reels.begin() + c.bo}, "bo");
        testing::SettleSpin(*machine);
        EXPECT_EQ(machine->finalCreditPayout, Decimal(c.pay));
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), c.spins);
        EXPECT_EQ(machine->freespinMaxMult, c.bo);
        // The loop below sets the spin type itself and loads no tokens, so the awarded spins are
        // dropped here. The losing window then removes the "bo", which would otherwise trigger
        // again on each pass.
        machine->ClearTokens();
        machine->spinType = SpinType::FREESPIN;
        FillLosing(*machine);
        for (std::size_t spin = 0; spin < c.mults.size(); ++spin) {
            machine->Tally();
            // The debug re-tally of the same free spin reads the same multiplier.
            machine->Tally();
            EXPECT_EQ(machine->creditWinningsMult, Decimal(c.mults[spin]))
                << c.bo << " spin " << spin + 1;
            // The free spin count moves on here and not in Tally, which is why a second Tally
            // above may not change the multiplier.
            machine->ActuateResults();
        }
    }
}

TEST(WealthGod, ARetriggerKeepsTheCountAndTheCap) {
    auto machine = Ready<Machine>();
    FillLosing(*machine);
    PlaceOn(*machine, {0, 2, 4}, "bo");
    testing::SettleSpin(*machine);
    machine->spinType = SpinType::FREESPIN;
    FillLosing(*machine);
    for (int spin = 0; spin < 7; ++spin) {
        machine->Tally();
        machine->ActuateResults();
    }
    // The loop never loaded the first trigger's ten tokens. Without this they would add to the ten
    // of the retrigger checked below.
    machine->ClearTokens();
    PlaceOn(*machine, {0, 2, 4}, "bo");
    testing::SettleSpin(*machine);
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 10);
    // The retrigger lands on the eighth free spin, inside the x3 band of spins 6 to 10, so its own
    // scatter pay is multiplied: 30 x 3 = 90.
    EXPECT_EQ(machine->finalCreditPayout, Decimal(90)) << "30 x bet, times 3";
    EXPECT_FALSE(machine->freespinFeatureTriggered);
    EXPECT_EQ(machine->freespinMaxMult, 3);
    // Seven plain free spins and the retrigger make 8. A count restarted by the retrigger would
    // drop the player back to x2.
    EXPECT_EQ(machine->freespinNumber, 8);
    machine->PrepMachine();
    EXPECT_EQ(machine->currentReelData, 1);
}

TEST(WealthGod, ForcedFreeSpinsOnReelsOneThreeAndFive) {
    RandomSet::Seed(5);
    auto machine = Ready<Machine>();
    FillLosing(*machine);
    machine->AddFreespinScatter();
    for (const int reel : {0, 2, 4}) EXPECT_EQ(testing::CountOn(*machine, reel, "bo"), 1) << reel;
    // The same call during a free spin must write no "bo" at all.
    auto free = Ready<Machine>(SpinType::FREESPIN);
    FillLosing(*free);
    free->AddFreespinScatter();
    EXPECT_EQ(free->numFreespinSymbols, 0);
}

}  // namespace
}  // namespace zentorra
