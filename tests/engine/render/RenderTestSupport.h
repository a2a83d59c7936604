/*
 * Supplies both ends of a rendering test. Frame starts an empty draw list with a known background,
 * and Rect and Line build the shapes and text to put in it. After rendering, At reads single
 * pixels for comparison through ToPixel and Near, while InkIn counts what was drawn over the
 * background.
 */
#pragma once
// Drawing helpers for the renderer tests: draw lists made of rectangles, pixel reads, and SDL's
// dummy video driver so that nothing needs a display.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine::render::test {

// Replaces any value already set, and must run before SDL's video starts, which is when the driver
// is chosen.
inline void UseDummyVideo() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// Channels are ints, so they print as numbers and not as characters.
struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;

    bool operator==(const Pixel&) const = default;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside Pixel.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ", " << pixel.a << ")";
}

// Pixels lie row by row, four bytes each: in a picture 8 wide, (3, 2) starts at byte (2 * 8 + 3) *
// 4 = 76. Nothing checks the range, so x and y must lie inside the picture.
inline Pixel At(const Texture& picture, int x, int y) {
    const auto index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) +
                        static_cast<std::size_t>(x)) *
                       4;
    const auto pixels = picture.Pixels();
    return Pixel{pixels[index], pixels[index + 1], pixels[index + 2], pixels[index + 3]};
}

// Rounds to the nearest step without clamping; kBackground becomes (26, 51, 77, 255).
inline Pixel ToPixel(const Rgba& color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    return Pixel{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Whether the two pixels differ by at most tolerance in every channel.
inline bool Near(const Pixel& a, const Pixel& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Corners run around the edge: Rect(2, 3, 4, 5) gives (2, 3), (6, 3), (6, 8), (2, 8).
inline Quad Rect(float x, float y, float width, float height, Rgba color) {
    Quad quad;
    quad.corners = {Vec2{x, y}, Vec2{x + width, y}, Vec2{x + width, y + height},
                    Vec2{x, y + height}};
    quad.colors = {color, color, color, color};
    return quad;
}

inline Text Line(std::vector<TextRun> runs, Vec2 origin, float fontSize, float lineWidth,
                 TextAlign align = TextAlign::Left) {
    Text text;
    text.lines.push_back(TextLine{std::move(runs), origin});
    text.fontSize = fontSize;
    text.lineWidth = lineWidth;
    text.align = align;
    return text;
}

// Differs from black by far more than InkIn's tolerance, so an area that was never cleared counts
// as ink.
inline constexpr Rgba kBackground{0.1F, 0.2F, 0.3F, 1};
inline constexpr Rgba kRed{1, 0, 0, 1};
inline constexpr Rgba kGreen{0, 1, 0, 1};
inline constexpr Rgba kBlue{0, 0, 1, 1};
inline constexpr Rgba kWhite{1, 1, 1, 1};

inline DrawList Frame(int width, int height) {
    DrawList frame;
    frame.width = width;
    frame.height = height;
    frame.clear = kBackground;
    return frame;
}

// Pixels in [x0, x1) x [y0, y1) that differ from the background.
inline int InkIn(const Texture& picture, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // A channel may be off by 8 and still pass as background; 9 makes the pixel ink.
            if (!Near(At(picture, x, y), ToPixel(kBackground), 8)) ++ink;
        }
    }
    return ink;
}

}  // namespace engine::render::test
