#pragma once
// A picture in memory: 8-bit RGBA, rows top to bottom. Downloaded images, screenshots and
// render targets all use it, so the renderer and the network code share one pixel format.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture {
public:
    Texture() = default;
    // Transparent black pixels.
    Texture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    // Four bytes a pixel (R, G, B, A), row-major.
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    std::span<std::uint8_t> Pixels() { return pixels_; }

    // Pixels written in place reach the screen after MarkChanged: each call is one upload at
    // the next draw, however many pixels changed.
    void MarkChanged() { ++revision_; }
    std::uint64_t Revision() const { return revision_; }

    // Decodes PNG or JPEG bytes into this texture, which takes the picture's own size. Bytes that
    // do not decode leave the texture as it was and give false.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    // The PNG form of the pixels; nothing for an empty texture or when encoding fails.
    std::optional<std::vector<std::uint8_t>> EncodePng() const;
    // Writes the PNG form atomically; false (and a log line) on any failure.
    bool SavePng(const std::filesystem::path& file) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
