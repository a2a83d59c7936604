/*
 * Measures text with SDL_ttf, or by counting characters when no font can do it. A single
 * FontCache, built on first use, starts the library, picks the font file and then opens one font
 * for each pixel size asked for. If the library does not start or no file is found, the file path
 * stays empty, and that empty path is what sends Width to the fallback.
 */
#include "engine/render/TextMetrics.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/log/Log.h"

namespace engine::render {

namespace {

constexpr float kFallbackAdvance = 0.55F;  // of the font size, close to DejaVu Sans' average
constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

class FontCache {
public:
    static FontCache& Get() {
        static FontCache cache;
        return cache;
    }

    TTF_Font* At(int pixelSize) {
        if (file_.empty()) {
            return nullptr;
        }
        auto found = fonts_.find(pixelSize);
        if (found == fonts_.end()) {
            // A font that fails to open is kept as null, so the file is not tried again for that
            // size and its text is measured by the fallback.
            std::unique_ptr<TTF_Font, FontDeleter> font{TTF_OpenFont(file_.c_str(), pixelSize)};
            found = fonts_.emplace(pixelSize, std::move(font)).first;
        }
        return found->second.get();
    }

    const std::filesystem::path& File() const { return file_; }
    bool AnyOpen() const { return !fonts_.empty(); }

private:
    FontCache() {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            log::Warning(std::string("The font library did not start: ") + TTF_GetError());
            return;
        }
        for (const char* candidate : kFontCandidates) {
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) {
                file_ = candidate;
                return;
            }
        }
        log::Warning("No font file found; text is measured with a fixed advance");
    }

    std::filesystem::path file_;
    std::map<int, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a character of several
// bytes counts once. "né" is three bytes but two characters: at size 20 it is 2 * 20 * 0.55 = 22
// pixels wide.
float FallbackWidth(std::string_view utf8, float fontSize) {
    std::size_t characters = 0;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) {
            ++characters;
        }
    }
    return static_cast<float>(characters) * fontSize * kFallbackAdvance;
}

}  // namespace

// 12.5 rounds up to 13, and 0.3 rounds to 0 and is raised to 1.
int TextMetrics::PixelSize(float fontSize) {
    const float rounded = std::round(fontSize);
    return rounded < 1 ? 1 : static_cast<int>(rounded);
}

float TextMetrics::Width(std::string_view utf8, float fontSize) {
    if (utf8.empty()) {
        return 0;
    }
    TTF_Font* font = FontCache::Get().At(PixelSize(fontSize));
    int width = 0;
    // SDL_ttf reads up to a terminating NUL, which a string_view need not have, so the text is
    // copied.
    const std::string text(utf8);
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) {
        return FallbackWidth(utf8, fontSize);
    }
    return static_cast<float>(width);
}

const std::filesystem::path& TextMetrics::FontFile() {
    return FontCache::Get().File();
}

std::vector<TextMetrics::LoadedFont> TextMetrics::LoadedFonts() {
    const FontCache& cache = FontCache::Get();
    if (!cache.AnyOpen()) return {};
    // One file serves every size, opened on demand: a dynamic font.
    return {LoadedFont{cache.File().stem().string(), true, false}};
}

}  // namespace engine::render
