/*
 * Turns image file bytes into tightly packed RGBA pixels, and pixels back into PNG, with SDL
 * surfaces and streams as short-lived go-betweens. A load decodes, converts to the one pixel
 * format and copies into a local buffer before any member changes. Saving encodes in memory first,
 * then hands the finished bytes to the file layer. The smart pointers release the SDL objects on
 * the early returns.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RWopsDeleter {
    void operator()(SDL_RWops* ops) const { SDL_RWclose(ops); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsDeleter>;

constexpr int kBytesPerPixel = 4;

}  // namespace

// Negative sizes count as 0, and a zero on either side gives no pixels: Texture(5, -1) is 5 by 0
// and Empty(). The factors are widened first, so the byte count is not worked out in int.
Texture::Texture(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
              kBytesPerPixel) {}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    RWopsPtr source{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))};
    if (!source) {
        return false;
    }
    // The 0 leaves the stream open for source to close; a 1 would have it closed twice.
    SurfacePtr decoded{IMG_Load_RW(source.get(), 0)};
    if (!decoded) {
        return false;
    }
    SurfacePtr rgba{SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        return false;
    }
    // SDL may pad surface rows, so pitch can exceed rowBytes. Copying row by row drops the
    // padding.
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * kBytesPerPixel;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y), row, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    // Nothing from here on can fail, so the size and the pixels change together or not at all.
    width_ = rgba->w;
    height_ = rgba->h;
    pixels_ = std::move(pixels);
    return true;
}

std::optional<std::vector<std::uint8_t>> Texture::EncodePng() const {
    if (Empty()) {
        return std::nullopt;
    }
    // SDL only reads from the surface here, so it may wrap our pixels without a copy.
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32, width_ * kBytesPerPixel,
        SDL_PIXELFORMAT_RGBA32)};
    if (!surface) {
        return std::nullopt;
    }
    // SDL has no growing memory sink, so encode into a buffer sized for the worst case: the
    // pixels stored uncompressed, a filter byte a row, the block and chunk overheads.
    std::vector<std::uint8_t> buffer(pixels_.size() + pixels_.size() / 1000 +
                                     static_cast<std::size_t>(height_) * 8 + 4096);
    // SDL takes the size as an int. A 100 by 50 texture needs 20000 + 20 + 400 + 4096 = 24516
    // bytes.
    if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    RWopsPtr memory{SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()))};
    if (!memory || IMG_SavePNG_RW(surface.get(), memory.get(), 0) != 0) {
        return std::nullopt;
    }
    // The position after the save is the PNG's length; the 0 passed to the save kept the stream
    // open to ask.
    const Sint64 written = SDL_RWtell(memory.get());
    if (written <= 0) {
        return std::nullopt;
    }
    buffer.resize(static_cast<std::size_t>(written));
    return buffer;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    const auto png = EncodePng();
    if (!png) {
        log::Warning("Could not encode a PNG for " + file.string());
        return false;
    }
    return Files::WriteAtomic(file, std::span<const std::uint8_t>(*png));
}

}  // namespace engine
