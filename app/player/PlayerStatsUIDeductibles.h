#pragma once
// Credits and keys already granted to the player record but not yet shown: balance displays
// subtract them until a reward window (or a delayed win) releases them.
//
// This is the one answer to what a balance display shows: the record's credits less what every
// running presentation still holds back. Each presentation adds its own amount and removes it
// when it has shown it (a win's count-up, a reward window's collect), so several can hold at
// once and a change made meanwhile (a spin's price, a purchase) shows at once.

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
    // What a balance display shows: the player's credits less those held back; 0 without a
    // player.
    static Decimal ShownCredits();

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
