/*
 * Builds small composite pieces out of the window builder's single steps and hands back the
 * created object or label, so that a caller can go on adjusting it.
 */
#include "slots/screen/TemplateParts.h"

#include <utility>

namespace zentorra::template_parts {

GameObject& Tile(GameObject& parent, std::string name, Vec3 position, Vec2 size, Color color,
                 const std::string& caption, float fontSize, int depth) {
    GameObject& tile = AddChild(parent, std::move(name), position);
    AddSprite(tile, "Back", {}, size, color, depth);
    // The caption sits one depth above its back; with equal depths the sprite could cover the
    // text.
    AddLabel(tile, "Caption", {}, fontSize, 0, depth + 1).SetText(caption);
    return tile;
}

engine::ui::UILabel& ColouredLabel(GameObject& parent, std::string name, Vec3 position,
                                   float fontSize, int depth, Color color) {
    auto& label = AddLabel(parent, std::move(name), position, fontSize, 0, depth);
    label.SetColor(color);
    return label;
}

}  // namespace zentorra::template_parts
