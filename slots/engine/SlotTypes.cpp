/*
 * Turns machine and spin types into names, and machine names back into types, through tables
 * indexed by the enum value.
 */
#include "slots/engine/SlotTypes.h"

#include <array>
#include <string>

namespace zentorra {
namespace {

// Position is the type's value, so Tumble is 3; both functions skip entry 0.
constexpr std::array<std::string_view, 24> kMachineNames = {
    "",         "ReelsOne", "Stacked",  "Tumble",         "FierySevens",   "FiveStar",
    "Knight",   "Pyramid",  "Starlume", "ZarovoduCity",   "BirthdayParty", "Quorin",
    "Werewolf", "Casino",   "Chicken",  "FortunateWheel", "WaysOne",       "MysteryStacks",
    "Tessel1",  "Tessel2",  "Tessel3",  "Tessel4",        "WealthGod",     "GoldenDragon"};

constexpr std::array<std::string_view, 6> kSpinNames = {"NONE",     "NORMAL", "BONUS",
                                                        "FREESPIN", "RESPIN", "TOURNAMENT"};

}  // namespace

std::string MachineTypeName(MachineType type) {
    const auto value = static_cast<std::int32_t>(type);
    if (value >= 1 && value < static_cast<std::int32_t>(kMachineNames.size())) {
        return std::string(kMachineNames[static_cast<std::size_t>(value)]);
    }
    // SimulatedMachines relies on this number to find the end of the named types.
    return std::to_string(value);
}

std::optional<MachineType> ParseMachineType(std::string_view name) {
    for (std::size_t i = 1; i < kMachineNames.size(); ++i) {
        // The match is exact, case included; a number written by MachineTypeName is not read back.
        if (kMachineNames[i] == name) return static_cast<MachineType>(i);
    }
    return std::nullopt;
}

std::string_view SpinTypeName(SpinType type) {
    const auto value = static_cast<std::size_t>(type);
    // A negative value would turn huge in the unsigned cast, so one comparison covers both ends.
    return value < kSpinNames.size() ? kSpinNames[value] : "NONE";
}

}  // namespace zentorra
