#pragma once
// The two-colour gradient every widget can draw with instead of its one tint.

#include <cstdint>

#include "engine/ui/Geometry.h"

namespace engine::ui {

// Yes is 0: the saved widgets store it that way.
enum class E_Check : std::int32_t { Yes = 0, No = 1 };
enum class E_Direction : std::int32_t { Vertical = 0, Horizontal = 1, Rotate45 = 2, Rotate135 = 3 };

// Where a vertex sits in its quad or grid, for the corner rule.
struct VertexClass {
    bool left = false;
    bool top = false;
};

// The colour of a vertex by its class: the second colour at the top (Vertical), left
// (Horizontal), top right (Rotate45) or top left (Rotate135); the main colour at the opposite
// corner; the diagonals give the remaining two corners the average of both.
Color GradientColor(VertexClass vertex, const Color& main, const Color& second,
                    E_Direction direction);
// The four corners of one quad, top-left first, clockwise.
Corners GradientCorners(const Color& main, const Color& second, E_Direction direction);

}  // namespace engine::ui
