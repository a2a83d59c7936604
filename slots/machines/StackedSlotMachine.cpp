/*
 * Supplies the data of a five-reel machine with stacked wilds and changes two of the base rules:
 * how many free spins a trigger wins and where forced "mg" may land. The base tally runs first,
 * and TallyFreespinFeature then replaces only the number of spins gained.
 */
#include "slots/machines/StackedSlotMachine.h"

#include <array>

#include "slots/machines/MachineCells.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// Each strip has its three wilds at stops 7 to 9, so a window that covers just these stops is wild
// in all three rows. Like symbols among "bo" and "mg" stand at least three stops apart, so a reel
// shows at most one of each.
constexpr std::array<const char*, 5> kStrips = {
    "08 02 06 01 02 08 05 wi wi wi 02 03 06 08 10 02 mg 08 04 mg 06 03 02 07 08 05 01 bo 06 02 "
    "bo 01 04 02 03 09 06 01 02 03 08 10 01 06 02 09 06 03",
    "04 05 03 06 04 09 01 wi wi wi 04 03 02 07 01 04 10 07 05 04 06 03 09 01 04 07 02 bo 03 08 "
    "bo 04 10 bo 07 05 bo 01 07 bo 08 04 03 07 02 03 01 07",
    "01 06 02 01 05 09 01 wi wi wi 07 01 05 03 06 01 mg 04 02 mg 01 07 mg 10 05 mg 01 03 04 09 "
    "bo 07 01 06 03 02 05 08 01 10 04 03 08 02 07 05 04 03",
    "02 03 09 02 01 03 09 wi wi wi 05 06 02 08 09 03 05 10 02 09 05 07 03 02 08 05 09 04 02 01 "
    "bo 08 05 03 02 10 09 05 06 03 08 05 09 07 02 04 08 05",
    "02 01 06 09 01 02 06 wi wi wi 07 02 01 08 04 10 mg 03 01 mg 02 04 mg 05 01 mg 03 07 mg 09 "
    "08 mg 04 05 06 10 01 04 09 bo 06 03 04 08 06 09 04 06",
};

}  // namespace

void StackedSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Stacked,
                            .reels = 5,
                            .rows = 3,
                            .hitrate = "0.3754",
                            .freespinSymbols = 3,
                            .freespinHitrate = "90.43",
                            .freespinRTP = "0.1042",
                            .minigameSymbols = 3,
                            .lines = Paylines::FiveByThree(30),
                            .strips = kStrips,
                        });
    payoutData = {
        {"01", {0, 5, 20, 50}},    {"02", {0, 5, 25, 75}},      {"03", {0, 10, 30, 100}},
        {"04", {0, 10, 50, 150}},  {"05", {0, 15, 60, 200}},    {"06", {0, 15, 80, 250}},
        {"07", {0, 20, 100, 300}}, {"08", {0, 20, 100, 350}},   {"09", {5, 20, 150, 400}},
        {"10", {5, 25, 250, 500}}, {"wi", {10, 50, 250, 2000}}, {"bo", {0, 1, 5, 50}},
        {"mg", {0, 0, 0, 0}},
    };
    stairwayData = Stairway::TableB();
}

void StackedSlotMachine::TallyFreespinFeature() {
    SlotMachine::TallyFreespinFeature();
    // Three "bo" give 10 spins, four give 15 and five give 20. The test is needed because the
    // formula alone would give 5 spins for two "bo" and -5 for none. The spin type is not asked,
    // so free spins can win more.
    if (numFreespinSymbols >= freespinSymbolsToTrigger)
        freespinsGained = 5 * numFreespinSymbols - 5;
}

void StackedSlotMachine::AddMinigameScatter() {
    // Reels 1, 3 and 5, counted from 0 here, are the only ones with "mg" on their strips.
    MachineCells::PlaceOnReels(*this, SYMBOL_MINIGAME, numMinigameSymbols, minigameSymbolsToTrigger,
                               {0, 2, 4});
}

}  // namespace zentorra
