/*
 * Plays a five-reel machine whose free spins collect "bo" towards extra spins and a higher
 * multiplier. A paid spin empties the collection, and TallyFreespinFeature decides there whether
 * ten free spins are won. In a free spin ActuateResults adds the "bo" of the grid to
 * accumulatedFreespinSymbols, which SetMultiplier turns into the win multiplier, so the count is
 * saved as feature state. The tally clears freespinsGained and ActuateResults adds to it, so the
 * tally must come first.
 */
#include "slots/machines/ReelsOneSlotMachine.h"

#include <algorithm>
#include <array>

#include "slots/machines/MachineCells.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// Adjacent literals join into one string, so the space that ends the first half of a strip keeps
// its last symbol apart from the next one.
constexpr std::array<const char*, 5> kStrips = {
    "03 10 sc 05 08 wi 05 03 06 09 08 06 05 bo 03 05 bo 03 05 09 03 06 05 wi 06 05 04 06 03 07 "
    "08 03 07 06 10 04 07 09 04 06",
    "sc 03 07 09 06 wi 04 06 03 10 08 04 07 bo sc 04 03 07 09 mg 08 05 06 04 05 10 mg 07 06 04 "
    "mg 08 04 06 03 04 bo 03 05 06",
    "03 04 05 07 04 wi 08 04 03 07 09 06 08 bo 05 08 10 07 03 09 07 mg 08 03 10 sc mg 09 05 mg "
    "03 05 08 03 04 05 06 04 05 sc",
    "sc 06 05 08 10 wi 04 10 03 09 05 03 sc bo 03 sc 09 07 mg 08 05 10 04 mg 06 04 03 06 04 10 "
    "07 bo 04 06 mg 07 05 04 08 03",
    "03 07 04 08 03 wi 09 04 07 06 08 03 06 bo 04 05 09 06 08 04 10 07 06 05 10 08 04 09 03 sc "
    "07 05 09 03 08 06 04 03 07 05",
};

// The marks of the collection that each add free spins.
constexpr std::array<std::int32_t, 3> kMarks = {3, 8, 13};
constexpr std::int32_t kSpinsPerMark = 2;

}  // namespace

void ReelsOneSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::ReelsOne,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.4329",
                            .freespinSymbols = 3,
                            .freespinHitrate = "74.14",
                            .freespinRTP = "0.1897",
                            .minigameSymbols = 3,
                            .minigameHitrate = "87.79",
                            .minigameRTP = "0.2454",
                            .lines = Paylines::FiveByThree(30),
                            .strips = kStrips,
                        });
    payoutData = {
        {"03", {0, 5, 15, 50}},    {"04", {0, 5, 40, 100}},    {"05", {0, 10, 50, 200}},
        {"06", {0, 10, 60, 300}},  {"07", {0, 15, 75, 500}},   {"08", {0, 20, 100, 600}},
        {"09", {0, 25, 150, 800}}, {"10", {0, 50, 250, 1000}}, {"wi", {5, 100, 500, 5000}},
        {"sc", {0, 1, 5, 100}},    {"bo", {0, 1, 5, 10}},      {"mg", {0, 0, 0, 0}},
    };
    stairwayData = Stairway::TableA();
}

void ReelsOneSlotMachine::TallyFreespinFeature() {
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    freespinFeatureTriggered = false;
    if (spinType == SpinType::NORMAL) {
        // A paid spin drops what an earlier run collected. The "bo" that trigger a run do not
        // count towards its marks, as only free spins collect.
        accumulatedFreespinSymbols = 0;
        freespinFeatureTriggered = numFreespinSymbols >= freespinSymbolsToTrigger;
        // Leaves before MarkWinning, so one or two "bo" on a paid spin are not marked here.
        if (!freespinFeatureTriggered) return;
        freespinsGained = 10;
        const std::int32_t pay = PayOf(baseSymbols().freespin, numFreespinSymbols);
        if (pay > 0) freespinHitCreditValue = Decimal(pay) * spinBetLevel * scatterPayoutMult();
    }
    // Free spins show their "bo" as collected, with no pay and no new run.
    MachineCells::MarkWinning(*this, SYMBOL_FREESPIN);
}

void ReelsOneSlotMachine::SetMultiplier() {
    SlotMachine::SetMultiplier();
    if (spinType != SpinType::FREESPIN) return;
    // Integer division makes the steps: 2 collected gives 9 / 5 = 1, 3 gives 10 / 5 = 2, 8 gives
    // 15 / 5 = 3, and the full 13 gives 4, which is cut to 3.
    creditWinningsMult = std::max(std::min((accumulatedFreespinSymbols + 7) / 5, 3), 1);
}

void ReelsOneSlotMachine::SetNearHit() {
    if (spinType == SpinType::FREESPIN) {
        // Reel indexes end at numberOfReels - 1, so no reel comes after this one; "bo" in a free
        // spin start no new run.
        nearHitAfterReel = numberOfReels;
        return;
    }
    SlotMachine::SetNearHit();
}

void ReelsOneSlotMachine::ActuateResults() {
    if (spinType == SpinType::FREESPIN) {
        const std::int32_t collected = accumulatedFreespinSymbols;
        for (const std::int32_t mark : kMarks) {
            // From 12 with 3 more the count passes 13 and adds 2 spins. A count already on a mark
            // does not pass it again, so each mark pays once in a run.
            if (reachThreshold(collected, numFreespinSymbols, mark))
                freespinsGained += kSpinsPerMark;
        }
        // Stopping at the last mark, 13, keeps the saved count within the bounds that
        // ReadFeatureState gives.
        accumulatedFreespinSymbols = std::min(collected + numFreespinSymbols, kMarks.back());
    }
    SlotMachine::ActuateResults();
}

void ReelsOneSlotMachine::AddMinigameScatter() {
    // Indexes start at 0, so these are reels 2 to 4, the only ones with "mg" on their strips.
    MachineCells::PlaceOnReels(*this, SYMBOL_MINIGAME, numMinigameSymbols, minigameSymbolsToTrigger,
                               {1, 2, 3});
}

void ReelsOneSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("collected", accumulatedFreespinSymbols);
}

void ReelsOneSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    accumulatedFreespinSymbols = state.Int("collected", 0, kMarks.back());
}

}  // namespace zentorra
