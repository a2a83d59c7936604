#pragma once
// A downloaded machine: its definition, its atlases as sprite tables with their pictures, and
// its logo, as read from the machine's bundle.

#include <map>
#include <memory>
#include <string>

#include "lobby/catalogue/LevelDefinition.h"

namespace engine {
class Texture;
namespace ui {
class UIAtlas;
}
}  // namespace engine

namespace zentorra {

struct MachineBundle {
    std::string name;
    std::int32_t version = 0;
    std::shared_ptr<LevelDefinition> definition;
    // Pictures by their file name without extension (the logo is the one named after the
    // machine).
    std::map<std::string, std::shared_ptr<const engine::Texture>> textures;
    // Atlases by name: a sprite table "<atlas>.json" over its sheet "<atlas>.png".
    std::map<std::string, std::shared_ptr<engine::ui::UIAtlas>> atlases;
};

}  // namespace zentorra
