/*
 * Keeps text already turned into textures, so a line shown frame after frame is rendered once. Get
 * looks a run up, draws it if it is new and stamps it with the current frame; EndFrame advances
 * the frame count and drops runs whose stamp is too old. It must therefore be called once per
 * frame, after the frame's Get calls.
 */
#include "engine/render/TextCache.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/TextMetrics.h"

namespace engine::render {

const TextImage* TextCache::Get(const std::string& text, int pixelSize) {
    if (text.empty()) {
        return nullptr;
    }
    auto& ofSize = entries_[pixelSize];
    auto found = ofSize.find(text);
    if (found == ofSize.end()) {
        // A run that could not be drawn is stored as well, with a null texture, so a failure is
        // not retried each frame. Map nodes do not move, so the returned pointer survives later
        // insertions until EndFrame drops the run.
        found = ofSize.emplace(text, Draw(text, pixelSize)).first;
    }
    found->second.lastUsed = frame_;
    return found->second.image.texture != nullptr ? &found->second.image : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto& [size, ofSize] : entries_) {
        std::erase_if(ofSize, [this](const auto& item) {
            // A run last used in frame 0 is kept while frame_ is at most 120 and goes when it
            // reaches 121.
            return frame_ - item.second.lastUsed > kKeepFrames;
        });
    }
    std::erase_if(entries_, [](const auto& item) { return item.second.empty(); });
}

std::size_t TextCache::Size() const {
    std::size_t size = 0;
    for (const auto& [pixelSize, ofSize] : entries_) {
        size += ofSize.size();
    }
    return size;
}

// A non-empty FontFile also means that SDL_ttf is running, which TTF_OpenFont needs.
TTF_Font* TextCache::Font(int pixelSize) {
    // The metrics' font file, so that what is drawn is as wide as what the layout measured.
    const auto& file = TextMetrics::FontFile();
    if (file.empty()) {
        return nullptr;
    }
    auto found = fonts_.find(pixelSize);
    if (found == fonts_.end()) {
        found =
            fonts_.emplace(pixelSize, sdl::FontPtr{TTF_OpenFont(file.c_str(), pixelSize)}).first;
    }
    return found->second.get();
}

TextCache::Entry TextCache::Draw(const std::string& text, int pixelSize) {
    Entry entry;
    TTF_Font* font = Font(pixelSize);
    // White, because tinting multiplies the colours and white takes on the tint unchanged.
    sdl::SurfacePtr surface{
        font != nullptr ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})
                        : nullptr};
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    }
    if (!entry.texture) {
        if (!warned_) {
            warned_ = true;
            log::Warning(std::string("Text cannot be drawn: ") +
                         (font == nullptr ? "no font" : SDL_GetError()));
        }
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.image = TextImage{entry.texture.get(), surface->w, surface->h};
    return entry;
}

}  // namespace engine::render
