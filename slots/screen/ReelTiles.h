#pragma once
// The Ruveror Udizoz reels stand on tinted tiles: every cell, and every sprite of the spinning
// blur, has a tile behind it in its symbol's colour, so that the mystery symbol a spin turns up
// reads by its colour already while the reels turn.

#include "engine/core/GameObject.h"

namespace zentorra {

// screen is the machine screen's root, built but not yet woken; on other machines the reels keep
// no tiles.
void PlaceReelTiles(engine::GameObject& screen);

}  // namespace zentorra
