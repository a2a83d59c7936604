/*
 * Does the arithmetic behind the toolkit's points, affine maps and colours. Maps are built from a
 * translation, an angle and a scale, chained with operator*, and undone with Inverse. The colour
 * half blends in floats, except for the average, which goes through 8-bit channels. Nothing here
 * keeps state.
 */
#include "engine/ui/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

// t is not clamped: 0 gives a, 1 gives b, and a value outside 0-1 runs on past the ends.
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Affine2 Affine2::Make(Vec2 translation, float degrees, Vec2 scale) {
    // The same map as the general case with cosine 1 and sine 0, without the trigonometry.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, translation.x,  translation.y};
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // Avoids a division by nearly zero. The identity looks like a real answer, so a caller that
    // must tell the cases apart tests Determinant first.
    if (std::fabs(det) < 1e-12F) return {};
    const float inv = 1.0F / det;
    Affine2 result{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Set so that the inverse takes (tx, ty) back to the origin. With scale 2 and tx 10, a becomes
    // 0.5 and tx -5, so x = 16 goes back to 3.
    result.tx = -(result.a * tx + result.c * ty);
    result.ty = -(result.b * tx + result.d * ty);
    return result;
}

// The result applies inner first, then outer, so a parent's map goes on the left.
Affine2 operator*(const Affine2& outer, const Affine2& inner) {
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

namespace {
int To8Bit(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}
float Mean8Bit(float a, float b) {
    // The integer division drops a half: 255 and 0 give 127, not 127.5.
    return static_cast<float>((To8Bit(a) + To8Bit(b)) / 2) / 255.0F;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color AverageColor(const Color& a, const Color& b) {
    return {Mean8Bit(a.r, b.r), Mean8Bit(a.g, b.g), Mean8Bit(a.b, b.b), Mean8Bit(a.a, b.a)};
}

bool ParseHexColor(std::string_view digits, Color& out) {
    if (digits.size() != 6) return false;
    std::array<float, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = HexDigit(digits[2 * i]);
        // A bad high digit makes low -1 as well, so the one test below covers both; out is written
        // only once all three channels have parsed.
        const int low = high < 0 ? -1 : HexDigit(digits[2 * i + 1]);
        if (low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0F;
    }
    out = {channels[0], channels[1], channels[2], 1};
    return true;
}

}  // namespace engine::ui
