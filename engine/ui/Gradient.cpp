/*
 * Picks one of two colours, or their average, for a vertex from its side flags and the gradient's
 * direction. GradientCorners asks for the four corners of a quad in turn.
 */
#include "engine/ui/Gradient.h"

namespace engine::ui {

Color GradientColor(VertexClass vertex, const Color& main, const Color& second,
                    E_Direction direction) {
    switch (direction) {
        case E_Direction::Vertical:
            return vertex.top ? second : main;
        case E_Direction::Horizontal:
            return vertex.left ? second : main;
        case E_Direction::Rotate45:
            if (vertex.top && !vertex.left) return second;
            if (!vertex.top && vertex.left) return main;
            return AverageColor(main, second);
        case E_Direction::Rotate135:
            if (vertex.top && vertex.left) return second;
            if (!vertex.top && !vertex.left) return main;
            return AverageColor(main, second);
    }
    // Reached only when direction holds a number outside the enum, which then draws in the main
    // colour.
    return main;
}

Corners GradientCorners(const Color& main, const Color& second, E_Direction direction) {
    // The flags are {left, top}, listed in the order Corners expects.
    return {GradientColor({true, true}, main, second, direction),
            GradientColor({false, true}, main, second, direction),
            GradientColor({false, false}, main, second, direction),
            GradientColor({true, false}, main, second, direction)};
}

}  // namespace engine::ui
