#include "slots/machines/FierySevensSlotMachine.h"

#include <array>

#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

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
    type = MachineType::FierySevens;
    numberOfReels = 3;
    numberOfRows = 3;
    waysPay = false;
    hitrateAvg = Decimal::Parse("0.4329").value();
    freespinSymbolsToTrigger = 3;
    freespinHitrate = Decimal::Parse("74.14").value();
    freespinRTP = Decimal::Parse("0.1897").value();
    minigameSymbolsToTrigger = 3;
    minigameHitrate = Decimal::Parse("87.79").value();
    minigameRTP = Decimal::Parse("0.2454").value();
    lineStrings = Paylines::ThreeByThree(1);
    for (const char* strip : kStrips) reelsData.push_back(SplitCodes(strip));
    payoutData = {
        {"05", {0, 2, 0, 0}},      {"05wi", {0, 4, 0, 0}},   {"ab", {0, 10, 0, 0}},
        {"abwi", {0, 20, 0, 0}},   {"06", {0, 20, 0, 0}},    {"06wi", {0, 40, 0, 0}},
        {"07", {0, 40, 0, 0}},     {"07wi", {0, 80, 0, 0}},  {"08", {0, 60, 0, 0}},
        {"08wi", {0, 120, 0, 0}},  {"a7", {0, 200, 0, 0}},   {"a7wi", {0, 400, 0, 0}},
        {"09", {0, 300, 0, 0}},    {"09wi", {0, 600, 0, 0}}, {"10", {0, 1000, 0, 0}},
        {"10wi", {0, 5000, 0, 0}}, {"wi", {0, 0, 0, 0}},
    };
    symbolFamilies = {{"06", "ab"}, {"07", "ab"}, {"08", "ab"}, {"09", "a7"}, {"10", "a7"}};
    stairwayData = Stairway::TableA();
}

}  // namespace zentorra
