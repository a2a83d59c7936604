#pragma once
// The store window's focus for a player out of credits: the shade, the panel the preferred
// package is lifted into, and the choice of that package.

#include "engine/core/GameObject.h"

namespace zentorra {

void PlaceStoreTutorialFocus(engine::GameObject& storeWindow);

}  // namespace zentorra
