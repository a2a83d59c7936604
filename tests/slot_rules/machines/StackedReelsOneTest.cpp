// Stacked and Reels One: the plain 30-line machines, their free spins for "bo" anywhere, Reels
// One's collection marks and multiplier, the mini-game reels and the forced features.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slot_rules/machines/ReadyMachine.h"
#include "slots/machines/ReelsOneSlotMachine.h"
#include "slots/machines/StackedSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using testing::FillLosing;
using testing::PlaceLine;
using testing::PlaceOn;
using testing::Ready;
using testing::SettleSpin;

// Settles hand-written windows on two five-reel, 30-line machines and checks the queued free
// spins, the payout and the feature flags. Most cases fill the grid with codes that pay nothing
// and then place the symbols under test, so the result comes from those alone. Tally reads the
// grid, ActuateResults queues the spins and SetFinalPayout adds up the credits; some tests stop
// after the step they need. On the second machine a running count of bo passes from one free spin
// to the next and sets the multiplier.
TEST(Stacked, FreeSpinsForEveryBoBeyondTheFirst) {
    const struct {
        SpinType kind;
        std::vector<int> reels;
        // Three, four and five bo give 5 * (count - 1) spins, so four give 15, while two give
        // none.
        int tokens;
        int pay;  // in stakes (bet x 30 lines)
    } cases[] = {
        {SpinType::NORMAL, {0, 1, 3}, 10, 1},
        {SpinType::NORMAL, {0, 1, 2, 3}, 15, 5},
        {SpinType::NORMAL, {0, 1, 2, 3, 4}, 20, 50},
        {SpinType::FREESPIN, {0, 1, 2, 3}, 15, 5},
        {SpinType::NORMAL, {0, 4}, 0, 0},
    };
    for (const auto& c : cases) {
        auto machine = Ready<StackedSlotMachine>(c.kind);
        // Replaces the bet of 1 set by Ready: four bo then pay 5 * 2 * 30 = 300.
        machine->SetSpinBet(2);
        FillLosing(*machine);
        PlaceOn(*machine, c.reels, "bo");
        SettleSpin(*machine);
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), c.tokens) << c.reels.size();
        EXPECT_EQ(machine->finalCreditPayout, Decimal(c.pay * 2 * 30)) << c.reels.size();
        // A free spin with four bo adds its 15 spins without raising the flag, which is for paid
        // spins.
        EXPECT_EQ(machine->freespinFeatureTriggered, c.kind == SpinType::NORMAL && c.tokens > 0);
        EXPECT_TRUE(machine->scatterCreditValue.IsZero());
    }
}

TEST(Stacked, LinesWildsAndTheMiniGameReels) {
    const struct {
        std::vector<std::string> line;
        int pay;
    } lines[] = {{{"wi", "wi", "wi", "wi", "wi"}, 2000},
                 {{"wi", "wi", "05", "05", "05"}, 200},
                 {{"bo", "05", "05", "05", "05"}, 0},
                 {{"mg", "mg", "05", "05", "05"}, 0}};
    for (const auto& l : lines) {
        // With one line at bet 1 the payout equals that line's own pay, and other lines crossing
        // the written cells add nothing.
        auto machine = Ready<StackedSlotMachine>(SpinType::NORMAL, 1);
        FillLosing(*machine, "01", "02", "03");
        PlaceLine(*machine, 0, l.line);
        machine->Tally();
        machine->SetFinalPayout();
        EXPECT_EQ(machine->finalCreditPayout, Decimal(l.pay)) << l.line[0] << l.line[2];
    }
    auto machine = Ready<StackedSlotMachine>();
    FillLosing(*machine);
    // The mini-game needs mg on reels 0, 2 and 4. With the first two in place the near hit comes
    // after reel 2.
    PlaceOn(*machine, {0, 2}, "mg");
    machine->Tally();
    EXPECT_EQ(machine->nearHitAfterReel, 2);
    EXPECT_FALSE(machine->minigameFeatureTriggered);
    // The first two mg are still on the grid, so this one completes the three.
    PlaceOn(*machine, {4}, "mg");
    machine->Tally();
    EXPECT_TRUE(machine->minigameFeatureTriggered);
}

TEST(Stacked, ForcedFeatures) {
    RandomSet::Seed(3);
    auto free = Ready<StackedSlotMachine>(SpinType::FREESPIN);
    FillLosing(*free);
    free->AddFreespinScatter();
    EXPECT_EQ(free->numFreespinSymbols, 0);
    auto machine = Ready<StackedSlotMachine>();
    FillLosing(*machine);
    // This bo counts towards the three, so reel 1 must end with one bo and not two.
    PlaceOn(*machine, {1}, "bo");
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 3);
    for (const int reel : {0, 1, 2}) {
        EXPECT_TRUE(testing::CountOn(*machine, reel, "bo") == 1) << reel;
    }
    EXPECT_EQ(testing::CountOn(*machine, 3, "bo") + testing::CountOn(*machine, 4, "bo"), 0);
    free->AddMinigameScatter();
    EXPECT_EQ(free->numMinigameSymbols, 3) << "the mini-game is forced on every spin kind";
    for (const int reel : {0, 2, 4}) EXPECT_EQ(testing::CountOn(*free, reel, "mg"), 1) << reel;
}

TEST(ReelsOne, APaidTriggerQueuesTenWhateverItsCount) {
    for (const int count : {3, 4, 5}) {
        auto machine = Ready<ReelsOneSlotMachine>();
        FillLosing(*machine);
        // A start of 9 makes the reset to 0 visible.
        machine->accumulatedFreespinSymbols = 9;
        // The first three entries are 0, 2 and 4, so the smallest trigger is tested on reels that
        // are not neighbours.
        const std::vector<int> reels = {0, 2, 4, 1, 3};
        PlaceOn(*machine, {reels.begin(), reels.begin() + count}, "bo");
        SettleSpin(*machine);
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 10) << count;
        // Indexed by the number of bo: pays[4] is 5, so four pay 5 * 30 = 150, while the spins
        // stay at ten.
        const int pays[] = {0, 0, 0, 1, 5, 10};
        EXPECT_EQ(machine->finalCreditPayout, Decimal(pays[count] * 30)) << count;
        EXPECT_EQ(machine->accumulatedFreespinSymbols, 0) << "every paid spin starts afresh";
    }
}

// Two spins are added where the running count reaches or passes 3, 8 or 13. Going from 2 to 5
// passes 3, from 7 to 9 passes 8, and from 12 to 13 adds spins but leaves the multiplier at its
// top of 3. Once at 13 the count stays there and adds nothing. The marks are five apart and a case
// shows at most five bo, so one spin cannot pass two marks.
TEST(ReelsOne, TheCollectionMarksAddSpinsAndRaiseTheMultiplier) {
    const struct {
        int before;
        int shown;
        int added;
        int after;
        int nextMult;
    } cases[] = {{0, 0, 0, 0, 1}, {0, 3, 2, 3, 2},   {2, 3, 2, 5, 2},
                 {7, 2, 2, 9, 3}, {12, 1, 2, 13, 3}, {13, 2, 0, 13, 3},
                 {2, 5, 2, 7, 2}, {0, 5, 2, 5, 2},   {7, 1, 2, 8, 3}};
    for (const auto& c : cases) {
        auto machine = Ready<ReelsOneSlotMachine>(SpinType::FREESPIN);
        machine->accumulatedFreespinSymbols = c.before;
        FillLosing(*machine);
        const std::vector<int> reels = {0, 2, 4, 1, 3};
        PlaceOn(*machine, {reels.begin(), reels.begin() + c.shown}, "bo");
        machine->Tally();
        // The multiplier comes from the count before this spin, in whole-number division: 2 gives
        // 9 / 5 = 1, 3 gives 10 / 5 = 2 and 8 gives 15 / 5 = 3. The bo collected now do not raise
        // it until the next spin.
        EXPECT_EQ(machine->creditWinningsMult,
                  Decimal(std::max(std::min((c.before + 7) / 5, 3), 1)));
        EXPECT_TRUE(machine->freespinHitCreditValue.IsZero()) << "free spins pay nothing for bo";
        EXPECT_EQ(machine->freespinsGained, 0) << "free spins never win ten more";
        machine->ActuateResults();
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), c.added)
            << c.before << "+" << c.shown;
        EXPECT_EQ(machine->accumulatedFreespinSymbols, c.after) << c.before << "+" << c.shown;
        // The grid is unchanged and just the count has moved, so this second Tally shows the
        // multiplier the next spin would get.
        machine->Tally();
        EXPECT_EQ(machine->creditWinningsMult, Decimal(c.nextMult)) << c.before << "+" << c.shown;
        if (c.shown > 0) {
            EXPECT_EQ(machine->slotWinningSymbols(0, 1), 1) << "a collected bo shows";
        }
    }
    // The arguments act as the count before, the number added and the mark: 2 + 1 reaches 3, a
    // count of 3 was already there, and 0 + 2 falls short.
    EXPECT_TRUE(ReelsOneSlotMachine::reachThreshold(2, 1, 3));
    EXPECT_FALSE(ReelsOneSlotMachine::reachThreshold(3, 4, 3));
    EXPECT_FALSE(ReelsOneSlotMachine::reachThreshold(0, 2, 3));
}

TEST(ReelsOne, AFreeSpinPaysItsLinesTimesTheMultiplier) {
    auto machine = Ready<ReelsOneSlotMachine>(SpinType::FREESPIN, 1);
    // A count of 8 gives (8 + 7) / 5 = 3, and three 10 on one line at bet 1 pay 50, so 150 is
    // expected.
    machine->accumulatedFreespinSymbols = 8;
    FillLosing(*machine);
    PlaceLine(*machine, 0, {"10", "10", "10", "04", "04"});
    SettleSpin(*machine);
    EXPECT_EQ(machine->finalCreditPayout, Decimal(50 * 3));
}

TEST(ReelsOne, NearHitScattersAndTheMiniGame) {
    for (const SpinType kind : {SpinType::NORMAL, SpinType::FREESPIN}) {
        auto machine = Ready<ReelsOneSlotMachine>(kind);
        FillLosing(*machine);
        PlaceOn(*machine, {0, 1}, "bo");
        machine->Tally();
        // On a free spin the value is 5, one past the last reel index, so it names no reel.
        EXPECT_EQ(machine->nearHitAfterReel, kind == SpinType::NORMAL ? 1 : 5);
        // Takes the two bo away, so that the mini-game is tallied without them.
        PlaceOn(*machine, {0, 1}, "05");
        PlaceOn(*machine, {1, 2, 3}, "mg", 0);
        machine->Tally();
        EXPECT_TRUE(machine->minigameFeatureTriggered);
    }
    const struct {
        int scatters;
        int pay;
    } cases[] = {{2, 0}, {3, 1}, {4, 5}, {5, 100}};
    for (const auto& c : cases) {
        auto machine = Ready<ReelsOneSlotMachine>();
        FillLosing(*machine);
        // The sc pay goes by count and in stakes: five pay 100 * 30 = 3000, and two pay nothing.
        for (int reel = 0; reel < c.scatters; ++reel) machine->SetSymbol(reel, 2, "sc");
        machine->Tally();
        machine->SetFinalPayout();
        EXPECT_EQ(machine->finalCreditPayout, Decimal(c.pay * 30)) << c.scatters;
    }
}

TEST(ReelsOne, ForcedMiniGameOnReelsTwoToFour) {
    RandomSet::Seed(4);
    auto machine = Ready<ReelsOneSlotMachine>(SpinType::FREESPIN);
    FillLosing(*machine);
    machine->AddMinigameScatter();
    EXPECT_EQ(machine->numMinigameSymbols, 3);
    // Counting over the whole reel keeps the check independent of the row in which a forced mg
    // lands.
    for (const int reel : {1, 2, 3}) EXPECT_EQ(testing::CountOn(*machine, reel, "mg"), 1) << reel;
}

}  // namespace
}  // namespace zentorra
