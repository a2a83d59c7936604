/*
 * Runs a free-spin feature whose length and multipliers depend on one of three sets.
 * TallyFreespinFeature finds the trigger and draws a set, SelectFeatureSet may replace it, and
 * SetFinalPayout turns the set in force into a free-spin token, so it has to run after the choice.
 * During the free spins SetMultiplier rolls from the same set. selectedFeatureSet links these
 * steps and is what the saved state keeps.
 */
#include "slots/machines/BirthdaySlotMachine.h"

#include <algorithm>

#include "slots/machines/MachineCells.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

constexpr std::array<const char*, 5> kStrips = {
    "05 08 04 wi 07 05 09 bo 06 10 04 03 wi 06 07 02 bo 06 07 02 bo 06 08 02 wi 09 03 02 04 10 03",
    "06 07 05 bo 06 03 08 wi 09 02 10 04 bo 02 10 05 02 bo 08 04 wi 06 08 04 wi 03 10 05 04 07 "
    "05 10 02 03 08",
    "09 05 06 07 06 bo 07 08 03 04 wi 08 04 wi 03 05 09 02 03 bo 05 09 04 02 bo 10 06 09 04",
    "02 bo 03 08 02 07 03 bo 05 08 06 10 wi 03 07 02 04 wi 09 04 07 05 04 09 06 07 02 10 07 04 "
    "02 09 04",
    "09 10 03 wi 06 10 05 bo 06 07 09 04 08 02 wi 03 07 bo 02 08 05 07 06",
};

}  // namespace

void BirthdaySlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::BirthdayParty,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.7187",
                            .freespinSymbols = 3,
                            .freespinHitrate = "43.16",
                            .freespinRTP = "0.3240",
                            .lines = Paylines::FiveByThree(25),
                            .strips = kStrips,
                        });
    payoutData = {
        {"02", {2, 5, 10, 30}},    {"03", {2, 5, 10, 30}},   {"04", {0, 5, 15, 50}},
        {"05", {0, 5, 15, 50}},    {"06", {0, 5, 15, 50}},   {"07", {0, 8, 20, 80}},
        {"08", {0, 10, 30, 100}},  {"09", {2, 10, 30, 100}}, {"10", {2, 10, 30, 200}},
        {"wi", {5, 20, 150, 500}}, {"bo", {0, 1, 3, 10}},
    };
    stairwayData = Stairway::TableB();
    // Pairs of multiplier and weight. The weights add up to 10000 in the first set and 1000000 in
    // the other two, so the average multipliers come to about 2.08, 3.52 and 5.45, against 10, 7
    // and 5 spins.
    const std::array<std::array<std::pair<std::int32_t, std::int32_t>, 3>, kFeatureSets> sets = {{
        {{{2, 9300}, {3, 645}, {4, 55}}},
        {{{3, 700000}, {4, 189389}, {6, 110611}}},
        {{{4, 630000}, {6, 192787}, {10, 177213}}},
    }};
    for (std::size_t set = 0; set < sets.size(); ++set) {
        wildMultipliers[set].replacement = true;
        for (const auto& [value, weight] : sets[set]) wildMultipliers[set].add(value, weight);
    }
}

void BirthdaySlotMachine::SelectFeatureSet(std::int32_t num) {
    selectedFeatureSet = std::clamp(num, 0, kFeatureSets - 1);
}

std::size_t BirthdaySlotMachine::SetInForce() const {
    return static_cast<std::size_t>(std::clamp(selectedFeatureSet, 0, kFeatureSets - 1));
}

std::int32_t BirthdaySlotMachine::LeadingFreespinReels() const {
    std::int32_t reels = 0;
    while (reels < numberOfReels) {
        bool shown = false;
        for (int row = 0; row < numberOfRows; ++row) {
            shown = shown || Cell(reels, row) == baseSymbols().freespin;
        }
        if (!shown) break;
        ++reels;
    }
    return reels;
}

void BirthdaySlotMachine::TallyFreespinFeature() {
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    // Most windows show no "bo" at all: nothing to walk then.
    const std::int32_t leading =
        numFreespinSymbols < freespinSymbolsToTrigger ? 0 : LeadingFreespinReels();
    // The run must start at reel 1: "bo" on reels 1, 2 and 4 passes the count of three symbols but
    // gives a run of 2, so nothing starts.
    freespinFeatureTriggered = leading >= freespinSymbolsToTrigger;
    if (!freespinFeatureTriggered) return;
    if (spinType == SpinType::FREESPIN) {
        // A retrigger keeps the set in play, so the flag is lowered and the gain is fixed here: 7
        // spins for the second set.
        freespinFeatureTriggered = false;
        freespinsGained = spinCounts[SetInForce()];
    } else {
        selectedFeatureSet = RandomSet::singleInRange(0, kFeatureSets - 1);
    }
    // The pay goes by the run of reels, not by the number of "bo" in the window.
    const std::int32_t pay = PayOf(baseSymbols().freespin, leading);
    if (pay > 0) freespinHitCreditValue = Decimal(pay) * spinBetLevel * scatterPayoutMult();
    MachineCells::MarkWinning(*this, SYMBOL_FREESPIN);
}

void BirthdaySlotMachine::SetMultiplier() {
    SlotMachine::SetMultiplier();
    // Outside this case the multiplier set by the base class stands.
    if (spinType == SpinType::FREESPIN && numWildSymbols >= 2) {
        creditWinningsMult = wildMultipliers[SetInForce()].roll();
    }
}

void BirthdaySlotMachine::SetNearHit() {
    MachineCells::NearHitOnFirstReels(*this, 2);
}

void BirthdaySlotMachine::SetFinalPayout() {
    // Looked up only now because the choice may have changed the set since the trigger: a draw of
    // the first set changed to the third queues 5 spins, not 10. A retrigger arrives with its
    // count already filled in.
    if (freespinFeatureTriggered) freespinsGained = spinCounts[SetInForce()];
    if (freespinsGained > 0) InsertToken(SpinType::FREESPIN, spinBetLevel, freespinsGained);
    SlotMachine::SetFinalPayout();
}

void BirthdaySlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("featureSet", selectedFeatureSet);
}

void BirthdaySlotMachine::ReadFeatureState(FeatureStateReader& state) {
    selectedFeatureSet = state.Int("featureSet", 0, kFeatureSets - 1);
}

}  // namespace zentorra
