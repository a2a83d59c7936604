#pragma once
// The scripted debug panel's layout as data: one row per generated element, in order. A row
// naming a section starts that section; its place says whether the element goes straight into
// the section, into a new table (or grid) made in the section, or into the last one made.

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Geometry.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
}

namespace zentorra::debug {

class ScriptedDebugPanelContent;

struct ScriptedDebugLayoutRow {
    enum class Place { Section, NewTable, SameTable, NewGrid, SameGrid };
    enum class Kind { Button, Label, Checkbox, Space, Nothing, FloatingHuds };
    using ButtonHandler = void (ScriptedDebugPanelContent::*)(engine::GameObject&);
    using CheckHandler = void (ScriptedDebugPanelContent::*)(bool);
    using ButtonField = engine::Ref<engine::GameObject> ScriptedDebugPanelContent::*;
    using LabelField = engine::Ref<engine::ui::UILabel> ScriptedDebugPanelContent::*;

    const char* section = nullptr;
    engine::ui::Color banner{};
    bool blackjackOnly = false;
    Place place = Place::Section;
    int columns = 0;
    float cellWidth = 0;
    float cellHeight = 0;
    Kind kind = Kind::Nothing;
    const char* text = "";
    // A label's line width, a space's or button's width (0: as wide as its label), and height.
    float width = 0;
    float height = 0;
    engine::ui::Color color{};
    ButtonHandler onClick = nullptr;
    CheckHandler onCheck = nullptr;
    ButtonField storeButton = nullptr;
    LabelField storeLabel = nullptr;
};

const std::vector<ScriptedDebugLayoutRow>& ScriptedDebugLayout();

}  // namespace zentorra::debug
