#pragma once
// The machine grid of the tweak panel: a button per machine of the catalogue, in catalogue order,
// showing its name, type and mini game, the current machine highlighted. A pressed button names
// the machine to load next, and 0.2 s later closes the grid and enters that machine through the
// lobby's scene switch.

#include <string>

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace engine {
class GameObject;
}

namespace zentorra {
class LevelDefinition;
}

namespace zentorra::debug {

class DebugLevelSelectButton : public engine::Cloneable<DebugLevelSelectButton, DebugBehaviour> {
public:
    static constexpr double kLoadDelay = 0.2;

    std::string levelName;
    engine::Ref<engine::ui::UILabel> levelNameLabel;
    engine::Ref<engine::ui::UISprite> buttonSprite;
    engine::Ref<engine::GameObject> highlightSprite;
    engine::Ref<engine::ui::UILabel> reelsetLabel;
    engine::Ref<engine::ui::UILabel> minigameLabel;
    engine::Ref<engine::GameObject> minigameBackground;

    // The machine named for the next load, engine-wide.
    static std::string& nextLevelToLoad();

    // Points the widget references of a copy made from `original` at the copy's own widgets.
    void TakeWidgetsOf(const engine::GameObject& original);
    void Setup(const LevelDefinition& level);
    void OnClick();
    void ButtonClicked();

protected:
    void AwakeOnRegisteredDevice() override;
};

class DebugLevelSelectGrid : public DebugBehaviour {
public:
    engine::Ref<engine::ui::UIGrid> grid;
    // A copy per machine is made of it (it stays hidden).
    engine::Ref<DebugLevelSelectButton> buttonTemplate;
    engine::Ref<engine::GameObject> fullFadeScreenPanel;
    engine::Ref<engine::ui::UILabel> debugNextLevelLabel;

    void LevelSelected();

protected:
    void AwakeOnRegisteredDevice() override;
    void Start() override;
};

}  // namespace zentorra::debug
