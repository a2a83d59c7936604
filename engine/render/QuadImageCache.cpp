/*
 * Keeps a picture for each distinct quad and hands it out for copying. Get cuts the quad's bounds
 * to the screen, builds a key from its vertices, texture, stamp, scale mode and place, and calls
 * Draw when that key has no picture yet. Draw borrows the caller's renderer, so it puts back the
 * target, clip and blend modes it found. Get marks an entry as used; EndFrame, due once after a
 * frame's last Get, drops the unmarked entries and clears the marks.
 */
#include "engine/render/QuadImageCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace engine::render {

namespace {

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

bool SameBytes(const void* a, const void* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

}  // namespace

bool QuadImageCache::Key::operator==(const Key& other) const {
    // Floats are compared by their bytes, in step with the hash: 0.0 and -0.0 count as different,
    // which costs a redraw but not a wrong picture.
    return SameBytes(vertices.data(), other.vertices.data(), sizeof(vertices)) &&
           texture == other.texture && stamp == other.stamp && scale == other.scale &&
           SameBytes(&at, &other.at, sizeof(at));
}

// Leaves out the scale mode: keys that differ only there share a hash and operator== tells them
// apart. Hashing something operator== ignores would break lookups.
std::size_t QuadImageCache::KeyHash::operator()(const Key& key) const {
    const std::string_view bytes(reinterpret_cast<const char*>(key.vertices.data()),
                                 sizeof(key.vertices));
    std::size_t hash = std::hash<std::string_view>{}(bytes);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<const void*>{}(key.texture));
    mix(static_cast<std::size_t>(key.stamp));
    mix(static_cast<std::size_t>(key.at.x) << 32 ^ static_cast<std::size_t>(key.at.y));
    mix(static_cast<std::size_t>(key.at.w) << 32 ^ static_cast<std::size_t>(key.at.h));
    return hash;
}

std::optional<QuadImageCache::Image> QuadImageCache::Get(const std::array<SDL_Vertex, 4>& vertices,
                                                         SDL_Texture* texture,
                                                         std::uint64_t stamp) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        return std::nullopt;
    }
    float left = vertices[0].position.x;
    float top = vertices[0].position.y;
    float right = left;
    float bottom = top;
    for (const SDL_Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        top = std::min(top, vertex.position.y);
        right = std::max(right, vertex.position.x);
        bottom = std::max(bottom, vertex.position.y);
    }
    // The part on the screen, a pixel wider than the corners reach: the triangles' own bounds.
    const int x = static_cast<int>(std::max(0.0F, std::floor(left)));
    const int y = static_cast<int>(std::max(0.0F, std::floor(top)));
    const int x2 = static_cast<int>(std::min(static_cast<float>(width), std::ceil(right) + 1));
    const int y2 = static_cast<int>(std::min(static_cast<float>(height), std::ceil(bottom) + 1));
    // A quad whose right edge is at -5 gives x2 -4 against x 0, so it ends here.
    if (x2 <= x || y2 <= y) {
        return std::nullopt;
    }
    Key key{vertices, texture, stamp, SDL_ScaleModeNearest, SDL_Rect{x, y, x2 - x, y2 - y}};
    // Taking off whole pixels keeps the fractions that decide which pixels a triangle fills: a
    // quad from 10.5 to 20.2 across has x 10 and x2 22, and its corners move to 0.5 and 10.2.
    for (SDL_Vertex& vertex : key.vertices) {
        vertex.position.x -= static_cast<float>(x);
        vertex.position.y -= static_cast<float>(y);
    }
    if (texture != nullptr) {
        SDL_GetTextureScaleMode(texture, &key.scale);
    }
    // A new key gets an empty entry here. If Draw fails it is erased again, so the next call tries
    // anew and no entry is left without a picture.
    Entry& entry = entries_[key];
    entry.used = true;
    if (!entry.picture && !Draw(key, entry)) {
        entries_.erase(key);
        return std::nullopt;
    }
    // The texture is still owned by the entry and lasts until an EndFrame drops it.
    return Image{entry.picture.get(), key.at, entry.opaque};
}

void QuadImageCache::EndFrame() {
    std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
    for (auto& [key, entry] : entries_) {
        entry.used = false;
    }
}

bool QuadImageCache::Draw(const Key& key, Entry& entry) {
    sdl::TexturePtr picture{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_TARGET, key.at.w, key.at.h)};
    if (!picture) {
        return false;
    }
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    SDL_BlendMode textureBlend = SDL_BLENDMODE_BLEND;
    if (key.texture != nullptr) {
        SDL_GetTextureBlendMode(key.texture, &textureBlend);
    }

    // Blended triangles are drawn unblended onto a clear picture of their bounds, which is
    // then blended over the screen: drawn so here, the picture holds the same pixels.
    SDL_SetRenderTarget(renderer_, picture.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    if (key.texture != nullptr) {
        SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    }
    const int drawn = SDL_RenderGeometry(renderer_, key.texture, key.vertices.data(),
                                         static_cast<int>(key.vertices.size()), kQuadIndices.data(),
                                         static_cast<int>(kQuadIndices.size()));
    if (key.texture != nullptr) {
        SDL_SetTextureBlendMode(key.texture, textureBlend);
    }
    // Must run while the picture is still the target, since PictureOpaque reads the current one.
    // The cheap corner test comes first, so pixels are read back only when it passes.
    const bool opaque =
        drawn == 0 && OpaqueCorners(key.vertices) && PictureOpaque(key.at.w, key.at.h);
    // The target goes back before the clip, which is set on whichever target is current. Both are
    // restored before the failure return below.
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (drawn != 0) {
        return false;
    }
    entry.picture = std::move(picture);
    entry.opaque = opaque;
    return true;
}

bool QuadImageCache::PictureOpaque(int width, int height) {
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                             width * 4) != 0) {
        return false;
    }
    // RGBA32 keeps alpha in the fourth byte in memory: the top byte of a little-endian word, the
    // lowest of a big-endian one.
    constexpr Uint32 kAlpha = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xff000000U : 0x000000ffU;
    return std::all_of(pixels_.begin(), pixels_.end(),
                       [](std::uint32_t pixel) { return (pixel & kAlpha) == kAlpha; });
}

bool QuadImageCache::OpaqueCorners(const std::array<SDL_Vertex, 4>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; });
}

}  // namespace engine::render
