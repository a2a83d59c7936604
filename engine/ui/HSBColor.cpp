/*
 * Converts colours between RGB and hue, saturation and brightness, and blends or adjusts them in
 * that form. FromColor and ToColor are the two directions; ChangeHSB goes through both, while Lerp
 * stays in HSB and leaves the conversion to its caller. Hue is stored as a share of a turn but
 * worked out in degrees, so the code scales by 360 on the way in and out.
 */
#include "engine/ui/HSBColor.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

HSBColor HSBColor::FromColor(const Color& color) {
    HSBColor hsb{0, 0, 0, color.a};
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    // Black has no hue or saturation, and dividing by high below would fail.
    if (high <= 0) return hsb;
    hsb.b = high;
    hsb.s = (high - low) / high;
    const float range = high - low;
    float hue = 0;
    if (range > 0) {
        // The strongest channel chooses the third of the circle. On a tie green wins: yellow (1,
        // 1, 0) gives 60 * (0 - 1) / 1 + 120 = 60 degrees.
        if (color.g == high) {
            hue = 60 * (color.b - color.r) / range + 120;
        } else if (color.b == high) {
            hue = 60 * (color.r - color.g) / range + 240;
        } else {
            hue = 60 * (color.g - color.b) / range;
            if (color.b > color.g) hue += 360;
        }
        if (hue < 0) hue += 360;
    }
    hsb.h = hue / 360;
    return hsb;
}

Color HSBColor::ToColor(const HSBColor& hsb) {
    Color color{hsb.b, hsb.b, hsb.b, hsb.a};
    if (hsb.s != 0) {
        const float high = hsb.b;
        const float spread = hsb.b * hsb.s;
        const float low = hsb.b - spread;
        float turn = std::fmod(hsb.h, 1.0F);
        if (turn < 0) turn += 1;
        const float angle = turn * 360;
        // One channel climbs or falls within each 60-degree sector while the other two sit at high
        // and low. For h 0.25 with s and b 1, the angle is 90, in sector 1 and 30 degrees into it,
        // so falling is 0.5 and the colour is (0.5, 1, 0).
        const float rising = std::fmod(angle, 60.0F) * spread / 60 + low;
        const float falling = high - std::fmod(angle, 60.0F) * spread / 60;
        // A tiny negative hue plus 1 can round to exactly 1, an angle of 360; the remainder brings
        // sector 6 back to 0.
        switch (static_cast<int>(angle / 60) % 6) {
            case 0:
                color = {high, rising, low, hsb.a};
                break;
            case 1:
                color = {falling, high, low, hsb.a};
                break;
            case 2:
                color = {low, high, rising, hsb.a};
                break;
            case 3:
                color = {low, falling, high, hsb.a};
                break;
            case 4:
                color = {rising, low, high, hsb.a};
                break;
            default:
                color = {high, low, falling, hsb.a};
                break;
        }
    }
    color.r = std::clamp(color.r, 0.0F, 1.0F);
    color.g = std::clamp(color.g, 0.0F, 1.0F);
    color.b = std::clamp(color.b, 0.0F, 1.0F);
    return color;
}

HSBColor HSBColor::Lerp(const HSBColor& from, const HSBColor& to, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    HSBColor result;
    // Black takes over the other end's saturation too, so a fade from black to red passes through
    // dark red and not a greyish one.
    if (from.b == 0) {
        result.h = to.h;
        result.s = to.s;
    } else if (to.b == 0) {
        result.h = from.h;
        result.s = from.s;
    } else {
        if (from.s == 0) {
            result.h = to.h;
        } else if (to.s == 0) {
            result.h = from.h;
        } else {
            // From h 0.9 to 0.1 the difference is -288 degrees, which becomes +72; halfway, 324 +
            // 36 comes to 360, which is hue 0.
            float difference = std::fmod((to.h - from.h) * 360, 360.0F);
            if (difference > 180) difference -= 360;
            if (difference < -180) difference += 360;
            // fmod, not repeated steps: a huge hue would never step below 360 in floats.
            float angle = std::fmod(from.h * 360 + difference * t, 360.0F);
            if (angle < 0) angle += 360;
            result.h = angle / 360;
        }
        result.s = from.s + (to.s - from.s) * t;
    }
    result.b = from.b + (to.b - from.b) * t;
    result.a = from.a + (to.a - from.a) * t;
    return result;
}

Color HSBColor::ChangeHSB(const Color& color, float hue, float saturation, float brightness) {
    HSBColor hsb = FromColor(color);
    if (hue != 0) {
        hsb.h = std::fmod(hsb.h + hue, 1.0F);
        if (hsb.h < 0) hsb.h += 1;  // a shift backwards stays on the circle's 0-1
    }
    hsb.s *= saturation;
    hsb.b *= brightness;
    Color changed = ToColor(hsb);
    changed.a = color.a;
    return changed;
}

}  // namespace engine::ui
