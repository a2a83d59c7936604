#include "app/scenes/DebugLoaders.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {
namespace {
struct Placer {
    DebugLoaderPlacer place;
};
}  // namespace

void SetDebugLoaderPlacer(DebugLoaderPlacer placer) {
    if (auto* state = engine::StaticState<Placer>()) state->place = std::move(placer);
}

void PlaceDebugLoaders() {
    const auto* state = engine::StaticState<Placer>();
    if (state != nullptr && state->place) state->place();
}

}  // namespace zentorra
