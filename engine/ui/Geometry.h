#pragma once
// The toolkit's small value types: points, colours and the 2-D affine map that places widgets.
// World space is y-up (as the scene's transforms are); the draw list's screen pixels are y-down.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine::ui {

using Vec2 = render::Vec2;
using Color = render::Rgba;

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const Vec3&, const Vec3&) = default;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

Vec3 Lerp(Vec3 a, Vec3 b, float t);

// A screen or local rectangle: x, y of its lower-left corner in y-up space.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine2 Make(Vec2 translation, float degrees, Vec2 scale);
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Directions only: no translation.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The identity for a map that squashes an axis to nothing (see Determinant).
    Affine2 Inverse() const;
    friend Affine2 operator*(const Affine2& outer, const Affine2& inner);
};

// --- colours ---
bool SameColor(const Color& a, const Color& b);
Color LerpColor(const Color& a, const Color& b, float t);
Color WithAlpha(Color color, float alpha);
// The per-channel mean of two colours taken as 8-bit colours.
Color AverageColor(const Color& a, const Color& b);
// "rrggbb" (six hexadecimal digits) into an opaque colour; false for anything else.
bool ParseHexColor(std::string_view digits, Color& out);

using Corners = std::array<Color, 4>;  // top-left, top-right, bottom-right, bottom-left

}  // namespace engine::ui
