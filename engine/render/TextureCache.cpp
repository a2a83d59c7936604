/*
 * Maps engine textures to SDL textures, uploading on first request and again when the revision has
 * moved on. Entries are keyed by address but hold a weak reference, so the cache does not keep a
 * Texture alive and can tell a dead entry from a live one. Stamps come from one rising counter,
 * which lets callers notice new pixels even when the SDL pointer is the same.
 */
#include "engine/render/TextureCache.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/QualityLevels.h"

namespace engine::render {

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->Empty()) {
        return nullptr;
    }
    auto found = entries_.find(texture.get());
    // A dead entry at this address belonged to an earlier Texture that lived there.
    if (found == entries_.end() || found->second.source.expired()) {
        // A failed upload is stored too, with a null texture, so the next Get finds a live entry
        // and gives nullptr without trying or logging again.
        Entry entry{texture, Upload(*texture), texture->Revision(), ++stamps_};
        found = entries_.insert_or_assign(texture.get(), std::move(entry)).first;
    } else if (Entry& entry = found->second;
               entry.texture && entry.revision != texture->Revision()) {
        entry.revision = texture->Revision();
        entry.stamp = ++stamps_;
        SDL_UpdateTexture(entry.texture.get(), nullptr, texture->Pixels().data(),
                          texture->Width() * 4);
    }
    SDL_Texture* drawn = found->second.texture.get();
    // The quality level may change between frames: each draw scales as it says now.
    if (drawn != nullptr) {
        SDL_SetTextureScaleMode(
            drawn, QualityLevels::SmoothScaling() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return drawn;
}

std::uint64_t TextureCache::Stamp(const std::shared_ptr<const Texture>& texture) const {
    const auto found = entries_.find(texture.get());
    return found != entries_.end() ? found->second.stamp : 0;
}

void TextureCache::ReleaseUnused() {
    std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
}

sdl::TexturePtr TextureCache::Upload(const Texture& texture) const {
    sdl::TexturePtr result{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                             texture.Height())};
    if (!result || SDL_UpdateTexture(result.get(), nullptr, texture.Pixels().data(),
                                     texture.Width() * 4) != 0) {
        log::Warning("A " + std::to_string(texture.Width()) + "x" +
                     std::to_string(texture.Height()) +
                     " texture cannot be drawn: " + SDL_GetError());
        return nullptr;
    }
    // With blending set, a pixel's alpha mixes it with what is already drawn instead of replacing
    // it.
    SDL_SetTextureBlendMode(result.get(), SDL_BLENDMODE_BLEND);
    return result;
}

}  // namespace engine::render
