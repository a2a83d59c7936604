// Zarovodu and Birthday: the trigger prizes and wild keys, the "mg" counted over the free game
// and paid by its last spin, Birthday's leading-reel trigger, feature sets and their choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "slot_rules/machines/ReadyMachine.h"
#include "slots/machines/BirthdaySlotMachine.h"
#include "slots/machines/ZarovoduSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using testing::FillLosing;
using testing::PlaceLine;
using testing::PlaceOn;
using testing::Ready;
using testing::SettleSpin;

TEST(Zarovodu, ATriggerDrawsOneOfFourPrizesAndShowsTheOthers) {
    // The comparisons of how often each prize came up depend on the draws, so the seed keeps them
    // repeatable.
    RandomSet::Seed(21);
    std::map<int, int> drawn;
    for (int spin = 0; spin < 400; ++spin) {
        auto machine = Ready<ZarovoduSlotMachine>();
        machine->SetSpinBet(2);
        FillLosing(*machine);
        PlaceOn(*machine, {0, 2, 4}, "bo");
        // A leftover count from an earlier free game; the trigger has to set it back to 0, or the
        // old "mg" would be paid again at the end of the new game.
        machine->totalFreespinBonusSymbols = 4;
        SettleSpin(*machine);
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 10);
        EXPECT_EQ(machine->finalCreditPayout, machine->freegamePrize);
        EXPECT_EQ(machine->totalFreespinBonusSymbols, 0);
        // The drawn prize and the ones shown beside it must together be the full set, with none
        // missing or repeated. The order in which the others are shown is left open, hence the
        // sort. At a stake of 2 x 25 = 50 the prizes are 1, 2, 3 and 5 stakes.
        std::vector<Decimal> all = {machine->freegamePrize};
        all.insert(all.end(), machine->freegameOtherPrizes.begin(),
                   machine->freegameOtherPrizes.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<Decimal>{50, 100, 150, 250}));
        ++drawn[static_cast<int>(machine->freegamePrize.ToDouble())];
    }
    // The draw is weighted: the smallest prize has to come up more often than the next one.
    EXPECT_GT(drawn[50], drawn[100]);
    EXPECT_GT(drawn[100], 0);
}

TEST(Zarovodu, WildKeysPayThreeAndNineTimes) {
    // One "wi" in the winning run multiplies it by 3 and two by 9. Three "04" pay 5, so 5 x 3 = 15
    // with one wild; four of them with two wilds pay 15 x 9 = 135. An "mg" does not stand in for a
    // symbol: it breaks the run after the first "04" and the line pays 0.
    const struct {
        std::vector<std::string> line;
        int pay;
    } cases[] = {{{"04", "04", "04", "02", "03"}, 5},
                 {{"04", "wi", "04", "02", "03"}, 15},
                 {{"04", "wi", "04", "wi", "03"}, 135},
                 {{"10", "wi", "10", "wi", "10"}, 2700},
                 {{"04", "mg", "04", "04", "03"}, 0}};
    for (const auto& c : cases) {
        auto machine = Ready<ZarovoduSlotMachine>(SpinType::NORMAL, 1);
        FillLosing(*machine);
        PlaceLine(*machine, 0, c.line);
        machine->Tally();
        machine->SetFinalPayout();
        EXPECT_EQ(machine->finalCreditPayout, Decimal(c.pay)) << c.line[1] << c.line[3];
    }
}

TEST(Zarovodu, TheLastFreeSpinPaysAStakePerMgCounted) {
    auto machine = Ready<ZarovoduSlotMachine>();
    machine->SetSpinBet(2);
    FillLosing(*machine);
    PlaceOn(*machine, {0, 2, 4}, "bo");
    SettleSpin(*machine);
    // Cleared after the trigger, so the 10 expected at the end can only have been written by the
    // free spins.
    machine->lastWin = 0;
    // Three free spins of the ten show one "mg" each; the last one pays a line too.
    for (int spin = 1; spin <= 10; ++spin) {
        // Plays the tokens that the trigger queued, one per pass. The assertion stops the test if
        // fewer than ten were there.
        ASSERT_TRUE(machine->LoadNextToken());
        machine->PrepMachine();
        EXPECT_EQ(machine->currentReelData, 1);
        FillLosing(*machine);
        // The window is refilled on each pass, so an "mg" is visible for one spin only. The total
        // of 3 at the end therefore has to come from the count the machine carries from spin to
        // spin.
        if (spin == 2 || spin == 5 || spin == 9) PlaceOn(*machine, {3}, "mg", 0);
        if (spin == 10) PlaceLine(*machine, 0, {"04", "04", "04", "02", "03"});
        SettleSpin(*machine);
        if (spin == 2) {
            EXPECT_EQ(machine->scatterWinningSymbols(3, 0), 1) << "an mg shows as won";
        }
        // Counted "mg" earn nothing while free spins remain; the bonus appears only with the
        // tenth.
        if (spin < 10) {
            EXPECT_TRUE(machine->finalFreespinExtraBonus.IsZero()) << spin;
        }
    }
    EXPECT_EQ(machine->totalFreespinBonusSymbols, 3);
    // Three "mg" at a stake of 2 x 25 = 50 give 150. The line of three "04" adds 5 x 2 = 10, and
    // both go into the payout and the free game's total.
    EXPECT_EQ(machine->finalFreespinExtraBonus, Decimal(150));
    EXPECT_EQ(machine->finalCreditPayout, Decimal(10 + 150));
    EXPECT_EQ(machine->lastWin, Decimal(10)) << "the last win leaves the bonus out";
    EXPECT_EQ(machine->totalFreespinPayout, Decimal(10 + 150));
    EXPECT_FALSE(machine->minigameFeatureTriggered);
}

TEST(Zarovodu, NearHitAndForcing) {
    // A trigger needs "bo" on reels 0, 2 and 4, so the near hit exists only when 0 and 2 have
    // landed and just reel 4 is open: it starts after reel 3. The value 5 lies past the last reel
    // and means no near hit.
    testing::ExpectNearHits<ZarovoduSlotMachine>({{{0, 2}, 3}, {{0, 4}, 5}, {{2, 4}, 5}, {{}, 5}});
    RandomSet::Seed(22);
    auto machine = Ready<ZarovoduSlotMachine>();
    FillLosing(*machine);
    machine->AddFreespinScatter();
    // The wild goes to reel 1, which the trigger does not use, so both forced features fit in one
    // window.
    machine->AddMinigameScatter();
    for (const int reel : {0, 2, 4}) EXPECT_EQ(testing::CountOn(*machine, reel, "bo"), 1) << reel;
    EXPECT_EQ(testing::CountOn(*machine, 1, "wi"), 1) << "the forced mini-game is a wild";
    machine->Tally();
    EXPECT_FALSE(machine->minigameFeatureTriggered);
}

TEST(Birthday, TheTriggerCountsLeadingReels) {
    // Only an unbroken run from reel 0 counts. {0, 1, 2, 4} pays like three because the gap at
    // reel 3 ends the run, and {1, 2, 3} starts nothing because reel 0 is empty.
    const struct {
        std::vector<int> reels;
        bool triggered;
        int pay;  // in stakes
    } cases[] = {{{0, 1, 2}, true, 1},  {{0, 1, 2, 3}, true, 3}, {{0, 1, 2, 3, 4}, true, 10},
                 {{1, 2, 3}, false, 0}, {{0, 1, 3}, false, 0},   {{0, 1, 2, 4}, true, 1}};
    for (const auto& c : cases) {
        auto machine = Ready<BirthdaySlotMachine>();
        FillLosing(*machine);
        PlaceOn(*machine, c.reels, "bo");
        machine->Tally();
        EXPECT_EQ(machine->freespinFeatureTriggered, c.triggered) << c.reels.size();
        EXPECT_EQ(machine->freespinHitCreditValue, Decimal(c.pay * 25)) << c.reels.size();
        machine->ActuateResults();
        // Birthday queues its free spins in SetFinalPayout, later than ActuateResults, which
        // leaves room for the player's choice of a feature set to decide how many there are.
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 0) << "nothing before the payout";
        machine->SetFinalPayout();
        const int spins[] = {10, 7, 5};
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN),
                  c.triggered ? spins[machine->selectedFeatureSet] : 0);
    }
}

TEST(Birthday, AChosenSetDecidesTheSpinsAndMultipliers) {
    RandomSet::Seed(23);
    // Choices outside 0 to 2 are pulled to the nearest valid set: -1 becomes 0, and 3 and 9 become
    // 2.
    const struct {
        int choice;
        int set;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {-1, 0}, {3, 2}, {9, 2}};
    for (const auto& c : cases) {
        auto machine = Ready<BirthdaySlotMachine>();
        EXPECT_EQ(machine->selectedFeatureSet, 0) << "a new machine has set 0";
        FillLosing(*machine);
        PlaceOn(*machine, {0, 1, 2}, "bo");
        machine->Tally();
        // The choice has to fall between the tally that finds the trigger and the payout that
        // queues the spins; after the payout the count of set 0 would already be in the queue.
        machine->SelectFeatureSet(c.choice);
        machine->SetFinalPayout();
        const int spins[] = {10, 7, 5};
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), spins[c.set]) << c.choice;
        // Free spins with two wilds and a line of 10 line bets.
        machine->spinType = SpinType::FREESPIN;
        machine->spinLineLevel = 1;
        // The multipliers each set may draw when two wilds show. The line is worth 10, so a payout
        // of 40 is recorded as x4, which all three sets allow, while x2 belongs to set 0 alone.
        const std::vector<std::set<int>> mults = {{2, 3, 4}, {3, 4, 6}, {4, 6, 10}};
        std::set<int> paid;
        for (int spin = 0; spin < 300; ++spin) {
            FillLosing(*machine);
            PlaceLine(*machine, 0, {"08", "08", "08", "02", "03"});
            PlaceOn(*machine, {3, 4}, "wi", 0);
            machine->Tally();
            machine->SetFinalPayout();
            paid.insert(static_cast<int>(machine->finalCreditPayout.ToDouble()) / 10);
        }
        // Checks that nothing outside the set was paid; it does not ask that every multiplier came
        // up.
        for (const int mult : paid)
            EXPECT_EQ(mults[c.set].count(mult), 1u) << c.choice << " x" << mult;
    }
}

TEST(Birthday, OneWildKeepsTheMultiplierAndARetriggerAddsTheSetInForce) {
    auto machine = Ready<BirthdaySlotMachine>(SpinType::FREESPIN, 1);
    machine->SelectFeatureSet(1);
    FillLosing(*machine);
    PlaceLine(*machine, 0, {"08", "08", "08", "02", "03"});
    // A single wild leaves the win at x1, so the line still pays its plain 10.
    PlaceOn(*machine, {4}, "wi", 0);
    machine->Tally();
    machine->SetFinalPayout();
    EXPECT_EQ(machine->finalCreditPayout, Decimal(10));
    FillLosing(*machine);
    PlaceOn(*machine, {0, 1, 2}, "bo");
    machine->Tally();
    EXPECT_FALSE(machine->freespinFeatureTriggered) << "no panel in free spins";
    machine->SetFinalPayout();
    // In free spins the trigger flag stays off but the spins are still added, by the set already
    // in force: 7 for set 1.
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 7);
    EXPECT_EQ(machine->selectedFeatureSet, 1);
}

TEST(Birthday, NearHitAndForcing) {
    // The run must start at reel 0, so only "bo" on reels 0 and 1 leaves a trigger open, and the
    // near hit starts after reel 1. {0, 2} and {1, 2} also show two "bo" but give 5, no near hit.
    testing::ExpectNearHits<BirthdaySlotMachine>({{{0, 1}, 1}, {{0, 2}, 5}, {{1, 2}, 5}});
    RandomSet::Seed(24);
    auto machine = Ready<BirthdaySlotMachine>();
    FillLosing(*machine);
    machine->AddFreespinScatter();
    machine->Tally();
    EXPECT_TRUE(machine->freespinFeatureTriggered);
}

// "bo" already shown off the leading reels counts toward the grid's total but starts nothing,
// so the forced trigger still writes one on each leading reel.
TEST(Birthday, ForcingWritesTheLeadingReelsWhateverTheOthersShow) {
    // In the first case three "bo" are already on the grid, yet none on reels 0 to 2, so a check
    // of the total alone would wrongly take the trigger as present. In the third, reel 0 already
    // has its "bo" and only reels 1 and 2 lack one.
    const struct {
        std::vector<int> row0;
        std::vector<int> row1;
    } cases[] = {{{3, 4}, {3}}, {{3, 4}, {3, 4}}, {{0, 3}, {3}}, {{4}, {1, 4}}};
    RandomSet::Seed(24);
    for (const auto& c : cases) {
        auto machine = Ready<BirthdaySlotMachine>();
        FillLosing(*machine);
        PlaceOn(*machine, c.row0, "bo", 0);
        PlaceOn(*machine, c.row1, "bo", 1);
        machine->AddFreespinScatter();
        for (const int reel : {0, 1, 2})
            EXPECT_GE(testing::CountOn(*machine, reel, "bo"), 1) << reel;
        machine->Tally();
        EXPECT_TRUE(machine->freespinFeatureTriggered);
        // At least 3 and not exactly 3, since "bo" placed on reels 3 and 4 beforehand join the run
        // and make it 5.
        EXPECT_GE(machine->LeadingFreespinReels(), 3);
    }
}

}  // namespace
}  // namespace zentorra
