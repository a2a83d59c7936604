#pragma once
// Text measurement shared by the UI toolkit's layout and the renderer, so that a label laid out
// in a headless run is the label a window draws. Both use the one font the game ships with
// (DejaVu Sans from the system's fonts); without it, a fixed advance per character stands in.
// Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

class TextMetrics {
public:
    TextMetrics() = delete;

    // Width in pixels of one line of UTF-8 text at a line height of fontSize pixels.
    static float Width(std::string_view utf8, float fontSize);
    // The font file in use; empty when the fallback advance is measuring.
    static const std::filesystem::path& FontFile();

    // A font the UI prints with: the font file's name, drawn at any size (dynamic), or a font
    // standing for another one (a reference).
    struct LoadedFont {
        std::string name;
        bool dynamic = false;
        bool reference = false;
    };
    // The fonts loaded so far: the one font file once a text was measured with it.
    static std::vector<LoadedFont> LoadedFonts();

    // Font sizes are whole pixels: fontSize rounds to the nearest, at least 1.
    static int PixelSize(float fontSize);
};

}  // namespace engine::render
