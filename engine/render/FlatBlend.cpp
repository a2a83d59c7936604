/*
 * Blends one colour over a clipped rectangle by table lookup. Colour and alpha are fixed for the
 * call, so each channel's result depends only on the byte already there. The picture must hold
 * four bytes per pixel in the order red, green, blue, alpha, with its pixels accessible.
 */
#include "engine/render/FlatBlend.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine::render {

void BlendRectangle(SDL_Surface& picture, const SDL_Rect& area, const SDL_Color& color) {
    const SDL_Rect whole{0, 0, picture.w, picture.h};
    SDL_Rect inside{};
    if (SDL_IntersectRect(&area, &whole, &inside) == SDL_FALSE) {
        return;
    }
    // SDL keeps (under * (255 - alpha)) / 255 + (colour * alpha) / 255 of each channel, rounded
    // down in both terms, the alpha as a channel of colour 255.
    const unsigned alpha = color.a;
    // With alpha 128 and value 255, a byte of 100 becomes 100 * 127 / 255 = 49 plus 255 * 128 /
    // 255 = 128, so 177. The two terms together never pass 255.
    const auto table = [alpha](unsigned value) {
        std::array<std::uint8_t, 256> out{};
        for (unsigned under = 0; under < out.size(); ++under) {
            out[under] =
                static_cast<std::uint8_t>(under * (255 - alpha) / 255 + value * alpha / 255);
        }
        return out;
    };
    const std::array<std::array<std::uint8_t, 256>, 4> channels{table(color.r), table(color.g),
                                                                table(color.b), table(255)};
    auto* rows = static_cast<std::uint8_t*>(picture.pixels);
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        // Rows are stepped by pitch because a surface may pad them beyond width * 4.
        std::uint8_t* pixel = rows + static_cast<std::ptrdiff_t>(y) * picture.pitch +
                              static_cast<std::ptrdiff_t>(inside.x) * 4;
        for (int x = 0; x < inside.w; ++x, pixel += 4) {
            pixel[0] = channels[0][pixel[0]];
            pixel[1] = channels[1][pixel[1]];
            pixel[2] = channels[2][pixel[2]];
            pixel[3] = channels[3][pixel[3]];
        }
    }
}

}  // namespace engine::render
