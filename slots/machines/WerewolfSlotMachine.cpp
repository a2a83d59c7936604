/*
 * Plays ordinary line spins until "bo" hits open a streak of free respins, with hotStreak_ as the
 * state that the other methods follow. A first hit of three "bo" locks the bet selection, a hit
 * while it is locked starts the streak, and a hit inside the streak ends it and unlocks the bet.
 * While the flag is up, PrepMachine plays the second reel set, lines pay by a more generous rule,
 * and ActuateResults queues one respin after another. The streak's winnings gather in
 * totalFreespinPayout.
 */
#include "slots/machines/WerewolfSlotMachine.h"

#include <algorithm>
#include <array>

#include "slots/machines/LinePays.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"

namespace zentorra {
namespace {

// Five strips for each set, in reel order. "bo" stands on reels 3 to 5 alone, never two within one
// window, so a rolled hit needs one on each of them. Reel 1 holds neither "wi" nor "bo", so a line
// as rolled opens on a line symbol and pays something during the streak.
constexpr std::array<const char*, 10> kStrips = {
    // set 0: every spin that starts outside the streak
    "06 08 04 07 05 09 05 10 04 03 07 02 06 07 02 10 06 08 02 09 03 02 08 04 10 03",
    "06 07 05 06 08 03 wi 09 02 10 04 02 10 05 02 08 04 wi 06 08 04 wi 03 10 05 04 07 05 10 02 "
    "03 08",
    "09 05 bo 06 07 06 bo 07 08 03 04 wi 08 04 wi 03 05 09 02 03 bo 05 09 04 02 bo 10 06 09 04",
    "02 bo 03 08 02 07 03 bo 05 08 06 10 wi 03 07 02 04 wi 09 04 07 05 bo 04 09 06 07 02 bo 02 "
    "07 04 10 09 04",
    "09 10 03 wi 06 10 05 bo 06 07 09 bo 04 08 02 wi 03 07 bo 02 08 05 07 06",
    // set 1: the streak's respins
    "06 08 04 07 05 09 05 10 04 03 07 02 06 07 02 10 06 08 09 03 08 04 10 03",
    "06 07 05 06 08 03 wi 09 02 10 04 02 10 05 02 08 04 wi 06 08 04 wi 03 10 05 04 07 05 10 02 "
    "03 08",
    "09 05 bo 06 07 06 bo 07 08 03 04 wi 04 08 03 05 09 02 bo 05 09 bo 04 02 bo 10 06 09 04",
    "02 bo 03 08 02 07 bo 05 08 06 10 wi 03 07 02 bo 09 04 05 bo 04 09 06 02 bo 02 07 04 10 09 "
    "04",
    "09 bo 10 03 wi 06 10 05 bo 06 07 09 bo 04 08 02 wi 03 07 bo 02 08 05 07 06",
};

}  // namespace

void WerewolfSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Werewolf,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.5015",
                            .freespinSymbols = 3,
                            .freespinHitrate = "19.44",
                            .freespinRTP = "0.3425",
                            .lines = Paylines::FiveByThree(25),
                            .strips = kStrips,
                        });
    payoutData = {
        {"02", {0, 5, 20, 100}},  {"03", {0, 5, 20, 100}},  {"04", {0, 10, 30, 100}},
        {"05", {0, 10, 30, 100}}, {"06", {0, 10, 30, 200}}, {"07", {0, 15, 45, 300}},
        {"08", {0, 15, 45, 300}}, {"09", {0, 20, 50, 500}}, {"10", {0, 30, 100, 800}},
        {"wi", {0, 0, 0, 0}},     {"bo", {0, 0, 0, 0}},
    };
    stairwayData = {{1, 2, 3, 5}, {0, 2, 4, 5},  {0, 3, 5, 7},
                    {0, 0, 4, 5}, {0, 0, 0, 12}, {0, 0, 0, 25}};
    // Setting up the machine drops any streak, so a saved state must be read after this call.
    hotStreak_ = false;
}

void WerewolfSlotMachine::PrepMachine() {
    // The streak's total runs on through its respins.
    currentReelData = hotStreak_ ? 1 : 0;
    finalCreditPayout = Decimal();
    if (!hotStreak_) totalFreespinPayout = Decimal();
}

// Measures the run from reel 1, with wilds standing in for the first line symbol met. For "wi wi
// 05 05 07" the symbol becomes "05" on reel 3 and the run stops at 4, which pays 30 from the
// table. Five wilds never take on a symbol and pay the zero of the "wi" row. `rows` must hold a
// row for each reel.
std::int32_t WerewolfSlotMachine::StreakLinePay(const std::int32_t* rows, std::int32_t* winning) {
    const SymbolId wild = baseSymbols().wild;
    const SymbolId first = Cell(0, rows[0]);
    if (!IsWildId(first) && !IsLineId(first)) return 0;
    SymbolId symbol = first;
    int run = 1;
    for (; run < numberOfReels; ++run) {
        const SymbolId cell = Cell(run, rows[run]);
        if (IsWildId(cell)) continue;
        if (!IsLineId(cell) || (cell != symbol && symbol != wild)) break;
        symbol = cell;
    }
    // The streak pays a run of one or two line symbols a line bet a cell.
    const std::int32_t pay = run <= 2 && IsLineId(symbol) ? run : PayOf(symbol, run);
    return LinePays::MarkRun(*this, rows, winning, pay, run);
}

void WerewolfSlotMachine::TallyLines() {
    // Outside the streak the lines pay the table by the base rule.
    if (!hotStreak_) {
        SlotMachine::TallyLines();
        return;
    }
    TallyOwnLines([this](const std::int32_t* rows, std::int32_t* winning) {
        return StreakLinePay(rows, winning);
    });
}

engine::Decimal WerewolfSlotMachine::GetLineValue(const std::vector<std::int32_t>& line,
                                                  std::vector<std::int32_t>& winningSymbols) {
    if (!hotStreak_) return SlotMachine::GetLineValue(line, winningSymbols);
    // StreakLinePay can return before it writes any mark, when reel 1 shows neither a wild nor a
    // line symbol, so marks left from an earlier line have to be cleared here.
    std::fill(winningSymbols.begin(), winningSymbols.end(), -1);
    return Decimal(StreakLinePay(line.data(), winningSymbols.data())) * spinBetLevel;
}

// Cancels the free-spin award, since three "bo" drive the streak here instead. numFreespinSymbols
// is left alone because ActuateResults still reads it.
void WerewolfSlotMachine::TallyFreespinFeature() {
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    freespinFeatureTriggered = false;
}

void WerewolfSlotMachine::SetNearHit() {
    if (hotStreak_) {
        nearHitAfterReel = numberOfReels;
        return;
    }
    NearHitOnFreespinCount(0, numberOfReels - 2, freespinSymbolsToTrigger - 1);
}

// Moves the streak on by one step. With the bet unlocked, the first hit only locks it and queues
// nothing; the second starts the streak with one respin. Each respin without a hit queues the
// next, and one with a hit clears the flag, so the last line adds no more.
void WerewolfSlotMachine::ActuateResults() {
    if (numFreespinSymbols >= freespinSymbolsToTrigger) {
        const SymbolId bo = baseSymbols().freespin;
        for (int reel = 0; reel < numberOfReels; ++reel) {
            for (int row = 0; row < numberOfRows; ++row) {
                if (Cell(reel, row) != bo) continue;
                slotWinningSymbols(reel, row) = 1;
                scatterWinningSymbols(reel, row) = 1;
            }
        }
        if (hotStreak_) {
            hotStreak_ = false;
            context().UnlockBetSelection();
        } else if (context().BetSelectionLocked()) {
            hotStreak_ = true;
            InsertToken(SpinType::RESPIN, spinBetLevel, 1);
            // Leaving here keeps the start of the streak to one respin; falling through would
            // queue a second, as the flag is now up.
            return;
        } else {
            context().LockBetSelection();
        }
    }
    if (hotStreak_) InsertToken(SpinType::RESPIN, spinBetLevel, 1);
}

void WerewolfSlotMachine::SetFinalPayout() {
    SlotMachine::SetFinalPayout();
    // The second test still counts a win once the flag is down, provided the streak has already
    // paid. Ordinary spins add nothing, because PrepMachine has set the total to zero.
    if (hotStreak_ || totalFreespinPayout > Decimal()) totalFreespinPayout += finalCreditPayout;
}

void WerewolfSlotMachine::AddFreespinScatter() {
    // Inside the streak three forced "bo" would count as the hit that ends it.
    if (hotStreak_) return;
    ForceFreespinSymbolOnReels({2, 3, 4});
}

void WerewolfSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Bool("hotStreak", hotStreak_);
    state.Amount("streakPayout", totalFreespinPayout);
}

void WerewolfSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    hotStreak_ = state.Bool("hotStreak");
    totalFreespinPayout = state.Amount("streakPayout");
    // The streak plays at the bet it started on, as it did before the break.
    if (hotStreak_) context().LockBetSelection();
}

}  // namespace zentorra
