/*
 * Hands the shared base machine its strips, pays and feature settings, then steps in at two points
 * of a spin. Before the spin a base helper picks the reel set; during the tally the base runs
 * first, and a random free-spin award then replaces whatever count it left.
 */
#include "slots/machines/WaysOneSlotMachine.h"

#include <array>

#include "engine/random/RandomSet.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// The first five strings are reels 1 to 5 of set 0, the next five those of set 1. In both sets
// "bo" stands on reels 1, 3 and 5 alone and at least five stops from the next, so a rolled window
// shows at most three, one on each of those reels.
constexpr std::array<const char*, 10> kStrips = {
    // set 0: every spin but free spins
    "06 02 01 06 03 02 08 03 01 02 02 bo 02 09 04 09 04 04 06 07 06 05 05 08 05 bo 01 01 06 01 10 "
    "01 02 06 07 07 02 02 01 04 bo 01 07 08 01",
    "01 02 wi 10 04 01 01 03 03 02 06 10 07 09 07 03 07 04 wi 02 06 06 01 10 01 09 05 wi 09 06 06 "
    "08 01 02 06 03 wi 03 08 03 05 05 wi 03 01",
    "06 03 03 03 08 10 05 bo 06 01 01 wi 06 09 01 01 03 08 04 05 05 wi 07 03 09 bo 06 04 03 08 03 "
    "02 wi 07 03 01 bo 01 03 07 03 bo 02 01 wi",
    "05 04 04 wi 08 06 01 09 04 08 01 01 01 07 03 10 02 01 wi 04 04 03 09 09 03 09 05 wi 05 02 05 "
    "09 05 wi 09 05 10 05 07 wi 04 06 05 05 05",
    "bo 10 03 06 10 02 10 05 02 05 10 03 bo 01 06 10 04 03 02 09 03 02 bo 01 03 03 06 03 10 bo 03 "
    "02 10 10 01 08 bo 02 10 03 03 07 10 02 02",
    // set 1: free spins
    "06 02 01 09 03 02 08 03 01 02 02 bo 02 09 04 02 04 04 06 bo 06 05 05 08 05 04 01 01 bo 01 10 "
    "01 09 06 07 07 10 02 02 04 05 01 07 08 01",
    "wi 02 02 10 04 01 wi 01 03 02 06 10 07 09 07 wi 07 04 02 02 06 06 03 wi 01 05 03 09 wi 06 06 "
    "08 wi 02 06 03 03 03 08 02 wi 03 05 05 01",
    "wi 03 03 03 08 10 10 02 06 01 01 bo 06 09 01 wi 03 08 04 bo 05 05 07 wi 09 03 06 04 bo 08 03 "
    "02 wi 07 03 01 bo 06 03 07 wi 02 03 01 06",
    "wi 04 04 08 08 06 wi 09 04 04 01 01 01 07 03 wi 05 02 01 04 04 05 09 wi 03 09 09 01 wi 02 05 "
    "09 wi 05 05 09 10 05 07 04 wi 06 05 05 05",
    "07 10 03 06 10 02 10 05 02 05 10 bo 06 01 06 10 04 03 02 bo 03 02 05 01 03 03 06 03 bo 02 03 "
    "02 08 10 01 02 10 04 10 03 03 07 10 02 02",
};

}  // namespace

void WaysOneSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::WaysOne,
                            .reels = 5,
                            .rows = 3,
                            .ways = true,
                            .hitrate = "0.3754",
                            .freespinSymbols = 3,
                            .freespinHitrate = "90.43",
                            .freespinRTP = "0.1042",
                            .lines = Paylines::StraightRows(5, 3),
                            .strips = kStrips,
                        });
    // A row holds the pays for two, three, four and five in a row, so three "08" pay 5. The "bo"
    // row is all zeros: its reward is the free spins.
    payoutData = {
        {"01", {0, 1, 3, 10}},    {"02", {0, 1, 3, 10}},  {"03", {0, 1, 3, 10}},
        {"04", {0, 1, 3, 10}},    {"05", {0, 2, 5, 20}},  {"06", {0, 3, 10, 30}},
        {"07", {0, 4, 12, 40}},   {"08", {0, 5, 15, 50}}, {"09", {0, 8, 25, 75}},
        {"10", {0, 10, 50, 100}}, {"wi", {0, 0, 0, 0}},   {"bo", {0, 0, 0, 0}},
    };
    stairwayData = Stairway::TableB();
}

void WaysOneSlotMachine::PrepMachine() {
    PrepFreeSpinsOnSetOne();
}

void WaysOneSlotMachine::TallyFreespinFeature() {
    SlotMachine::TallyFreespinFeature();
    if (numFreespinSymbols >= freespinSymbolsToTrigger) {
        // The base tally has to run first so that this draw is the count that stands: 2, 3 or 4
        // times 5. A fresh number is drawn on each call, so tallying the same window again can
        // change the award.
        freespinsGained = 5 * RandomSet::singleInRange(2, 4);
    }
}

}  // namespace zentorra
