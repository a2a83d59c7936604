#pragma once
// Starts the debug tools in a game run: their templates, the native helper stand-in that gives
// the build's version and commit, and the placer that puts the debug loaders into every scene the
// game builds, with the cheats overlay, and into a machine's scene the FORCE window. The loaders
// themselves check the registered-device gate.

namespace zentorra::debug {

void InstallDebugTools();

}  // namespace zentorra::debug
