#pragma once
// What the UI framework reads of the slot machine being played. The lobby's level manager owns
// the machine catalogue and installs the source at start; until then there is no current level
// and no machine scene.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Geometry.h"

namespace zentorra {

struct CurrentLevelInfo {
    // The slot engine's machine type, by its value.
    std::int32_t machineType = 0;
    std::string name;
    std::string levelName;
    std::string backgroundSetName;
    std::string loadScreenSetName;
    bool downloadOnly = false;
    engine::ui::Color buttons;
    engine::ui::Color background;
    engine::ui::Color reelsBG;
    engine::ui::Color machineLevelColor;
};

struct CurrentLevelSource {
    // The machine of the current level, or nullptr when there is none.
    std::function<const CurrentLevelInfo*()> currentLevel;
    // True while the loaded scene is a machine scene.
    std::function<bool()> inGameScene;
};

void SetCurrentLevelSource(CurrentLevelSource source);
const CurrentLevelInfo* CurrentLevel();
bool InGameScene();

}  // namespace zentorra
