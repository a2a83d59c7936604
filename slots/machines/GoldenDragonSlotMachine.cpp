/*
 * Runs a five-reel game with its own line rule, free spins with rolled line multipliers, and two
 * cash prizes on the outer reels. PrepMachine picks the reel set and rolls the multiplier before
 * the spin, and LinePay applies it when TallyLines or GetLineValue asks for a line's worth. The
 * feature tallies read the same cells for the free spins and prizes. ActuateResults moves
 * currentFreespin on, which decides the multiplier table of the next free spin and is the one
 * value saved with the game.
 */
#include "slots/machines/GoldenDragonSlotMachine.h"

#include <algorithm>
#include <utility>

#include "slots/machines/LinePays.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// Strips may differ in length from reel to reel. In set 1 the first two reels hold more wilds and
// the third one more "bo", while the last two reels are the same as in set 0.
constexpr std::array<const char*, 10> kStrips = {
    // set 0: every spin but free spins
    "02 10 05 04 bo 02 09 07 02 06 bo 03 05 09 bo 02 10 03 08 05 09 wi 02 04 06 05 03 08",
    "10 07 04 08 06 04 wi 07 05 09 04 bo 06 09 05 10 04 bo 05 07 04 09 06 04 03 07 09 04 02 06 "
    "bo 03 08 02 03",
    "06 04 10 05 wi 03 07 10 05 bo 07 02 06 09 02 07 04 wi 06 08 05 02 bo 07 02 bo 03 05 09 03 "
    "07 08 02",
    "04 10 09 03 bo 02 08 wi 07 09 04 07 03 06 05 08 06 04 wi 07 10 04 05 bo 08 10 05 02 08 07 "
    "05 03 08 02 03 06 09 04 07 03 08",
    "10 09 02 06 09 bo 10 02 06 wi 09 06 05 04 10 wi 03 06 07 04 06 bo 03 02 wi 06 10 05 07 06 "
    "04 08 05 04",
    // set 1: free spins
    "02 10 05 04 bo 02 09 07 02 06 bo 03 05 09 bo 02 10 03 wi 08 05 09 wi 02 04 06 05 03 08",
    "10 07 04 08 06 04 wi 07 05 09 04 bo 06 09 05 10 04 bo 05 07 04 09 06 04 wi 03 07 09 04 02 "
    "wi 06 03 08 02 03 08",
    "06 04 10 05 wi 03 07 10 05 bo 07 02 06 bo 09 02 07 04 wi 03 08 05 02 bo 07 02 bo 03 05 09 "
    "03 07 08 02 06 04",
    "04 10 09 03 bo 02 08 wi 07 09 04 07 03 06 05 08 06 04 wi 07 10 04 05 bo 08 10 05 02 08 07 "
    "05 03 08 02 03 06 09 04 07 03 08",
    "10 09 02 06 09 bo 10 02 06 wi 09 06 05 04 10 wi 03 06 07 04 06 bo 03 02 wi 06 10 05 07 06 "
    "04 08 05 04",
};

using Weights = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Drawing with replacement keeps the weights the same from one roll to the next.
void Fill(RandomSet& roller, const Weights& weights) {
    roller.replacement = true;
    for (const auto& [value, weight] : weights) roller.add(value, weight);
}

}  // namespace

void GoldenDragonSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::GoldenDragon,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.4715",
                            .freespinSymbols = 3,
                            .freespinHitrate = "44.36",
                            .freespinRTP = "0.4196",
                            .minigameSymbols = 3,
                            .lines = Paylines::FiveByThree(30),
                            .strips = kStrips,
                        });
    payoutData = {
        {"02", {2, 5, 25, 100}},   {"03", {0, 5, 25, 100}},  {"04", {0, 5, 25, 100}},
        {"05", {0, 5, 30, 125}},   {"06", {0, 10, 40, 150}}, {"07", {0, 10, 40, 150}},
        {"08", {0, 15, 75, 250}},  {"09", {0, 15, 75, 250}}, {"10", {2, 20, 100, 500}},
        {"wi", {2, 25, 125, 750}}, {"bo", {0, 1, 5, 10}},
    };
    stairwayData = Stairway::TableB();
    // The weights add up to 1000, so each one reads as a chance in a thousand. The lion's average
    // prize is about 2.35 stakes and the crab's, from the table below, 2.94.
    Fill(lionPrizeRoller, {{1, 487},
                           {2, 200},
                           {3, 180},
                           {4, 100},
                           {5, 10},
                           {10, 10},
                           {20, 5},
                           {30, 5},
                           {35, 1},
                           {40, 1},
                           {50, 1}});
    Fill(crabPrizeRoller, {{1, 479},
                           {2, 200},
                           {3, 272},
                           {4, 10},
                           {5, 7},
                           {10, 7},
                           {20, 5},
                           {30, 5},
                           {40, 5},
                           {50, 5},
                           {60, 1},
                           {70, 1},
                           {80, 1},
                           {90, 1},
                           {100, 1}});
    // Each table's weights add up to 100. The average multiplier climbs from 2.6 through 2.77 and
    // 3.19 to 3.52, so the order of the tables is what makes later spins richer.
    Fill(freespinMultRollers[0], {{2, 60}, {3, 30}, {5, 10}});
    Fill(freespinMultRollers[1], {{2, 60}, {3, 25}, {5, 8}, {6, 7}});
    Fill(freespinMultRollers[2], {{2, 52}, {3, 25}, {5, 10}, {6, 7}, {8, 6}});
    Fill(freespinMultRollers[3], {{2, 50}, {3, 24}, {5, 8}, {6, 7}, {8, 6}, {10, 5}});
}

void GoldenDragonSlotMachine::PrepMachine() {
    PrepFreeSpinsOnSetOne();
    if (spinType != SpinType::FREESPIN) return;
    const auto last = static_cast<std::int32_t>(freespinMultRollers.size()) - 1;
    // The clamp keeps the last table in use for the rest of the series: index 2 rolls on the third
    // table, and indexes 3, 7 or 12 all roll on the fourth.
    freegameLineMult_ =
        freespinMultRollers[static_cast<std::size_t>(std::clamp(currentFreespin, 0, last))].roll();
}

// Follows the line from the first reel and keeps two lengths: the unbroken wilds at its start and
// the whole run. For "wi wi 05 05 10", wilds ends at 2 and run at 4 with "05" as its symbol; four
// "05" pay 30 against 2 for the two wilds, so the line pays 30. With a free-spin multiplier of 3
// the run pays 90.
std::int32_t GoldenDragonSlotMachine::LinePay(const std::int32_t* rows, std::int32_t* winning) {
    const SymbolId wild = baseSymbols().wild;
    const SymbolId first = Cell(0, rows[0]);
    const bool wildFirst = IsWildId(first);
    if (!wildFirst && !IsLineId(first)) return 0;
    SymbolId symbol = first;
    int wilds = wildFirst ? 1 : 0;
    bool hasWild = wildFirst;
    int run = 1;
    for (; run < numberOfReels; ++run) {
        const SymbolId cell = Cell(run, rows[run]);
        if (IsWildId(cell)) {
            hasWild = true;
            // Holds only while every cell before this one was a wild. In "wi 05 wi" the third cell
            // finds wilds at 1 and run at 2, so that wild lengthens the run but not the opening
            // wilds.
            if (wilds == run) ++wilds;
        } else if (IsLineId(cell) && (cell == symbol || symbol == wild)) {
            // A run that opened with wilds takes on the first line symbol it meets, and from then
            // on only that symbol or a wild continues it. A line of five wilds never gets here and
            // is paid as a run of wilds.
            symbol = cell;
        } else {
            break;
        }
    }
    std::int32_t symbolPay = PayOf(symbol, run);
    // Only a symbol run with a wild in it takes the free spin's multiplier.
    if (spinType == SpinType::FREESPIN && hasWild) symbolPay *= freegameLineMult_;
    return LinePays::BetterOfWildsAndRun(*this, rows, winning, PayOf(wild, wilds), wilds, symbolPay,
                                         run);
}

void GoldenDragonSlotMachine::TallyLines() {
    TallyOwnLines(
        [this](const std::int32_t* rows, std::int32_t* winning) { return LinePay(rows, winning); });
}

engine::Decimal GoldenDragonSlotMachine::GetLineValue(const std::vector<std::int32_t>& line,
                                                      std::vector<std::int32_t>& winningSymbols) {
    // LinePay expects -1 on every reel, so results of an earlier call must be wiped first. The
    // vector isn't resized: it must already have an entry for each reel.
    std::fill(winningSymbols.begin(), winningSymbols.end(), -1);
    return Decimal(LinePay(line.data(), winningSymbols.data())) * spinBetLevel;
}

// Counts reels, not symbols, and stops at the first reel without "bo". Reels 1, 2, 3 and 5 give 3
// and trigger; reels 1, 2, 4 and 5 give 2 and don't.
void GoldenDragonSlotMachine::TallyFreespinFeature() {
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    const SymbolId bo = baseSymbols().freespin;
    int leading = 0;
    for (; leading < numberOfReels; ++leading) {
        bool shows = false;
        for (int row = 0; row < numberOfRows; ++row) shows = shows || Cell(leading, row) == bo;
        if (!shows) break;
    }
    freespinFeatureTriggered = leading >= freespinSymbolsToTrigger;
    if (!freespinFeatureTriggered) return;
    freespinsGained = kFreeSpins;
    // A retrigger inside free spins adds its spins without a new feature.
    if (spinType == SpinType::FREESPIN) freespinFeatureTriggered = false;
    freespinHitCreditValue = Decimal(PayOf(bo, leading)) * spinBetLevel * scatterPayoutMult();
    for (int reel = 0; reel < numberOfReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            if (Cell(reel, row) != bo) continue;
            scatterWinningSymbols(reel, row) = 1;
            slotWinningSymbols(reel, row) = 1;
        }
    }
}

void GoldenDragonSlotMachine::PayPrize(const std::string& symbol, SymbolId& id, RandomSet& roller) {
    // Looked up on first use and kept in the caller's member, so later spins skip the lookup.
    // Changing lionSymb or crabSymb after that has no effect on the cached id.
    if (id == kNoSymbol) id = Intern(symbol);
    const int ends[] = {0, numberOfReels - 1};
    int count = 0;
    for (const int reel : ends) {
        for (int row = 0; row < numberOfRows; ++row) count += Cell(reel, row) == id;
    }
    if (count < 2) return;
    FeaturePrize prize{Decimal(roller.roll()) * spinBetLevel * scatterPayoutMult(),
                       featurePrizeRowFirstReel_, featurePrizeRowLastReel_};
    // Added, not assigned, because both prizes can fall in one spin. At a spinBetLevel of 2 and a
    // scatterPayoutMult of 1, a lion roll of 3 and a crab roll of 10 give 6 + 20 = 26.
    minigameCreditValue += prize.credit;
    for (const int reel : ends) {
        for (int row = 0; row < numberOfRows; ++row) {
            if (Cell(reel, row) != id) continue;
            scatterWinningSymbols(reel, row) = 1;
            slotWinningSymbols(reel, row) = 1;
            (reel == 0 ? prize.firstReelRow : prize.lastReelRow) = row;
        }
    }
    featurePrizeRowFirstReel_ = prize.firstReelRow;
    featurePrizeRowLastReel_ = prize.lastReelRow;
    featurePrizes_.push_back(prize);
}

void GoldenDragonSlotMachine::TallyMinigameFeature() {
    minigameCreditValue = Decimal();
    minigameHitCreditValue = Decimal();
    minigameFeatureTriggered = false;
    // The list and the credit must be emptied together, as each PayPrize call adds to both. The
    // trigger flag stays false even when a prize pays; the credit alone carries the win.
    featurePrizes_.clear();
    PayPrize(lionSymb, lionId_, lionPrizeRoller);
    // Comes after the lion, so when both pay, the crab's rows are the ones left in the shared row
    // fields.
    PayPrize(crabSymb, crabId_, crabPrizeRoller);
}

void GoldenDragonSlotMachine::SetNearHit() {
    NearHitOnFreespinCount(0, 1, freespinSymbolsToTrigger - 1);
}

void GoldenDragonSlotMachine::ActuateResults() {
    SlotMachine::ActuateResults();
    // TallyFreespinFeature lowers the flag on a retrigger, so only a trigger outside free spins
    // goes back to the first table. A retrigger leaves the count running and the added spins stay
    // on the richer tables.
    if (freespinFeatureTriggered) currentFreespin = 0;
    if (spinType == SpinType::FREESPIN) ++currentFreespin;
}

// Fills only the outer reels that don't show the chosen symbol yet, which leaves at least one on
// each and so meets the two that PayPrize asks for.
void GoldenDragonSlotMachine::AddMinigameScatter() {
    const std::string& symbol = RandomSet::random().next31() % 2 == 0 ? lionSymb : crabSymb;
    const SymbolId id = Intern(symbol);
    for (const int reel : {0, numberOfReels - 1}) {
        bool shows = false;
        for (int row = 0; row < numberOfRows; ++row) shows = shows || Cell(reel, row) == id;
        if (!shows) SetSymbol(reel, RandomSet::singleInRange(0, numberOfRows - 1), symbol);
    }
}

void GoldenDragonSlotMachine::AddFreespinScatter() {
    // The first three reels are used because the tally counts from reel 1 without a gap.
    ForceFreespinSymbolOnReels({0, 1, 2}, false);
}

// The multiplier itself isn't saved: PrepMachine rolls a new one for each free spin, and this
// count is enough to find the right table.
void GoldenDragonSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("freespin", currentFreespin);
}

void GoldenDragonSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    currentFreespin = state.Int("freespin", 0, kMostFeatureSpins);
}

}  // namespace zentorra
