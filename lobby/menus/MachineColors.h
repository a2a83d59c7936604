#pragma once
// Widgets tinted with a machine's colours: by the machine's name or place in the lobby's list
// (the menus tint each tile this way), or by the tile they belong to.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIWidget.h"
#include "ui/theme/ApplyGameColorTheme.h"

namespace zentorra {

class ButtonLevelLoader;

class SetColorToMachine : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::UIWidget>> widget;

    // The named machine's reels colour (white, logged, for a name not listed).
    void SetColor(const std::string& machineName);
    // The machine level colour of the machine at that place of the list.
    void SetColor(std::int32_t machineNumber);

private:
    void Paint(const engine::ui::Color& color);
};

class ButtonLevelLoaderSetColor : public engine::Behaviour {
public:
    engine::Ref<ButtonLevelLoader> parent;
    ColorTheme colorToUse = ColorTheme::ButtonColor;
    engine::Ref<engine::ui::UIWidget> widget;

protected:
    void Start() override;
};

}  // namespace zentorra
