#pragma once
// Credits and keys already granted to the player record but not yet shown: balance displays
// subtract them until a reward window (or a delayed win) releases them.

#include <cstdint>

#include "engine/decimal/Decimal.h"

namespace zentorra {

class PlayerStatsUIDeductibles {
public:
    using Decimal = engine::Decimal;

    // The held-back amounts; reading one that exceeds what the player holds logs an error and
    // zeroes both.
    static Decimal credits();
    static std::int32_t keys();

    static void AddCreditsDeduction(const Decimal& amt);
    static void AddCreditsDeduction(std::int32_t amt) { AddCreditsDeduction(Decimal(amt)); }
    static void RemoveCreditsDeduction(const Decimal& amt);
    static void RemoveCreditsDeduction(std::int32_t amt) { RemoveCreditsDeduction(Decimal(amt)); }
    static void AddKeysDeduction(std::int32_t amt);
    static void RemoveKeysDeduction(std::int32_t amt);
    // Both amounts to 0, then "UpdatePlayerStats" so every display shows the full balance.
    static void DoEmergencyZeroOut();

private:
    struct State {
        Decimal credits;
        std::int32_t keys = 0;
    };
    static State& state();
};

}  // namespace zentorra
