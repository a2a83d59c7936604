/*
 * Paints antialiased shapes and text into a picture in memory. Shapes work out each pixel's signed
 * distance to their edge, turn it into coverage and pass it to Blend, while text takes its
 * coverage from the alpha of rendered glyphs. Blend is the one place that writes pixels, so
 * clipping to the picture and the straight-alpha arithmetic are settled there. Later calls paint
 * over earlier ones.
 */
#include "engine/render/PictureCanvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/render/SdlHandles.h"
#include "engine/render/TextMetrics.h"

namespace engine::render {
namespace {

// Coverage of a pixel by a shape from the signed distance of its centre to the shape's edge
// (negative inside): a one-pixel ramp gives smooth edges at any size.
float Coverage(float distance) {
    // A centre right on the edge gets 0.5; half a pixel inside gives 1 and half a pixel outside
    // gives 0.
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

// Measures against the box shrunk by the radius on each side, then subtracts the radius, which
// rounds the corners. The hypot term counts outside that inner box, the min term inside it, where
// the larger of dx and dy is the nearer side.
float RoundedBoxDistance(float x, float y, float left, float top, float width, float height,
                         float radius) {
    const float halfWidth = width / 2;
    const float halfHeight = height / 2;
    const float dx = std::abs(x - (left + halfWidth)) - (halfWidth - radius);
    const float dy = std::abs(y - (top + halfHeight)) - (halfHeight - radius);
    const float outside = std::hypot(std::max(dx, 0.0F), std::max(dy, 0.0F));
    return outside + std::min(std::max(dx, dy), 0.0F) - radius;
}

}  // namespace

PictureCanvas::PictureCanvas(int width, int height) : picture_(width, height) {}

// Source-over blending on straight colour. Coordinates outside the picture are ignored, which Text
// relies on because it does not clip its glyphs.
void PictureCanvas::Blend(int x, int y, const Rgba& color, float coverage) {
    const float alpha = std::clamp(color.a, 0.0F, 1.0F) * coverage;
    if (alpha <= 0 || x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) +
                            static_cast<std::size_t>(x)) *
                           4;
    auto pixels = picture_.Pixels();
    const float below = static_cast<float>(pixels[at + 3]) / 255.0F;
    const float out = alpha + below * (1 - alpha);
    const float channels[3] = {color.r, color.g, color.b};
    for (std::size_t c = 0; c < 3; ++c) {
        const float under = static_cast<float>(pixels[at + c]) / 255.0F;
        // Dividing by the resulting alpha keeps the colour unpremultiplied. White at alpha 0.5
        // over an empty pixel gives out = 0.5 and mixed = 0.5 / 0.5 = 1, so the colour stays full
        // white and only the alpha byte drops, to 128.
        const float mixed =
            out > 0
                ? (std::clamp(channels[c], 0.0F, 1.0F) * alpha + under * below * (1 - alpha)) / out
                : 0;
        pixels[at + c] = static_cast<std::uint8_t>(std::lround(mixed * 255.0F));
    }
    pixels[at + 3] = static_cast<std::uint8_t>(std::lround(out * 255.0F));
}

void PictureCanvas::RoundedBox(float left, float top, float width, float height, float radius,
                               const Rgba& color) {
    // A radius above half the shorter side would make the inner box negative in
    // RoundedBoxDistance.
    radius = std::clamp(radius, 0.0F, std::min(width, height) / 2);
    // Rounding outwards takes in partly covered pixels. A pixel beyond these bounds has its centre
    // at least half a pixel outside the box, where coverage is 0.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(Width(), static_cast<int>(std::ceil(left + width)));
    const int y1 = std::min(Height(), static_cast<int>(std::ceil(top + height)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float distance =
                RoundedBoxDistance(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F, left,
                                   top, width, height, radius);
            Blend(x, y, color, Coverage(distance));
        }
    }
}

void PictureCanvas::Disc(float centreX, float centreY, float radius, const Rgba& color) {
    // With the radius equal to half the side, the inner box shrinks to a point and the distance
    // becomes that of a circle.
    RoundedBox(centreX - radius, centreY - radius, 2 * radius, 2 * radius, radius, color);
}

void PictureCanvas::Ring(float centreX, float centreY, float radius, float thickness,
                         const Rgba& color) {
    const int x0 = std::max(0, static_cast<int>(std::floor(centreX - radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centreY - radius)));
    const int x1 = std::min(Width(), static_cast<int>(std::ceil(centreX + radius)));
    const int y1 = std::min(Height(), static_cast<int>(std::ceil(centreY + radius)));
    // The band is centred on this circle so that its outer edge lies at radius: radius 10 and
    // thickness 4 give a middle of 8 and a band from 6 to 10.
    const float middle = radius - thickness / 2;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float fromCentre = std::hypot(static_cast<float>(x) + 0.5F - centreX,
                                                static_cast<float>(y) + 0.5F - centreY);
            Blend(x, y, color, Coverage(std::abs(fromCentre - middle) - thickness / 2));
        }
    }
}

// Returns false with the picture untouched when the text is empty, no font file is known, or a
// font or surface step fails.
bool PictureCanvas::Text(std::string_view utf8, float centreX, float centreY, float lineHeight,
                         float maxWidth, const Rgba& color) {
    const std::filesystem::path& file = TextMetrics::FontFile();
    if (utf8.empty() || file.empty()) return false;
    const std::string text(utf8);
    float size = lineHeight;
    const float measured = TextMetrics::Width(text, size);
    // Only shrinks: text measuring 200 for a maxWidth of 150 gets three quarters of its size.
    // Narrower text keeps lineHeight.
    if (measured > maxWidth && measured > 0) size *= maxWidth / measured;
    const sdl::FontPtr font{TTF_OpenFont(file.c_str(), TextMetrics::PixelSize(size))};
    if (!font) return false;
    // Drawn in white because only the glyphs' alpha is read; the colour comes in through Blend.
    sdl::SurfacePtr drawn{
        TTF_RenderUTF8_Blended(font.get(), text.c_str(), SDL_Color{255, 255, 255, 255})};
    if (!drawn) return false;
    // RGBA32 fixes the byte order in memory, so alpha is byte 3 of each pixel in the loop below.
    const sdl::SurfacePtr glyphs{SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    if (!glyphs) return false;
    // Centred by the size of the rendered surface, not by the width measured earlier.
    const int left = static_cast<int>(std::lround(centreX - static_cast<float>(glyphs->w) / 2));
    const int top = static_cast<int>(std::lround(centreY - static_cast<float>(glyphs->h) / 2));
    const auto* rows = static_cast<const std::uint8_t*>(glyphs->pixels);
    for (int y = 0; y < glyphs->h; ++y) {
        const std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * glyphs->pitch;
        for (int x = 0; x < glyphs->w; ++x) {
            const float coverage = static_cast<float>(row[x * 4 + 3]) / 255.0F;
            if (coverage > 0) Blend(left + x, top + y, color, coverage);
        }
    }
    return true;
}

}  // namespace engine::render
