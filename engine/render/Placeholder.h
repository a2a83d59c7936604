#pragma once
// The look of a sprite with no art shipped: a tile in a colour of its own, so that two sprites
// can be told apart on a screenshot, and the same sprite looks the same in every run and build.

#include <string_view>

#include "engine/render/DrawList.h"

namespace engine::render {

// An opaque, mid-bright colour from a stable hash of the sprite name (not std::hash, whose
// values may change between library versions).
Rgba PlaceholderColor(std::string_view spriteName);

// Black or white, whichever reads better on the given colour.
Rgba PlaceholderLabelColor(const Rgba& tile);

}  // namespace engine::render
