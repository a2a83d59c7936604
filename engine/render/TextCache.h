#pragma once
// Rendered lines of text for one SDL renderer: each distinct run of text at a pixel size is
// drawn once, white on transparent, and tinted when it is drawn. Runs that no frame has used for
// a while are released. Internal to the renderer.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/render/SdlHandles.h"

namespace engine::render {

struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    // Runs unused for this many frames are released.
    static constexpr std::int64_t kKeepFrames = 120;

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The run's image at pixelSize; nullptr for empty text or when no font can draw it.
    const TextImage* Get(const std::string& text, int pixelSize);
    // Ends a frame: forgets the runs not used in the last kKeepFrames frames.
    void EndFrame();
    std::size_t Size() const;

private:
    struct Entry {
        sdl::TexturePtr texture;
        TextImage image;
        std::int64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize);
    Entry Draw(const std::string& text, int pixelSize);

    SDL_Renderer* renderer_;
    std::map<int, sdl::FontPtr> fonts_;
    // By pixel size, then text: a lookup compares the caller's string without copying it.
    std::map<int, std::map<std::string, Entry, std::less<>>> entries_;
    std::int64_t frame_ = 0;
    bool warned_ = false;
};

}  // namespace engine::render
