#pragma once
// Where a sprite's picture comes from. In order: a picture file in the art folder named after
// the sprite ("<folder>/<sprite>.png"), a picture drawn in code by the first painter that knows
// the sprite, or none, and the renderer then draws the sprite's labelled tile. Each picture is
// made once and kept, so nothing is loaded or drawn again frame after frame. Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine::render {

class SpriteArt {
public:
    SpriteArt() = delete;

    // A picture for the sprite, or nothing when the painter does not know it.
    using Painter = std::function<std::optional<Texture>(std::string_view sprite)>;

    // The folder of picture files; an empty path looks for none.
    static void SetFolder(std::filesystem::path folder);
    // Painters are asked in the order they were added.
    static void AddPainter(Painter painter);
    // Forgets the pictures drawn by painters, which draw them anew when next asked: a painter
    // whose pictures depend on what is on show (the machine in play) asks for this on a change.
    static void ForgetDrawn();
    // Back to no folder, no painters and no pictures.
    static void Reset();

    // The sprite's picture; null when it has none. A file that cannot be read is an error line
    // (once) and counts as no file.
    static const std::shared_ptr<const Texture>& Picture(std::string_view sprite);
};

}  // namespace engine::render
