/*
 * Tints widgets with a machine's colours. One component paints a whole list of widgets when a menu
 * calls it with a name or number; the other paints a single widget once, at start, from the level
 * its tile is bound to.
 */
#include "lobby/menus/MachineColors.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "lobby/LevelManager.h"
#include "lobby/menus/ButtonLevelLoader.h"

namespace zentorra {

void SetColorToMachine::Paint(const engine::ui::Color& color) {
    for (const auto& target : widget) {
        // Empty entries are skipped, so a widget that is gone does not stop the rest from being
        // painted.
        if (target) target->SetColor(color);
    }
}

void SetColorToMachine::SetColor(const std::string& machineName) {
    Paint(LevelManager::getMachineColor(machineName));
}

void SetColorToMachine::SetColor(std::int32_t machineNumber) {
    Paint(LevelManager::getMachineColor(machineNumber));
}

void ButtonLevelLoaderSetColor::Start() {
    // A widget wired beforehand is kept; otherwise the one on this object is used.
    if (!widget) widget = gameObject().GetComponent<engine::ui::UIWidget>();
    // The tile must have its level by now: this runs only at start, and without a level the widget
    // keeps its colour.
    if (!widget || !parent || !parent->levelDef) return;
    engine::log::Info("Setting Color");
    const LevelDefinition& level = *parent->levelDef;
    switch (colorToUse) {
        case ColorTheme::ButtonColor:
            widget->SetColor(level.buttons);
            return;
        case ColorTheme::BackgroundColor:
            widget->SetColor(level.background);
            return;
        case ColorTheme::ReelColor:
            widget->SetColor(level.reelsBG);
            return;
        case ColorTheme::MachineLevelColor:
            widget->SetColor(level.machineLevelColor);
            return;
        case ColorTheme::SpinButtonColor:
            break;
    }
    // Reached when the theme picks none of the level's colours above; the widget turns opaque
    // magenta.
    widget->SetColor({1, 0, 1, 1});
}

}  // namespace zentorra
