#pragma once
// A colour by hue, saturation and brightness: h is the hue as a share of a full turn (0-1),
// s and b are 0-1, a is the alpha.

#include "engine/ui/Geometry.h"

namespace engine::ui {

struct HSBColor {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 1;

    static HSBColor FromColor(const Color& color);
    // A hue outside 0-1 counts round the circle (-0.25 is 0.75).
    static Color ToColor(const HSBColor& hsb);
    Color ToColor() const { return ToColor(*this); }
    // Hue the short way round; a colour without brightness or saturation takes the other's hue.
    static HSBColor Lerp(const HSBColor& from, const HSBColor& to, float t);
    // Shifts the hue (when hue is not 0) and scales the saturation and brightness.
    static Color ChangeHSB(const Color& color, float hue, float saturation, float brightness);
};

}  // namespace engine::ui
