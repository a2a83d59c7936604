/*
 * Runs a five-reel machine whose free spins use values settled once, when the feature triggers.
 * ActuateResults draws the prize, the multiplier and one of two pattern rollers, and those fields
 * then stay as they are through the free spins. In each free spin SetSlotResults rolls a pattern
 * and turns whole reels wild, and TallyLines applies the multiplier. The next spin of another type
 * puts the prize and multiplier back to neutral. The roller choice, multiplier and prize are also
 * written out and read back, so a resumed game keeps them.
 */
#include "slots/machines/KnightSlotMachine.h"

#include "slots/machines/MachineCells.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// Five strips a set, reel 0 first. Set 1 holds neither "bo" nor "wi", so in a free spin wilds come
// from the drawn pattern, not from the strips.
constexpr std::array<const char*, 10> kStrips = {
    // set 0: every spin but free spins
    "05 08 04 07 bo 09 06 10 03 06 10 02 07 bo 06 10 04 06 08 09 02 bo 03",
    "06 07 05 bo 06 10 03 08 09 02 bo 10 04 02 10 03 wi 07 08 06 bo 08 04 07 09 03 wi 05",
    "10 09 06 10 wi 03 08 04 wi 09 07 03 04 08 09 02 10 bo 05 09 02 10 bo 07 06 04 wi",
    "02 03 08 09 06 05 07 10 03 09 04 wi 06 08 09 05 wi 07",
    "09 10 03 06 10 05 06 07 09 04 08 02 03 07 08 02",
    // set 1: free spins
    "05 08 04 07 09 06 10 03 06 10 02 07 04 10 06 08 02 09 03",
    "06 07 05 10 03 08 02 09 04 02 10 03 07 08 06 08 04 07 03 09 05",
    "10 09 06 10 03 08 04 09 03 08 09 02 05 09 02 07 06 04",
    "02 03 08 09 05 07 10 03 09 04 06 08 09 05 07 10",
    "09 10 03 06 10 05 06 07 09 04 08 02 03 07 08 02",
};

void Fill(RandomSet& roller, std::initializer_list<std::pair<std::int32_t, std::int32_t>> items) {
    for (const auto& [value, weight] : items) roller.add(value, weight);
}

}  // namespace

void KnightSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Knight,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.5762",
                            .freespinSymbols = 3,
                            .freespinHitrate = "34.45",
                            .freespinRTP = "0.3323",
                            .minigameHitrate = "32.79",
                            .minigameRTP = "0.2454",
                            .lines = Paylines::FiveByThree(25),
                            .strips = kStrips,
                        });
    payoutData = {
        {"02", {2, 5, 10, 50}},  {"03", {2, 5, 10, 50}},  {"04", {0, 5, 15, 50}},
        {"05", {0, 5, 15, 50}},  {"06", {0, 10, 20, 50}}, {"07", {0, 10, 20, 50}},
        {"08", {0, 10, 20, 75}}, {"09", {0, 10, 20, 75}}, {"10", {5, 15, 50, 100}},
        {"wi", {0, 0, 0, 0}},    {"bo", {0, 0, 0, 0}},
    };
    stairwayData = Stairway::TableA();
    // The weights of each of these four rollers add up to 100, so they read as percentages: a
    // prize multiplier of 4 has weight 40 in 100.
    Fill(freegamePrizeMultRoller, {{4, 40}, {5, 35}, {6, 20}, {7, 4}, {11, 1}});
    Fill(colosseumMultRoller, {{1, 40}, {2, 40}, {3, 12}, {5, 6}, {8, 2}});
    Fill(wildStrip1Roller, {{1, 5}, {2, 14}, {3, 40}, {4, 3}, {5, 12}, {6, 25}, {7, 1}});
    Fill(wildStrip2Roller, {{1, 5}, {2, 14}, {3, 21}, {4, 10}, {5, 19}, {6, 25}, {7, 6}});
    // The pattern rollers are rolled once per free spin and are not reset at the trigger, unlike
    // the two above.
    wildStrip1Roller.replacement = true;
    wildStrip2Roller.replacement = true;
    // Patterns 1 to 7 over reels 2, 3 and 4 (indexes 1 to 3).
    const std::array<std::array<int, 3>, kPatterns> wild = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
    for (std::size_t pattern = 0; pattern < kPatterns; ++pattern) {
        for (std::size_t reel = 0; reel < 3; ++reel) {
            // The shift by one leaves reels 0 and 4 false in every pattern. Pattern 4, {1, 1, 0},
            // turns reels 1 and 2 wild.
            wildStripTable[pattern][reel + 1] = wild[pattern][reel] != 0;
        }
    }
    freegamePrize = Decimal();
    colosseumMult = 1;
}

void KnightSlotMachine::SetSlotResults() {
    if (spinType != SpinType::FREESPIN) {
        // Drops what the last trigger left. Free spins must not pass through here, or they would
        // lose their multiplier and prize.
        colosseumMult = 1;
        freegamePrize = Decimal();
        currentWildStrip = 0;
        SlotMachine::SetSlotResults();
        return;
    }
    currentWildStrip = currentWildStripRoller->roll();
    SlotMachine::SetSlotResults();
    // The rollers give 1 to 7, which the modulo leaves unchanged; it keeps the index inside the
    // table. The wilds go in after the base call, so that they replace the symbols it set.
    const auto& pattern = wildStripTable[static_cast<std::size_t>(currentWildStrip) % kPatterns];
    for (int reel = 0; reel < numberOfReels && reel < 5; ++reel) {
        if (!pattern[static_cast<std::size_t>(reel)]) continue;
        for (int row = 0; row < numberOfRows; ++row) PlaceSymbol(reel, row, baseSymbols().wild);
    }
}

// Walks the winning rows from reel 0 and stops at the first negative row, which ends the run.
// Cells "wi", "10", "10" give "10"; a run of wilds alone gives the wild itself.
std::string_view KnightSlotMachine::PaidSymbol(std::size_t line) const {
    const auto& rows = lineWinningSymbols[line];
    for (std::size_t reel = 0; reel < rows.size() && rows[reel] >= 0; ++reel) {
        const std::string& code = slotResults(static_cast<int>(reel), rows[reel]);
        if (!IsWild(code)) return code;
    }
    return SYMBOL_WILD;
}

void KnightSlotMachine::TallyLines() {
    // The base tally comes first because the loop below changes the credits and reads the winning
    // rows it leaves.
    SlotMachine::TallyLines();
    if (spinType != SpinType::FREESPIN || colosseumMult == 1) return;
    const Decimal mult(colosseumMult);
    for (std::size_t line = 0; line < lineCreditValues.size(); ++line) {
        Decimal& credit = lineCreditValues[line];
        // A run of wilds alone does not match and keeps its credit. With a multiplier of 3, a "10"
        // line worth 15 becomes 45.
        if (credit.IsZero() || credit.IsNegative() || PaidSymbol(line) != colosseumSymbol) continue;
        credit = credit * mult;
    }
}

void KnightSlotMachine::TallyFreespinFeature() {
    SlotMachine::TallyFreespinFeature();
    // Replaces the base count, and only after the base call has decided whether the feature
    // triggered.
    if (freespinFeatureTriggered) freespinsGained = 3;
}

void KnightSlotMachine::SetNearHit() {
    // Three "bo" trigger, so one on each of reels 0 and 1 starts the near hit after reel 1.
    MachineCells::NearHitOnFirstReels(*this, 2);
}

void KnightSlotMachine::ActuateResults() {
    SlotMachine::ActuateResults();
    if (!freespinFeatureTriggered) return;
    // Both rollers start full at each trigger. The real values are rolled first, then the four
    // others from what follows.
    freegamePrizeMultRoller.reset();
    colosseumMultRoller.reset();
    const std::int32_t prizeMult = freegamePrizeMultRoller.roll();
    colosseumMult = colosseumMultRoller.roll();
    // With the weight at 96, draws 0 to 95 take the first roller and 96 to 99 the second.
    currentWildStripRoller = RandomSet::singleInRange(0, 99) < wildStrip1RollerWeight
                                 ? &wildStrip1Roller
                                 : &wildStrip2Roller;
    const Decimal stake = spinBetLevel * scatterPayoutMult();
    freegamePrize = stake * Decimal(prizeMult);
    // The prize is added to the trigger's own credit. With a stake of 2 and a multiplier of 5,
    // that adds 10.
    freespinHitCreditValue += freegamePrize;
    // These values are for show beside the real ones and are not added to any credit.
    for (Decimal& other : freegameOtherPrizes)
        other = Decimal(freegamePrizeMultRoller.roll()) * stake;
    for (std::int32_t& other : colosseumOtherMults) other = colosseumMultRoller.roll();
}

void KnightSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    // A pointer cannot be stored, so the roller is written as 1 or 2 and ReadFeatureState turns
    // the number back into the pointer.
    state.Int("wildStrips", currentWildStripRoller == &wildStrip2Roller ? 2 : 1);
    state.Int("colosseumMult", colosseumMult);
    state.Amount("prize", freegamePrize);
}

void KnightSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    currentWildStripRoller =
        state.Int("wildStrips", 1, 2) == 2 ? &wildStrip2Roller : &wildStrip1Roller;
    // 8 is the largest value in colosseumMultRoller; a larger one there needs this bound raised
    // too.
    colosseumMult = state.Int("colosseumMult", 1, 8);
    freegamePrize = state.Amount("prize");
}

}  // namespace zentorra
