/*
 * Every draw comes from one lazily created Mersenne Twister, seeded from the system's random
 * device until InitState reseeds it.
 */
#include "engine/random/Random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

void Random::InitState(std::uint32_t seed) {
    generator().seed(seed);
}

float Random::value() {
    // 2^24 + 1 equally likely steps, so both 0 and 1 can come out.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> draw(0, kSteps);
    return static_cast<float>(draw(generator())) / static_cast<float>(kSteps);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, so max - 1 keeps max itself out of the draws.
    std::uniform_int_distribution<int> draw(min, max - 1);
    return draw(generator());
}

}  // namespace engine
