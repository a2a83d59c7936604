/*
 * Turns a sprite name into a tile colour and picks black or white for the label on it.
 * PlaceholderColor hashes the name, takes hue, saturation and value from that hash and converts
 * them to RGB. No state is kept, so equal names give equal colours.
 */
#include "engine/render/Placeholder.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine::render {

namespace {

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char c : text) {
        // Through unsigned char, a byte above 127 hashes alike whether plain char is signed or
        // not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return hash;
}

// Hue in degrees 0-360, saturation and value 0-1.
Rgba FromHsv(float hue, float saturation, float value) {
    // Hue 200, saturation 0.65 and value 0.8 give chroma 0.52, sector 3.33, x 0.35 and m 0.28; row
    // 3 then yields about (0.28, 0.63, 0.8).
    const float chroma = value * saturation;
    const float sector = hue / 60.0F;
    const float x = chroma * (1.0F - std::fabs(std::fmod(sector, 2.0F) - 1.0F));
    const float m = value - chroma;
    const std::array<std::array<float, 3>, 6> bySector{{{chroma, x, 0},
                                                        {x, chroma, 0},
                                                        {0, chroma, x},
                                                        {0, x, chroma},
                                                        {x, 0, chroma},
                                                        {chroma, 0, x}}};
    const auto& rgb = bySector[static_cast<std::size_t>(sector) % bySector.size()];
    return Rgba{rgb[0] + m, rgb[1] + m, rgb[2] + m, 1};
}

}  // namespace

Rgba PlaceholderColor(std::string_view spriteName) {
    const std::uint32_t hash = Fnv1a(spriteName);
    const auto hue = static_cast<float>(hash % 360U);
    // Two more independent bits of the hash vary saturation and brightness a little, so that
    // names whose hues collide still tend to differ.
    const float saturation = 0.45F + 0.1F * static_cast<float>((hash >> 9U) % 4U);
    const float value = 0.6F + 0.1F * static_cast<float>((hash >> 11U) % 4U);
    return FromHsv(hue, saturation, value);
}

Rgba PlaceholderLabelColor(const Rgba& tile) {
    const float luma = 0.299F * tile.r + 0.587F * tile.g + 0.114F * tile.b;
    // Pure green has luma 0.587 and gets black; pure red, at 0.299, gets white.
    return luma > 0.55F ? Rgba{0, 0, 0, 1} : Rgba{1, 1, 1, 1};
}

}  // namespace engine::render
