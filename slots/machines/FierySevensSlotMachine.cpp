/*
 * Describes a three-reel, one-line machine purely by its data: strips, pays, symbol families and a
 * stairway table.
 */
#include "slots/machines/FierySevensSlotMachine.h"

#include <array>

#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// The third strip holds the one "wi" of the machine, so the pays with "wi" in their key hang on
// that single stop.
constexpr std::array<const char*, 3> kStrips = {
    "10 05 06 05 06 09 05 08 07 05 08 05 09 06 05 07 06 05 07 09 05 06 07 05 06 05 09 06 05 08 "
    "06 05 07 08 05 10 06 05 06 05 06 05 06 07 05 06 09 05 06 05 07 06 05 07 09 05 08 05 07 05 "
    "09 05 06 07 05 07 05 08 06 05 09 05",
    "06 07 05 06 05 06 09 05 08 05 07 06 05 06 08 05 06 07 05 10 07 05 06 05 09 07 05 07 05 07 "
    "05 07 06 05 07 06 05 06 05 06 09 05 08 07 05 07 05 09 05 08 06 05 08 05 06 09 05 09 05 08 "
    "05 06 05 06 05 10 05 09 06 05 06 05",
    "09 10 05 10 09 05 06 10 05 07 10 05 10 08 05 wi 10 05 08 10 05 10 06 05 06 10 05 09 10 05 "
    "08 10 05 10 07 05 07 06 05 06 10 05 10 09 05 10 07 05 07 10 05 06 10 05 09 10 05 10 06 05 "
    "10 09 05 06 10 05 10 06 05 07 10 05",
};

}  // namespace

void FierySevensSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::FierySevens,
                            .reels = 3,
                            .rows = 3,
                            .hitrate = "0.4329",
                            .freespinSymbols = 3,
                            .freespinHitrate = "74.14",
                            .freespinRTP = "0.1897",
                            .minigameSymbols = 3,
                            .minigameHitrate = "87.79",
                            .minigameRTP = "0.2454",
                            .lines = Paylines::ThreeByThree(1),
                            .strips = kStrips,
                        });
    // Of the four amounts in a row, just the second is filled in. The "wi" form pays double the
    // plain one, as 40 against 20 for "06", except for "10", where 1000 becomes 5000.
    payoutData = {
        {"05", {0, 2, 0, 0}},      {"05wi", {0, 4, 0, 0}},   {"ab", {0, 10, 0, 0}},
        {"abwi", {0, 20, 0, 0}},   {"06", {0, 20, 0, 0}},    {"06wi", {0, 40, 0, 0}},
        {"07", {0, 40, 0, 0}},     {"07wi", {0, 80, 0, 0}},  {"08", {0, 60, 0, 0}},
        {"08wi", {0, 120, 0, 0}},  {"a7", {0, 200, 0, 0}},   {"a7wi", {0, 400, 0, 0}},
        {"09", {0, 300, 0, 0}},    {"09wi", {0, 600, 0, 0}}, {"10", {0, 1000, 0, 0}},
        {"10wi", {0, 5000, 0, 0}}, {"wi", {0, 0, 0, 0}},
    };
    // "06", "07" and "08" share the "ab" row, "09" and "10" the "a7" row, and "05" belongs to
    // neither. A family pays less than its members do: 10 for "ab" against 20 for "06", and 200
    // for "a7" against 300 for "09".
    symbolFamilies = {{"06", "ab"}, {"07", "ab"}, {"08", "ab"}, {"09", "a7"}, {"10", "a7"}};
    stairwayData = Stairway::TableA();
}

}  // namespace zentorra
