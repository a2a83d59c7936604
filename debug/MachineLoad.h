#pragma once
// Jumps into a machine from a debug tool: the machine becomes the current and the last one, and
// the scene on screen loads again through the lobby's scene switch, so the machine's own scene
// set-up runs as after a lobby tap. False (logged) when the catalogue does not list it.

#include <string>

#include "lobby/catalogue/LevelDefinition.h"

namespace zentorra::debug {

bool LoadMachine(const std::string& name);

// The mini-game's name as the read-outs show it.
std::string MiniGameName(MiniGame game);

}  // namespace zentorra::debug
