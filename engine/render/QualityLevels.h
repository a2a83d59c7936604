#pragma once
// The game's named graphics quality levels, lowest first, and the one in use. The SDL renderer
// follows the level when it scales textures: nearest pixel on the lower levels, smooth on the
// higher ones. Process-wide; main thread only.

#include <array>
#include <string_view>

namespace engine::render {

class QualityLevels {
public:
    QualityLevels() = delete;

    static constexpr std::array<std::string_view, 6> kNames{"Fastest", "Fast",      "Simple",
                                                            "Good",    "Beautiful", "Fantastic"};
    // The level a process starts with: the look the game always had (nearest-pixel scaling).
    static constexpr int kDefault = 2;
    // The first level that scales smoothly.
    static constexpr int kFirstSmooth = 3;

    static int Current();
    static std::string_view CurrentName();
    // Clamped into the named levels.
    static void Set(int level);
    static bool SmoothScaling() { return Current() >= kFirstSmooth; }
};

}  // namespace engine::render
