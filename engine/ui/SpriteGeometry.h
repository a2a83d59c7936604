#pragma once
// The quads of the sprite kinds, in a widget's local plane, with their corner colours by the
// gradient rule. Texture coordinates run 0-1 over the sprite, y down.

#include <vector>

#include "engine/ui/Gradient.h"
#include "engine/ui/Painter.h"

namespace engine::ui {

// Horizontal fills grow from the left, vertical ones from the bottom, radial ones clockwise
// (90: about the bottom-left corner from the left edge; 180: about the middle of the left edge
// from the top; 360: about the centre from twelve o'clock); invert reverses them.
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct SpriteColors {
    Color main;
    Color second;
    E_Direction direction = E_Direction::Vertical;
    bool gradient = false;

    Corners Quad() const;
    Color At(VertexClass vertex) const;
};

// Borders as fractions of the rectangle (left + right and top + bottom at most 1) and of the
// sprite's texture.
struct SliceBorders {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float uvLeft = 0;
    float uvRight = 0;
    float uvTop = 0;
    float uvBottom = 0;
};

LocalQuad SimpleQuad(const Rect& rect, const SpriteColors& colors);
std::vector<LocalQuad> SlicedQuads(const Rect& rect, const SliceBorders& borders,
                                   const SpriteColors& colors, bool fillCenter);
// tile: the size of one tile in local units; at most maxTiles quads are made.
std::vector<LocalQuad> TiledQuads(const Rect& rect, Vec2 tile, const SpriteColors& colors,
                                  std::size_t maxTiles);
std::vector<LocalQuad> FilledQuads(const Rect& rect, FillDirection direction, float amount,
                                   bool invert, const SpriteColors& colors);

}  // namespace engine::ui
