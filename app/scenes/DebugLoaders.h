#pragma once
// Where the debug tools' loaders enter the game's scenes: each scene builder calls
// PlaceDebugLoaders once its objects stand, and the debug tools install the placer at start. A
// build without them installs none, so the call places nothing there. Installed per engine.

#include <functional>

namespace zentorra {

using DebugLoaderPlacer = std::function<void()>;

void SetDebugLoaderPlacer(DebugLoaderPlacer placer);
void PlaceDebugLoaders();

}  // namespace zentorra
