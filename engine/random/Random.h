#pragma once
// The engine's own random source, apart from the game's weighted random sets. Seedable so tests
// can fix its draws.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max), or min when max <= min.
    static int Range(int min, int max);
    static void InitState(std::uint32_t seed);

private:
    static std::mt19937& generator();
};

}  // namespace engine
