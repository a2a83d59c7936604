/*
 * Runs a ways-paying machine whose free spins carry a rising multiplier. A trigger found in the
 * tally stores the cap and restarts the free-spin count, SetMultiplier turns that count into a
 * multiplier, and ActuateResults moves it on for the next free spin. Both numbers are written to
 * and read from the feature state, so a free-spin run resumes at the same step.
 */
#include "slots/machines/WealthGodSlotMachine.h"

#include <algorithm>
#include <array>

#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// No strip holds two "bo" close enough to share a window, so a rolled grid shows at most five, one
// a reel.
constexpr std::array<const char*, 10> kStrips = {
    // set 0: every spin but free spins
    "10 04 05 bo 07 03 06 08 03 04 bo 06 05 07 04 06 07 03 04 05 08 03 09 03",
    "03 04 10 bo 07 05 06 09 08 04 wi 05 10 09 04 05 08 06 07 05 08 03 06 05",
    "05 09 10 04 07 bo 08 06 09 10 03 08 09 07 05 10 07 05 wi 03 10 09 06 07 08 05 10 04 09",
    "07 06 04 05 07 bo 08 10 03 wi 05 03 07 09 06 10 05 04 07 06 08 09 06 07 05",
    "05 03 08 09 04 08 03 06 08 07 03 bo 10 06 03 04 08 05 07 08 06 04 08 03",
    // set 1: free spins
    "10 04 05 bo 07 03 06 08 03 04 06 05 07 04 06 07 03 04 05 08 03 06 09 03",
    "03 04 10 bo 03 07 04 05 06 09 08 03 04 wi 05 04 10 03 09 04 05 08 06 03 07 05 08 03 06 05",
    "05 09 10 04 07 bo 08 06 09 10 03 08 09 07 05 10 07 05 wi 03 10 09 06 07 08 05 10 04 09",
    "07 06 04 09 05 07 bo 08 10 03 wi 10 05 03 07 09 06 10 05 04 10 07 06 10 04 08 09 06 07 05 "
    "10 04 03 09 04 10",
    "05 03 08 09 04 08 03 06 08 07 03 bo 10 06 03 04 08 05 07 08 06 04 08 03",
};

}  // namespace

void WealthGodSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::WealthGod,
                            .reels = 5,
                            .rows = 3,
                            .ways = true,
                            .hitrate = "0.5968",
                            .freespinSymbols = 3,
                            .freespinHitrate = "44.78",
                            .freespinRTP = "0.3532",
                            .lines = Paylines::StraightRows(5, 3),
                            .strips = kStrips,
                        });
    payoutData = {
        {"03", {2, 5, 10, 75}},   {"04", {2, 5, 10, 75}},   {"05", {0, 5, 15, 75}},
        {"06", {0, 5, 15, 75}},   {"07", {0, 10, 25, 200}}, {"08", {0, 10, 25, 200}},
        {"09", {0, 10, 30, 500}}, {"10", {0, 10, 30, 500}}, {"wi", {0, 0, 0, 0}},
        {"bo", {0, 30, 60, 150}},
    };
    stairwayData = Stairway::TableB();
}

void WealthGodSlotMachine::TallyFreespinFeature() {
    SlotMachine::TallyFreespinFeature();
    // These run after the base tally to override its award for four and five "bo"; with three, the
    // base's own number stands.
    if (numFreespinSymbols == 4) freespinsGained = 15;
    if (numFreespinSymbols == 5) freespinsGained = 25;
    if (freespinFeatureTriggered) {
        // The count of "bo" becomes the cap, so four of them let the multiplier climb to 4.
        freespinMaxMult = numFreespinSymbols;
        freespinNumber = 0;
    }
}

void WealthGodSlotMachine::SetMultiplier() {
    SlotMachine::SetMultiplier();
    if (spinType != SpinType::FREESPIN) return;
    // Integer division makes the steps: counts 0 to 4 give 2, 5 to 9 give 3, 10 to 14 give 4. With
    // a cap of 3, count 12 still gives 3.
    creditWinningsMult = std::min((freespinNumber + 10) / 5, freespinMaxMult);
}

void WealthGodSlotMachine::ActuateResults() {
    if (spinType == SpinType::FREESPIN) ++freespinNumber;
    SlotMachine::ActuateResults();
}

void WealthGodSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("maxMult", freespinMaxMult);
    state.Int("freespin", freespinNumber);
}

void WealthGodSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    // The upper bound is one "bo" for each cell, 15 on this grid. The lower bound matters because
    // SetMultiplier takes the smaller value: a cap of 0 would wipe out the free-spin wins.
    freespinMaxMult = state.Int("maxMult", 1, numberOfReels * numberOfRows);
    freespinNumber = state.Int("freespin", 0, kMostFeatureSpins);
}

}  // namespace zentorra
