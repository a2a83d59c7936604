/*
 * Turns machine and spin kinds into text and back, and holds the slower paths of the money sum and
 * the trigger history. Both name lookups index tables by enum value. The inline fast paths in the
 * header call AddSlowly and Forget only when their cheap test fails.
 */
#include "slots/rules/SlotTypes.h"

#include <array>
#include <string>

namespace zentorra {
namespace {

// A name's position is its enum value, so reordering entries changes both the text written and the
// value parsed.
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
    return std::to_string(value);
}

std::optional<MachineType> ParseMachineType(std::string_view name) {
    for (std::size_t i = 1; i < kMachineNames.size(); ++i) {
        if (kMachineNames[i] == name) return static_cast<MachineType>(i);
    }
    return std::nullopt;
}

std::string_view SpinTypeName(SpinType type) {
    const auto value = static_cast<std::size_t>(type);
    // A negative value wraps to a huge index here, so it also falls back to "NONE".
    return value < kSpinNames.size() ? kSpinNames[value] : "NONE";
}

CreditAmount::CreditAmount(const engine::Decimal& value)
    : value_(value), zero_(value * engine::Decimal(0)) {
    const auto credits = value.ToInt64();
    // A value with a fraction, such as 2.50, equals no integer and stays uncounted.
    whole_ = credits && engine::Decimal(*credits) == value;
    if (whole_) credits_ = *credits;
}

// A whole amount of another scale, or one past 64 bits: the credits counted so far join the
// decimal part, and the count starts again at the amount's scale.
void CreditSum::AddSlowly(const CreditAmount& amount) {
    if (!amount.whole_) {
        rest_ += amount.value_;
        return;
    }
    // Adding zero_ carries the old scale into rest_, so it must happen before zero_ is replaced.
    rest_ += engine::Decimal(credits_) + zero_;
    zero_ = amount.zero_;
    credits_ = amount.credits_;
}

// Spins are recorded in clock order, so the scan stops at the first young one: at clock 10 with
// limit 3, {6, 7, 8} keeps only 8.
void TriggerHistory::Forget(std::int64_t limit) {
    while (oldest_ < spins_.size() && clock_ - spins_[oldest_] >= limit) ++oldest_;
    if (oldest_ == spins_.size()) {
        spins_.clear();
        oldest_ = 0;
    } else if (oldest_ >= kCompactAfter) {
        spins_.erase(spins_.begin(), spins_.begin() + static_cast<std::ptrdiff_t>(oldest_));
        oldest_ = 0;
    }
}

}  // namespace zentorra
