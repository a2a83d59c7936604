#include "slots/machines/TumblerSlotMachine.h"

#include <algorithm>
#include <array>

#include "engine/log/Log.h"
#include "engine/random/RandomSet.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// One set of five strips of 40 stops, stop 0 first, played by every spin kind. Equal bonus
// symbols lie at least three stops apart, so a rolled reel shows at most one of each.
constexpr std::array<const char*, 5> kStrips = {
    "11 sc 08 10 bo 07 11 09 06 mg 09 06 08 10 bo 07 11 09 06 mg 09 06 08 10 bo 07 11 09 06 05 "
    "09 06 10 05 08 12 sc 05 10 07",
    "07 sc 09 06 bo 12 05 10 08 mg 11 08 09 06 bo 12 05 10 08 mg 11 08 09 06 bo 12 05 10 08 mg "
    "11 08 07 09 sc 05 wi 08 wi 09",
    "09 10 06 12 mg 10 05 bo 06 12 mg 10 07 10 05 bo 06 12 mg 10 07 10 05 bo 06 12 mg 10 07 11 "
    "05 sc 09 08 sc 08 wi 09 wi 06",
    "07 11 06 wi 05 12 07 06 08 11 07 06 09 08 sc 06 12 07 09 05 06 07 10 05 09 sc 10 06 07 09 "
    "05 08 10 05 07 09 07 08 09 05",
    "05 10 06 05 11 06 09 07 05 12 07 08 10 05 06 11 07 05 06 11 12 07 sc 08 05 07 11 07 sc 05 "
    "08 05 07 09 11 07 08 05 06 09",
};

// The collection marks of a free-spin run, in the order they are tested.
constexpr std::array<int, 3> kCollectionMarks = {3, 8, 13};
constexpr std::int32_t kMarkFreeSpins = 2;

}  // namespace

void TumblerSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Tumble,
                            .reels = kReels,
                            .rows = kRows,
                            .hitrate = "0.3113",
                            .freespinSymbols = 3,
                            .freespinHitrate = "87.79",
                            .freespinRTP = "0.1666",
                            .minigameSymbols = 3,
                            .minigameHitrate = "98.77",
                            .minigameRTP = "0.2181",
                            .lines = Paylines::FiveByThree(20),
                            .strips = kStrips,
                        });
    payoutData = {
        {"05", {0, 5, 10, 50}},     {"06", {0, 5, 15, 75}},     {"07", {0, 10, 20, 100}},
        {"08", {0, 10, 40, 150}},   {"09", {0, 15, 50, 300}},   {"10", {0, 15, 100, 500}},
        {"11", {2, 25, 250, 1000}}, {"12", {5, 50, 500, 5000}}, {"wi", {0, 0, 0, 0}},
        {"sc", {0, 1, 5, 25}},      {"bo", {0, 1, 1, 1}},       {"mg", {0, 0, 0, 0}},
    };
    stairwayData = Stairway::TableC();
    symbolDropAmount_.Resize(kReels, kRows, 0);
    burstingSymbols_.Resize(kReels, kRows);
}

void TumblerSlotMachine::SetSlotResults() {
    if (spinType == SpinType::RESPIN) {
        ++tumbles_;
        TumbleWindow();
    } else {
        tumbles_ = 0;
        SlotMachine::SetSlotResults();
        burstingSymbols_.Fill(0);
        symbolDropAmount_.Fill(numberOfRows);
    }
    willTumble_ = false;
}

void TumblerSlotMachine::TumbleWindow() {
    for (int reel = 0; reel < numberOfReels; ++reel) TumbleReel(reel);
}

// Bottom up: each symbol that stays falls by the winning cells below it, and the top rows take
// the strip's symbols above the stop, in strip order.
void TumblerSlotMachine::TumbleReel(int reel) {
    int fallen = 0;
    for (int j = numberOfRows - 1; j + fallen >= 0; --j) {
        const int d = j + fallen;
        const bool won = j >= 0 && slotWinningSymbols(reel, j) != 0;
        if (fallen > 0 && !won) SetSymbol(reel, d, GetSymbol(reel, j));
        symbolDropAmount_(reel, d) = fallen;
        if (won) ++fallen;
    }
    std::int32_t& stop = stops[static_cast<std::size_t>(reel)];
    stop -= fallen;
    // The stop that passes 0 goes to the strip's last stop, not the wrapped one.
    if (stop < 0) stop = static_cast<std::int32_t>(Strip(reel).size()) - 1;
    for (int row = 0; row < numberOfRows; ++row) {
        burstingSymbols_(reel, row) = slotWinningSymbols(reel, row);
        slotWinningSymbols(reel, row) = 0;
        scatterWinningSymbols(reel, row) = 0;
    }
}

void TumblerSlotMachine::TallyLines() {
    if (ChainCapped()) {
        // No line is played: the capped grid wins nothing.
        const std::int32_t lines = spinLineLevel;
        spinLineLevel = 0;
        SlotMachine::TallyLines();
        spinLineLevel = lines;
        return;
    }
    SlotMachine::TallyLines();
    if (!Tumbles()) return;
    const auto played =
        static_cast<std::size_t>(std::clamp<std::int32_t>(spinLineLevel, 0, numberOfLines()));
    for (std::size_t i = 0; i < played && !willTumble_; ++i) {
        willTumble_ = lineCreditValues[i] > Decimal();
    }
}

void TumblerSlotMachine::TallyScatter() {
    if (ChainCapped()) {
        scatterCreditValue = Decimal();
        return;
    }
    const std::int32_t shown = numScatterSymbols;
    if (shown > kMostScatters) {
        engine::log::Warning("Tumble machine found more than 5 scatter symbols, clamping to 5");
        numScatterSymbols = kMostScatters;
    }
    SlotMachine::TallyScatter();
    numScatterSymbols = shown;
    if (scatterCreditValue > Decimal() && Tumbles()) willTumble_ = true;
}

void TumblerSlotMachine::TallyFreespinFeature() {
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    freespinFeatureTriggered = false;
    // The trigger waits for the grid that ends the tumbles; "bo" never burst, so it still shows.
    if (willTumble_) return;
    if (Tumbles()) {
        accumulatedFreespinSymbols = 0;
        freespinFeatureTriggered = numFreespinSymbols >= freespinSymbolsToTrigger;
        if (!freespinFeatureTriggered) return;
        freespinsGained = kFreeSpins;
        // More than five "bo" (only after tumbles) pay as five; the pay row ends there.
        const std::int32_t pay = PayOf(baseSymbols().freespin, numFreespinSymbols);
        freespinHitCreditValue = Decimal(pay) * spinBetLevel * scatterPayoutMult();
    }
    // Reached on a trigger and on every free spin: its "bo" are collected, and pay nothing.
    const SymbolId freespin = baseSymbols().freespin;
    for (int reel = 0; reel < numberOfReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            if (Cell(reel, row) != freespin) continue;
            slotWinningSymbols(reel, row) = 1;
            scatterWinningSymbols(reel, row) = 1;
        }
    }
}

void TumblerSlotMachine::TallyMinigameFeature() {
    minigameCreditValue = Decimal();
    minigameHitCreditValue = Decimal();
    minigameFeatureTriggered = false;
    if (!willTumble_) SlotMachine::TallyMinigameFeature();
}

void TumblerSlotMachine::SetMultiplier() {
    SlotMachine::SetMultiplier();
    if (spinType != SpinType::FREESPIN) return;
    creditWinningsMult = std::max(std::min((accumulatedFreespinSymbols + 7) / 5, 3), 1);
}

void TumblerSlotMachine::ActuateResults() {
    if (willTumble_) InsertToken(SpinType::RESPIN, spinBetLevel, 1);
    if (spinType == SpinType::FREESPIN) {
        const int collected = accumulatedFreespinSymbols;
        for (const int mark : kCollectionMarks) {
            if (reachThreshold(collected, numFreespinSymbols, mark))
                freespinsGained += kMarkFreeSpins;
        }
        accumulatedFreespinSymbols = std::min(collected + numFreespinSymbols, kMostCollected);
    }
    SlotMachine::ActuateResults();
}

void TumblerSlotMachine::AddFreespinScatter() {
    ForceFreespinSymbolOnReels({0, 1, 2});
}

// Reels 2 and 3 only: the mini-game is reached only when a third "mg" stands elsewhere.
void TumblerSlotMachine::AddMinigameScatter() {
    const SymbolId minigame = baseSymbols().minigame;
    for (const int reel : {1, 2}) {
        if (numMinigameSymbols >= minigameSymbolsToTrigger) return;
        bool shown = false;
        for (int row = 0; row < numberOfRows; ++row) shown = shown || Cell(reel, row) == minigame;
        if (!shown) PlaceSymbol(reel, RandomSet::singleInRange(0, numberOfRows - 1), minigame);
    }
}

void TumblerSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("collected", accumulatedFreespinSymbols);
    state.Int("tumbles", tumbles_);
    WriteWindow(state);
}

void TumblerSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    accumulatedFreespinSymbols = state.Int("collected", 0, kMostCollected);
    tumbles_ = state.Int("tumbles", 0, kMostTumbles);
    ReadWindow(state);
}

}  // namespace zentorra
