// Chicken and Knight: the prizes drawn at a trigger as permutations of their rollers, Chicken's
// rising free-spin multiplier, Knight's colosseum multiplier and wild patterns, the near hits and
// the defaults of a free spin played before any trigger.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "slot_rules/machines/ReadyMachine.h"
#include "slots/machines/ChickenSlotMachine.h"
#include "slots/machines/KnightSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using testing::FillLosing;
using testing::PlaceLine;
using testing::PlaceOn;
using testing::Ready;
using testing::SettleSpin;

// The values, in stakes, of a prize and the prizes not won.
template <std::size_t N>
std::vector<int> Sorted(const Decimal& won, const std::array<Decimal, N>& others,
                        const Decimal& stake) {
    // The won prize joins the others before sorting, so a caller can compare the whole draw with
    // one fixed list whichever prize was won. Each amount is divided by the stake and cut to an
    // int: at a stake of 50, a prize of 150 reads as 3, and a fraction of a stake would be lost.
    std::vector<int> values = {static_cast<int>((won / stake).ToDouble())};
    for (const Decimal& other : others)
        values.push_back(static_cast<int>((other / stake).ToDouble()));
    std::sort(values.begin(), values.end());
    return values;
}

// The prize is random, so 200 seeded spins check two things: each spin's four prizes are a
// permutation of 1 to 4 stakes, and over the whole run each of the four is won at least once.
TEST(Chicken, TwoBoOffReelThreeWinAPrizeOfOneToFourStakes) {
    RandomSet::Seed(11);
    std::set<int> won;
    for (int spin = 0; spin < 200; ++spin) {
        auto machine = Ready<ChickenSlotMachine>();
        machine->SetSpinBet(2);
        FillLosing(*machine);
        PlaceOn(*machine, {0, 1}, "bo");
        SettleSpin(*machine);
        ASSERT_TRUE(machine->bonusPrizeTriggered());
        EXPECT_TRUE(machine->minigameFeatureTriggered) << "raised at the payout";
        // The bet is per line, so 2 on 25 lines makes a stake of 50 and the prizes 50, 100, 150
        // and 200.
        const Decimal stake = 2 * 25;
        EXPECT_EQ(Sorted(machine->bonusPrize, machine->bonusOtherPrizes, stake),
                  (std::vector<int>{1, 2, 3, 4}));
        // The prize must be the whole payout: a line win in the filled window, or a prize added
        // twice, would break the equality.
        EXPECT_EQ(machine->finalCreditPayout, machine->bonusPrize);
        EXPECT_EQ(machine->nearHitAfterReel, 1);
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 0);
        won.insert(static_cast<int>((machine->bonusPrize / stake).ToDouble()));
    }
    EXPECT_EQ(won, (std::set<int>{1, 2, 3, 4}));
}

// The prize needs "bo" on reels 0 and 1, none on reel 2, and a paid spin. A third "bo" on reel 2
// gives ten free spins in its place, on paid and free spins alike.
TEST(Chicken, NoPrizeWithoutExactlyTwoOffReelThree) {
    const struct {
        SpinType kind;
        std::vector<int> reels;
        bool prize;
        int freeSpins;
    } cases[] = {{SpinType::NORMAL, {0, 1, 2}, false, 10},
                 {SpinType::NORMAL, {0, 2}, false, 0},
                 {SpinType::FREESPIN, {0, 1}, false, 0},
                 {SpinType::NORMAL, {1}, false, 0},
                 {SpinType::FREESPIN, {0, 1, 2}, false, 10}};
    for (const auto& c : cases) {
        auto machine = Ready<ChickenSlotMachine>(c.kind);
        FillLosing(*machine);
        PlaceOn(*machine, c.reels, "bo");
        SettleSpin(*machine);
        EXPECT_EQ(machine->bonusPrizeTriggered(), c.prize) << c.reels.size();
        EXPECT_TRUE(machine->bonusPrize.IsZero());
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), c.freeSpins) << c.reels.size();
    }
}

// One machine is kept for the whole run because the multiplier lives in it from spin to spin. The
// first free spin after the trigger still pays x 1, the second x 2, and so on.
TEST(Chicken, TheFreeSpinMultiplierRisesToTen) {
    auto machine = Ready<ChickenSlotMachine>();
    EXPECT_EQ(machine->freegameMult, 1) << "a free spin before any trigger pays x 1";
    FillLosing(*machine);
    PlaceOn(*machine, {0, 1, 2}, "bo");
    SettleSpin(*machine);
    machine->spinType = SpinType::FREESPIN;
    machine->spinLineLevel = 1;
    // Fourteen spins go past the ceiling: spin 3 pays 60, spin 10 pays 200, and spins 11 to 14
    // stay at 200.
    for (int spin = 1; spin <= 14; ++spin) {
        FillLosing(*machine);
        PlaceLine(*machine, 0, {"10", "10", "10", "02", "03"});
        // The twelfth free spin wins ten more on the way.
        if (spin == 12) PlaceOn(*machine, {0, 1, 2}, "bo", 0);
        SettleSpin(*machine);
        // On spin 12 the three "bo" must neither restart the multiplier nor add a pay, so 200 is
        // expected there too.
        EXPECT_EQ(machine->finalCreditPayout, Decimal(20 * std::min(spin, 10))) << spin;
    }
    // A zero multiplier would wipe out every win, so Tally has to raise it to 1.
    machine->freegameMult = 0;
    machine->Tally();
    EXPECT_EQ(machine->creditWinningsMult, Decimal(1)) << "never 0";
}

// Forcing on a paid spin builds up: the mini-game call writes two "bo", and the free-spin call
// brings the count to three. On a free spin both calls must leave the window without any.
TEST(Chicken, ForcedFeaturesWriteBoOnTheirReels) {
    RandomSet::Seed(12);
    auto machine = Ready<ChickenSlotMachine>();
    FillLosing(*machine);
    machine->AddMinigameScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 2);
    machine->Tally();
    EXPECT_TRUE(machine->bonusPrizeTriggered());
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 3);
    auto free = Ready<ChickenSlotMachine>(SpinType::FREESPIN);
    FillLosing(*free);
    free->AddFreespinScatter();
    free->AddMinigameScatter();
    EXPECT_EQ(free->numFreespinSymbols, 0);
}

// One trigger draws the prize, the colosseum multiplier and the wild pattern roller together. Both
// draws are checked as permutations, and the 200 spins must reach every multiplier, though not
// every prize.
TEST(Knight, ATriggerSettlesPrizeMultiplierAndPatternRoller) {
    RandomSet::Seed(13);
    std::set<int> mults;
    for (int spin = 0; spin < 200; ++spin) {
        auto machine = Ready<KnightSlotMachine>();
        FillLosing(*machine);
        PlaceOn(*machine, {0, 1, 2}, "bo");
        SettleSpin(*machine);
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 3);
        const Decimal stake = 25;
        EXPECT_EQ(Sorted(machine->freegamePrize, machine->freegameOtherPrizes, stake),
                  (std::vector<int>{4, 5, 6, 7, 11}));
        std::vector<int> all = {machine->colosseumMult};
        all.insert(all.end(), machine->colosseumOtherMults.begin(),
                   machine->colosseumOtherMults.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 5, 8}));
        EXPECT_EQ(machine->finalCreditPayout, machine->freegamePrize);
        // Compared by address: the pointer must lead to one of this machine's own two rollers.
        EXPECT_TRUE(machine->currentWildStripRoller == &machine->wildStrip1Roller ||
                    machine->currentWildStripRoller == &machine->wildStrip2Roller);
        mults.insert(machine->colosseumMult);
    }
    EXPECT_EQ(mults, (std::set<int>{1, 2, 3, 5, 8}));
}

// Three "10" pay 15, or 75 under a multiplier of 5, also when wilds complete the run. The "08"
// line keeps its plain 10.
TEST(Knight, TheColosseumMultipliesTenLinesInFreeSpinsOnly) {
    const struct {
        SpinType kind;
        std::vector<std::string> line;
        int pay;
    } cases[] = {
        {SpinType::FREESPIN, {"10", "10", "10", "02", "03"}, 15 * 5},
        {SpinType::FREESPIN, {"10", "wi", "wi", "02", "03"}, 15 * 5},
        {SpinType::FREESPIN, {"08", "08", "08", "02", "03"}, 10},
        {SpinType::NORMAL, {"10", "10", "10", "02", "03"}, 15},
    };
    for (const auto& c : cases) {
        auto machine = Ready<KnightSlotMachine>(c.kind, 1);
        // Set by hand, also for the paid spin, so its 15 shows that the spin's kind holds the
        // multiplier off. SetSlotResults is not called in this loop because it would put the value
        // back to 1 on a paid spin.
        machine->colosseumMult = 5;
        FillLosing(*machine);
        PlaceLine(*machine, 0, c.line);
        machine->Tally();
        machine->SetFinalPayout();
        EXPECT_EQ(machine->finalCreditPayout, Decimal(c.pay)) << c.line[0] << c.line[1];
    }
    auto machine = Ready<KnightSlotMachine>();
    machine->colosseumMult = 5;
    machine->freegamePrize = 7;
    machine->SetSlotResults();
    EXPECT_EQ(machine->colosseumMult, 1) << "a paid spin resets the free game's values";
    EXPECT_TRUE(machine->freegamePrize.IsZero());
}

TEST(Knight, FreeSpinsDrawWildPatternsOfReelsTwoToFour) {
    RandomSet::Seed(14);
    auto machine = Ready<KnightSlotMachine>(SpinType::FREESPIN);
    EXPECT_EQ(machine->currentWildStripRoller, &machine->wildStrip1Roller)
        << "a free spin before any trigger has a roller";
    std::set<int> patterns;
    for (int spin = 0; spin < 300; ++spin) {
        // Each round prepares the machine before drawing new results; the pattern and the wilds it
        // wrote are read before the tally.
        machine->PrepMachine();
        machine->SetSlotResults();
        const int pattern = machine->currentWildStrip;
        // These bounds are asserted, not just expected, because the pattern indexes wildStripTable
        // below and a bad value would read outside it.
        ASSERT_GE(pattern, 1);
        ASSERT_LE(pattern, 7);
        patterns.insert(pattern);
        for (int reel = 0; reel < 5; ++reel) {
            // The table row says which reels turn wild: such a reel must show "wi" in all three
            // rows, and any other reel none, so no wild may come from the strips themselves.
            const bool wild = machine->wildStripTable[static_cast<std::size_t>(pattern)]
                                                     [static_cast<std::size_t>(reel)];
            EXPECT_EQ(testing::CountOn(*machine, reel, "wi"), wild ? 3 : 0)
                << pattern << ":" << reel;
        }
        machine->Tally();
        EXPECT_EQ(machine->freespinsGained, 0) << "set 1 has no bo";
    }
    EXPECT_EQ(patterns.size(), 7u);
}

TEST(Knight, NearHitAndForcing) {
    // Each entry pairs the reels holding a "bo" with the expected nearHitAfterReel. Only reels 0
    // and 1 together give a near hit, with the value 1; 5, the number of reels, stands for none.
    testing::ExpectNearHits<KnightSlotMachine>({{{0, 1}, 1}, {{0, 2}, 5}, {{1, 2}, 5}, {{}, 5}});
    RandomSet::Seed(15);
    auto machine = Ready<KnightSlotMachine>();
    FillLosing(*machine);
    // The two forced features share the "bo" symbol, so calling both must still leave exactly one
    // on each of reels 0 to 2.
    machine->AddMinigameScatter();
    machine->AddFreespinScatter();
    for (const int reel : {0, 1, 2}) EXPECT_EQ(testing::CountOn(*machine, reel, "bo"), 1) << reel;
    auto free = Ready<KnightSlotMachine>(SpinType::FREESPIN);
    FillLosing(*free);
    free->AddFreespinScatter();
    EXPECT_EQ(free->numFreespinSymbols, 0);
}

}  // namespace
}  // namespace zentorra
