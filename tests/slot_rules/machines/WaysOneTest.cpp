// Ways One: its fixed price, its ways pay and the free spins for "bo" on reels 1, 3 and 5.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/WaysOneSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = WaysOneSlotMachine;

// Gives a machine with a bet of 1 and line level 3. Tests that need another bet set it afterwards.
std::unique_ptr<Machine> Ready(SpinType kind = SpinType::NORMAL) {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = kind;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 3;
    return machine;
}

// Ways multiply the matching cells of each reel from the left: one "10", then "10" and "wi", then
// one "10" make 1 x 2 x 1 = 2 ways. The price is ten bets whatever the number of lines. At bet 3
// the big win starts at 6 x 10 x 3 = 180, so 60 stays below it.
TEST(WaysOne, TenBetsASpinAndTwoWaysOfThreeTens) {
    auto machine = Ready();
    EXPECT_EQ(machine->PlayPriceForBetLevel(Decimal(1)), Decimal(10));
    EXPECT_EQ(machine->scatterPayoutMult(), Decimal(1));
    EXPECT_EQ(machine->numberOfLines(), 3);
    machine->SetSpinBet(3);
    testing::SetWindow(*machine, {{"10", "01", "02"},
                                  {"10", "wi", "03"},
                                  {"04", "10", "05"},
                                  {"06", "07", "08"},
                                  {"01", "02", "03"}});
    machine->Tally();
    machine->SetFinalPayout();
    EXPECT_EQ(machine->finalCreditPayout, Decimal(60)) << "10 x 2 ways x bet 3";
    machine->SetBigWin();
    EXPECT_FALSE(machine->bigWin) << "the big win starts at 6 x 10 x bet";
}

// The first two reels match in 2 x 2 = 4 ways, but the third has neither "10" nor "wi", so the run
// is too short to pay.
TEST(WaysOne, TwoReelsPayNothing) {
    auto machine = Ready();
    testing::SetWindow(*machine, {{"10", "10", "02"},
                                  {"10", "wi", "03"},
                                  {"04", "05", "06"},
                                  {"06", "07", "08"},
                                  {"01", "02", "03"}});
    machine->Tally();
    machine->SetFinalPayout();
    EXPECT_TRUE(machine->finalCreditPayout.IsZero());
}

// The award is drawn, so many spins are tallied and the awards gathered in a set. Comparing the
// whole set checks both that 10, 15 and 20 all turn up and that nothing else does.
TEST(WaysOne, BoOnReelsOneThreeAndFiveWinTenFifteenOrTwenty) {
    RandomSet::Seed(6);
    std::set<int> awards;
    for (const SpinType kind : {SpinType::NORMAL, SpinType::FREESPIN}) {
        for (int i = 0; i < 60; ++i) {
            auto machine = Ready(kind);
            testing::SetWindow(*machine, testing::LosingWindow());
            for (const int reel : {0, 2, 4}) machine->SetSymbol(reel, 1, "bo");
            machine->TallyFreespinFeature();
            EXPECT_TRUE(machine->freespinHitCreditValue.IsZero());
            // On a free spin the award is still given and becomes tokens, but the feature flag
            // stays false.
            EXPECT_EQ(machine->freespinFeatureTriggered, kind == SpinType::NORMAL);
            awards.insert(machine->freespinsGained);
            machine->ActuateResults();
            EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), machine->freespinsGained);
        }
    }
    EXPECT_EQ(awards, (std::set<int>{10, 15, 20}));
    auto machine = Ready(SpinType::FREESPIN);
    // Preparing a free spin switches the machine to its reel set with index 1.
    machine->PrepMachine();
    EXPECT_EQ(machine->currentReelData, 1);
}

// The result is the index of the reel after which the near hit plays: 2 once the first and third
// reels both show "bo". In the other cases it is 5, past the last reel, for none.
TEST(WaysOne, TheNearHitNeedsReelsOneAndThree) {
    const struct {
        std::vector<int> reels;
        int nearHit;
    } cases[] = {{{0, 2}, 2}, {{2, 4}, 5}, {{0}, 5}, {{}, 5}};
    for (const auto& c : cases) {
        auto machine = Ready();
        testing::SetWindow(*machine, testing::LosingWindow());
        for (const int reel : c.reels) machine->SetSymbol(reel, 0, "bo");
        machine->SetNearHit();
        EXPECT_EQ(machine->nearHitAfterReel, c.nearHit) << c.reels.size();
    }
}

TEST(WaysOne, ForcingWritesOneBoOnEachOfReelsOneThreeAndFive) {
    RandomSet::Seed(8);
    auto machine = Ready();
    testing::SetWindow(*machine, testing::LosingWindow());
    // This "bo" is there before the forcing. The third reel must still show one at the end, so
    // forcing has to leave a reel that already has its symbol alone.
    machine->SetSymbol(2, 0, "bo");
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 3);
    for (const int reel : {0, 2, 4}) {
        int shown = 0;
        for (int row = 0; row < 3; ++row) shown += machine->slotResults(reel, row) == "bo";
        EXPECT_EQ(shown, 1) << reel;
    }
    // A free spin is not forced: the losing window keeps a count of 0.
    auto freeSpin = Ready(SpinType::FREESPIN);
    testing::SetWindow(*freeSpin, testing::LosingWindow());
    freeSpin->AddFreespinScatter();
    EXPECT_EQ(freeSpin->numFreespinSymbols, 0);
}

}  // namespace
}  // namespace zentorra
