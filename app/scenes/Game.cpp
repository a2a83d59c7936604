/*
 * Keeps the last recorded scene name and a debug flag in the engine's static state, with fallbacks
 * for when that state is absent.
 */
#include "app/scenes/Game.h"

#include "engine/loop/Engine.h"

namespace zentorra {

namespace {
struct GameState {
    std::optional<std::string> lastSceneLoaded;
    bool debugMode = false;
};
}  // namespace

const std::optional<std::string>& Game::lastSceneLoaded() {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::optional<std::string> none;
    const auto* state = engine::StaticState<GameState>();
    return state != nullptr ? state->lastSceneLoaded : none;
}

void Game::SetLastSceneLoaded(std::string sceneName) {
    if (auto* state = engine::StaticState<GameState>())
        state->lastSceneLoaded = std::move(sceneName);
}

bool Game::DebugMode() {
    const auto* state = engine::StaticState<GameState>();
    return state != nullptr && state->debugMode;
}

void Game::Start() {
    // The native loading dialog has nothing to hide on the desktop.
    if (enableDebugMode) {
        // Only switches the flag on; an instance without enableDebugMode leaves it unchanged.
        if (auto* state = engine::StaticState<GameState>()) state->debugMode = true;
    }
}

}  // namespace zentorra
