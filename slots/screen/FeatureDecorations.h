#pragma once
// The placeholder scene pieces of two machines' features: the star bar of the machine that
// collects stars (a window of the free-spin controller's folder) with the marker that places
// it, and the hot-streak decorations. Plain tiles and captions until the machines' art exists.

#include "engine/core/GameObject.h"

namespace zentorra {

// The template of the star bar: five star tiles, each with its wild overlay and landing point.
void BuildFiveStarFillBar(engine::GameObject& root);
// Under the machine screen: the star bar's marker, below the top bar, and the hot-streak view
// with its two decorations.
void BuildFeatureDecorations(engine::GameObject& screen);

}  // namespace zentorra
