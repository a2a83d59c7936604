#pragma once
// Where the debug tools' loaders enter the game's scenes: each scene builder calls
// PlaceDebugLoaders once its objects stand, and the debug tools install the placer at start. A
// build without them installs none, so the call places nothing there. Installed per engine.
// The lobby's tile builder asks the same way for a debug overlay on a machine tile.

#include <functional>

namespace engine {
class GameObject;
}

namespace zentorra {

using DebugLoaderPlacer = std::function<void()>;

void SetDebugLoaderPlacer(DebugLoaderPlacer placer);
void PlaceDebugLoaders();

using TileDebuggerPlacer = std::function<void(engine::GameObject& tile)>;

void SetTileDebuggerPlacer(TileDebuggerPlacer placer);
void PlaceTileDebugger(engine::GameObject& tile);

}  // namespace zentorra
