#include "lobby/LevelManager.h"

#include <optional>

#include "engine/loop/Engine.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/SlotTypes.h"

namespace zentorra {
namespace {
struct LevelState {
    std::optional<CurrentLevelInfo> level;
};
}  // namespace

CurrentLevelInfo LevelManager::DefaultLevel() {
    CurrentLevelInfo level;
    level.machineType = static_cast<std::int32_t>(MachineType::Tessel1);
    level.name = "Tessel1";
    level.levelName = "Tessel1";
    level.buttons = {1, 1, 1, 1};
    level.background = {0, 0, 0, 1};
    level.reelsBG = {0, 0, 0, 1};
    level.machineLevelColor = {1, 1, 1, 1};
    return level;
}

const CurrentLevelInfo* LevelManager::CurrentLevel() {
    auto* state = engine::StaticState<LevelState>();
    if (state == nullptr) return nullptr;
    if (!state->level) state->level = DefaultLevel();
    return &*state->level;
}

void LevelManager::SetCurrentLevel(CurrentLevelInfo level) {
    if (auto* state = engine::StaticState<LevelState>()) state->level = std::move(level);
}

void LevelManager::Install() {
    SetCurrentLevelSource({&LevelManager::CurrentLevel,
                           [] {
                               return BrevantoGame::currentScene() ==
                                      BrevantoGame::GameScenes::game;
                           },
                           {}});
}

}  // namespace zentorra
