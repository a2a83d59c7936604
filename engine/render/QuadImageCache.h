#pragma once
// Quads that SDL's software renderer fills triangle by triangle, pixel by pixel (gradients,
// tinted pictures, turned quads), drawn once into a picture of their own and copied while they
// stay the same from frame to frame. Internal to the renderer.
//
// The triangles are drawn the same way, only shifted by whole pixels into the picture, which
// is blended as SDL blends each triangle's own: the pixels are the same. A quad that changes
// costs about what drawing its triangles cost; one that stays costs a copy.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/SdlHandles.h"

namespace engine::render {

class QuadImageCache {
public:
    explicit QuadImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The picture of the quad and where it is copied to; an opaque one hides what is under it.
    struct Image {
        SDL_Texture* texture = nullptr;
        SDL_Rect at{};
        bool opaque = false;
    };

    // The quad (vertices clockwise from the top-left, drawn as triangles 0-1-2 and 0-2-3) as
    // a picture, with the given texture, whose pixels the stamp tells apart (TextureCache);
    // nothing when it shows nothing on the screen or SDL cannot draw it so. The renderer's
    // clip is kept.
    std::optional<Image> Get(const std::array<SDL_Vertex, 4>& vertices, SDL_Texture* texture,
                             std::uint64_t stamp);
    // Whether every corner of the quad is opaque.
    static bool OpaqueCorners(const std::array<SDL_Vertex, 4>& vertices);
    // Ends a frame: forgets the quads it did not draw.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Key {
        std::array<SDL_Vertex, 4> vertices{};  // relative to the picture's top-left
        SDL_Texture* texture = nullptr;
        std::uint64_t stamp = 0;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_Rect at{};

        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        sdl::TexturePtr picture;
        bool opaque = false;
        bool used = true;
    };

    // Draws the entry's picture; false when SDL cannot.
    bool Draw(const Key& key, Entry& entry);
    // Whether the picture the renderer draws into, of this size, hides all under it.
    bool PictureOpaque(int width, int height);

    std::vector<std::uint32_t> pixels_;  // read back from a picture just drawn

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine::render
