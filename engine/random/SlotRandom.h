#pragma once
// The draw sources of the slot side: the generator behind every random set, the machines' own
// generator and the outcome-control settings' generator. Each thread has its own three (the
// game plays on the main thread; the simulator runs one engine state per thread).
//
// By default each source is seeded from the millisecond tick count mixed with a constant of its
// own, so two sources first used in the same millisecond still draw different streams. Tests and
// the simulator seed all three from one number.

#include <cstdint>

#include "engine/random/SubtractiveRandom.h"

namespace zentorra {

class SlotRandom {
public:
    // Unit is the engine's uniform [0, 1] draw: the spin context keeps it, seeded from here.
    enum class Source : std::uint32_t { Shared = 1, Machine = 2, RngGod = 3, Unit = 4 };

    static SubtractiveRandom& Shared();
    static SubtractiveRandom& Machine();
    static SubtractiveRandom& RngGod();

    // Reseeds this thread's three sources from one base seed and a stream number (a thread of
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
