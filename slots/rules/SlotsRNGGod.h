#pragma once
// The tuning constants of outcome control, fixed in the build, and a generator of its own.

#include <cstdint>

#include "engine/random/SubtractiveRandom.h"

namespace zentorra {

class SlotsRNGGod {
public:
    // Players of this level or below are helped.
    static constexpr std::int32_t maxFTUXLevel = 4;
    // Credits from which spins on a power-spin machine may be forced to lose.
    static constexpr std::int32_t highBalanceFactor = 10000;
    static constexpr float highBalanceBleedRate = 0.1f;

    // A spin counter two themed machines share for their early-level rule (per thread, like the
    // generators, so simulations on several threads stay apart).
    static std::int32_t& fierySevensFTUX();

    // The power-up meter's charge draw.
    static SubtractiveRandom& rand();
};

}  // namespace zentorra
