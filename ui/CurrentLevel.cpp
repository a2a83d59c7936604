#include "ui/CurrentLevel.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {

void SetCurrentLevelSource(CurrentLevelSource source) {
    if (auto* state = engine::StaticState<CurrentLevelSource>()) *state = std::move(source);
}

const CurrentLevelInfo* CurrentLevel() {
    const auto* state = engine::StaticState<CurrentLevelSource>();
    return state != nullptr && state->currentLevel ? state->currentLevel() : nullptr;
}

bool InGameScene() {
    const auto* state = engine::StaticState<CurrentLevelSource>();
    return state != nullptr && state->inGameScene && state->inGameScene();
}

}  // namespace zentorra
