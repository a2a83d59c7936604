#pragma once
// The screens' own random source for what is only shown (path jitter, coin scatter,
// sparkle times), per engine, so that what the screen shows never moves the machine's
// generator: a seed plays the same spins whatever was drawn on the way.

#include <cstdint>

#include "engine/random/SubtractiveRandom.h"

namespace zentorra {

class PresentationRandom {
public:
    static SubtractiveRandom& Source();
    static void Seed(std::int32_t seed);
    // Uniform in [0, limit]; 0 for a limit of 0 or below.
    static float Upto(float limit);
};

}  // namespace zentorra
