#include "ui/PresentationRandom.h"

#include "engine/loop/Engine.h"

namespace zentorra {
namespace {

// A seed of its own, apart from the machine generator's.
constexpr std::int32_t kDefaultSeed = 90210;

struct PresentationState {
    SubtractiveRandom source{kDefaultSeed};
};

}  // namespace

SubtractiveRandom& PresentationRandom::Source() {
    return engine::EngineState<PresentationState>().source;
}

void PresentationRandom::Seed(std::int32_t seed) {
    Source() = SubtractiveRandom(seed);
}

float PresentationRandom::Upto(float limit) {
    if (limit <= 0) return 0;
    return static_cast<float>(Source().nextDouble()) * limit;
}

}  // namespace zentorra
