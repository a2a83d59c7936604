/*
 * Stores two callbacks in the engine's static state and runs them on request, doing nothing when
 * the state or the callback is absent.
 */
#include "app/scenes/DebugLoaders.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {
namespace {
struct Placer {
    DebugLoaderPlacer place;
    TileDebuggerPlacer placeOnTile;
};
}  // namespace

void SetDebugLoaderPlacer(DebugLoaderPlacer placer) {
    // A later placer replaces the earlier one.
    if (auto* state = engine::StaticState<Placer>()) state->place = std::move(placer);
}

void PlaceDebugLoaders() {
    const auto* state = engine::StaticState<Placer>();
    // Calling an empty std::function throws, so it is tested first.
    if (state != nullptr && state->place) state->place();
}

void SetTileDebuggerPlacer(TileDebuggerPlacer placer) {
    if (auto* state = engine::StaticState<Placer>()) state->placeOnTile = std::move(placer);
}

void PlaceTileDebugger(engine::GameObject& tile) {
    const auto* state = engine::StaticState<Placer>();
    if (state != nullptr && state->placeOnTile) state->placeOnTile(tile);
}

}  // namespace zentorra
