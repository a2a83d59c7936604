/*
 * Holds four independent generators per thread and derives their seeds. The first access on a
 * thread builds all four from the tick count, and the accessors then hand out references to that
 * thread's own state. SeedAll runs the same derivation from a given base and stream, so a thread
 * has to call it for itself.
 */
#include "engine/random/SlotRandom.h"

#include <chrono>
#include <random>

namespace zentorra {
namespace {

// The SplitMix64 step: each operation can be undone, so different inputs give different outputs,
// while neighbouring inputs end up far apart.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t TickCount() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

std::int32_t TickSeed(SlotRandom::Source source) {
    return SlotRandom::DeriveSeed(TickCount(), 0, source);
}

}  // namespace

struct SlotRandom::Sources {
    SubtractiveRandom shared{TickSeed(Source::Shared)};
    SubtractiveRandom machine{TickSeed(Source::Machine)};
    SubtractiveRandom rngGod{TickSeed(Source::RngGod)};
    std::mt19937 unit{static_cast<std::uint32_t>(TickSeed(Source::Unit))};
};

SlotRandom::Sources& SlotRandom::sources() {
    // Built on a thread's first use and destroyed when that thread ends, so references from the
    // accessors must not outlive the thread or be passed to another.
    thread_local Sources perThread;
    return perThread;
}

SubtractiveRandom& SlotRandom::Shared() {
    return sources().shared;
}

SubtractiveRandom& SlotRandom::Machine() {
    return sources().machine;
}

SubtractiveRandom& SlotRandom::RngGod() {
    return sources().rngGod;
}

float SlotRandom::UnitValue() {
    constexpr std::uint32_t kSteps = 1u << 24;
    return static_cast<float>(sources().unit() % (kSteps + 1)) / static_cast<float>(kSteps);
}

std::int32_t SlotRandom::DeriveSeed(std::uint64_t base, std::uint64_t stream, Source source) {
    // Sources are numbered 1 to 4, so eight lanes per stream keep them apart: stream 0 uses lanes
    // 1 to 4, stream 1 lanes 9 to 12.
    const std::uint64_t lane = stream * 8 + static_cast<std::uint64_t>(source);
    const std::uint64_t mixed = SplitMix(SplitMix(base) ^ SplitMix(lane * 0x632BE59BD9B4E019ull));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(mixed >> 32));
}

void SlotRandom::Seed(Source source, std::int32_t seed) {
    switch (source) {
        case Source::Shared:
            // Replaces the whole state, including the draws still waiting in the table, so the
            // sequence starts afresh.
            Shared() = SubtractiveRandom(seed);
            break;
        case Source::Machine:
            Machine() = SubtractiveRandom(seed);
            break;
        case Source::RngGod:
            RngGod() = SubtractiveRandom(seed);
            break;
        case Source::Unit:
            sources().unit.seed(static_cast<std::uint32_t>(seed));
            break;
    }
}

void SlotRandom::SeedAll(std::uint64_t seed, std::uint64_t stream) {
    for (const Source source : {Source::Shared, Source::Machine, Source::RngGod, Source::Unit}) {
        Seed(source, DeriveSeed(seed, stream, source));
    }
}

}  // namespace zentorra
