/*
 * Runs a three-reel game that draws its stops by weight and can spin a prize wheel on top of the
 * line pays. InitMachineData loads the rollers, DrawStops uses them for normal and bonus rolls
 * alike, and TallyMinigameFeature rolls the wheel when enough "mg" symbols show. The hit waits in
 * wheelMinigameHit until SetFinalPayout hands it to the base class, so the tally has to run before
 * the payout.
 */
#include "slots/machines/FortunateWheelSlotMachine.h"

#include "slots/machines/MachineCells.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

constexpr std::array<const char*, 3> kStrips = {
    "05 06 10 04 wi 06 09 08 04 05 04 07 04 08 05 04 09 08 10 04 06 05 09 07",
    "07 09 05 06 04 10 08 09 04 05 08 04 07 04 05 04 08 09 06 wi 04 10 06 05",
    "06 04 mg 06 10 08 06 09 08 wi 06 04 05 10 04 05 09 07 08 06 09 07 04 05",
};

// Column j is the weight of stop j on that reel's strip, so a strip and its row must change
// together. Each row adds up to 126; "mg" at stop 2 of the third strip has a weight of 1 in 126.
constexpr std::int32_t kStopWeights[3][24] = {
    {10, 10, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 10, 10, 10, 10, 10, 10},
    {10, 10, 10, 10, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 10, 10, 10, 10},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 7, 7, 7, 7, 7, 7, 7, 7, 10, 10},
};

constexpr std::array<std::int32_t, FortunateWheelSlotMachine::kWheelSize> kWheelValues = {
    7, 35, 5, 75, 9, 20, 11, 50, 6, 100, 3, 25, 15, 12, 8, 80, 14, 20, 10, 60, 13, 30};
// Paired with kWheelValues by index; the weights add up to 700. The prize 100 at index 9 comes up
// 3 times in 700, while the prize 20 stands at indexes 5 and 17 and so gets 40 + 30, or 70 in 700.
constexpr std::array<std::int32_t, FortunateWheelSlotMachine::kWheelSize> kWheelWeights = {
    54, 8, 50, 1, 56, 40, 54, 6, 20, 3, 2, 15, 91, 54, 54, 1, 45, 30, 56, 4, 45, 11};

}  // namespace

void FortunateWheelSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::FortunateWheel,
                            .reels = 3,
                            .rows = 3,
                            .hitrate = "0.3571",
                            .freespinSymbols = 1,
                            .freespinHitrate = "90.43",
                            .freespinRTP = "0.1042",
                            .minigameHitrate = "42.02",
                            .minigameRTP = "0.3215",
                            .lines = Paylines::ThreeByThree(5),
                            .strips = kStrips,
                        });
    payoutData = {
        {"04", {0, 2}},  {"05", {0, 5}},    {"ab", {0, 5}},  {"06", {0, 10}},
        {"07", {0, 20}}, {"08", {0, 40}},   {"a7", {0, 20}}, {"09", {0, 40}},
        {"10", {0, 60}}, {"wi", {0, 1000}}, {"mg", {0, 0}},
    };
    // A line that mixes "06", "07" and "08" pays through "ab", and one that mixes "09" and "10"
    // through "a7"; both family codes need their own row in payoutData.
    symbolFamilies = {{"06", "ab"}, {"07", "ab"}, {"08", "ab"}, {"09", "a7"}, {"10", "a7"}};
    stairwayData = Stairway::TableB();
    for (std::size_t reel = 0; reel < reelsWeights.size(); ++reel) {
        RandomSet& roller = reelsWeights[reel];
        roller.replacement = true;
        for (std::int32_t stop = 0; stop < 24; ++stop) roller.add(stop, kStopWeights[reel][stop]);
    }
    wheelRoller.replacement = true;
    for (std::size_t index = 0; index < kWheelSize; ++index) {
        wheelRoller.add(static_cast<std::int32_t>(index), kWheelWeights[index]);
    }
    wheelValues = kWheelValues;
}

// Both kinds of roll come through here, so the weights hold for each of them. ShowStops must
// follow the loop, when all the reels have their new stop.
void FortunateWheelSlotMachine::DrawStops() {
    for (std::size_t reel = 0; reel < reelsWeights.size(); ++reel) {
        stops[reel] = reelsWeights[reel].roll();
    }
    ShowStops();
}

void FortunateWheelSlotMachine::SetSlotResults() {
    DrawStops();
}

void FortunateWheelSlotMachine::RollBonusWindow() {
    DrawStops();
    // A bonus spin shows no feature symbol.
    const BaseSymbols& symbols = baseSymbols();
    for (int reel = 0; reel < numberOfReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            const SymbolId id = Cell(reel, row);
            // The kNoSymbol test keeps an empty cell from matching a feature symbol whose own id
            // is kNoSymbol.
            if (id != kNoSymbol &&
                (id == symbols.freespin || id == symbols.minigame || id == symbols.xp)) {
                PlaceSymbol(reel, row, RandomLineSymbolId());
            }
        }
    }
}

// The wheel is rolled only on a hit. Index 1 holds 35, so at a spinBetLevel of 2 the hit is worth
// 70 times scatterPayoutMult.
void FortunateWheelSlotMachine::TallyMinigameFeature() {
    minigameCreditValue = Decimal();
    minigameHitCreditValue = Decimal();
    minigameFeatureTriggered = false;
    wheelMinigameHit = numMinigameSymbols >= minigameSymbolsToTrigger;
    if (!wheelMinigameHit) return;
    const std::int32_t index = wheelRoller.roll();
    minigameHitCreditValue =
        Decimal(wheelValues[static_cast<std::size_t>(index)]) * spinBetLevel * scatterPayoutMult();
    MachineCells::MarkWinning(*this, SYMBOL_MINIGAME);
}

void FortunateWheelSlotMachine::SetFinalPayout() {
    // Raised before the base payout runs, so that the base sees the hit; a spin without one passes
    // on false.
    minigameFeatureTriggered = wheelMinigameHit;
    ThreeReelSlotMachine::SetFinalPayout();
}

void FortunateWheelSlotMachine::AddMinigameScatter() {
    MachineCells::PlaceOnReels(*this, SYMBOL_MINIGAME, numMinigameSymbols, minigameSymbolsToTrigger,
                               {2});
}

}  // namespace zentorra
