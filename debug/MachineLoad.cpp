/*
 * Selects a machine and reloads the active scene for it, and turns mini-game values into names.
 */
#include "debug/MachineLoad.h"

#include <array>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "lobby/LevelManager.h"
#include "lobby/QMRWrapper.h"

namespace zentorra::debug {

bool LoadMachine(const std::string& name) {
    engine::log::Info("Loading level " + name);
    LevelManager* levels = LevelManager::Instance();
    // The level must be set before the reload, which names only the scene; a failure here leaves
    // the scene running.
    if (levels == nullptr || !levels->SetCurrentLevel(name, true)) return false;
    QMRWrapper::LoadLevel(engine::SceneManager::ActiveSceneName());
    return true;
}

std::string MiniGameName(MiniGame game) {
    constexpr std::array<const char*, 9> kNames{"None",  "Stairway", "Catch", "Hunt", "Match",
                                                "Wheel", "Scratch",  "Tap",   "Luck"};
    // A negative value wraps to a huge index, so one bound check covers both ends; unnamed values
    // print as numbers.
    const auto index = static_cast<std::size_t>(game);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<std::int32_t>(game));
}

}  // namespace zentorra::debug
