#pragma once
// The SDL textures made from engine textures for one SDL renderer: one per live Texture, made on
// first use and released after the frame in which its Texture is gone. Internal to the renderer.
//
// A Texture's pixels are uploaded once, and again after each MarkChanged of it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/SdlHandles.h"
#include "engine/render/Texture.h"

namespace engine::render {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Nullptr for an empty texture or one SDL cannot hold (logged once).
    SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);
    // Tells apart what Get gave: each upload of pixels has a stamp of its own, never given
    // again, even to a texture that SDL makes at a freed one's address. 0 when not held.
    std::uint64_t Stamp(const std::shared_ptr<const Texture>& texture) const;
    // Releases the textures whose Texture no longer exists.
    void ReleaseUnused();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        sdl::TexturePtr texture;  // null when the upload failed: not retried
        std::uint64_t revision = 0;
        std::uint64_t stamp = 0;
    };

    sdl::TexturePtr Upload(const Texture& texture) const;

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::uint64_t stamps_ = 0;  // the last one given
};

}  // namespace engine::render
