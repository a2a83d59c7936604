#pragma once
// The draw sources of the slot side: the generator behind every random set, the machines' own
// generator, the outcome-control settings' generator and the outcome control's uniform draw.
// Each thread has its own four (the game plays on the main thread; the simulator runs one
// engine state per thread). None of them is the engine's own random source, which particles and
// shakes draw from every frame: what the screen shows never moves a seeded outcome.
//
// By default each source is seeded from the millisecond tick count mixed with a constant of its
// own, so two sources first used in the same millisecond still draw different streams. Tests and
// the simulator seed all four from one number.

#include <cstdint>

#include "engine/random/SubtractiveRandom.h"

namespace zentorra {

class SlotRandom {
public:
    enum class Source : std::uint32_t { Shared = 1, Machine = 2, RngGod = 3, Unit = 4 };

    static SubtractiveRandom& Shared();
    static SubtractiveRandom& Machine();
    static SubtractiveRandom& RngGod();
    // Uniform in [0, 1], both ends included, in steps of 2^-24.
    static float UnitValue();

    // Reseeds this thread's four sources from one base seed and a stream number (a thread of
    // a simulation); each source gets its own derived seed.
    static void SeedAll(std::uint64_t seed, std::uint64_t stream = 0);
    static void Seed(Source source, std::int32_t seed);

    // A well-mixed seed for one source of one stream: distinct sources and distinct streams
    // never share a seed by accident.
    static std::int32_t DeriveSeed(std::uint64_t base, std::uint64_t stream, Source source);

private:
    struct Sources;
    static Sources& sources();
};

}  // namespace zentorra
