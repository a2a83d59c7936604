/*
 * Sends each scene switch through the installed hook, or straight to the scene manager when there
 * is none; a build index is turned into a name first and takes the same route.
 */
#include "app/scenes/SceneSwitch.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"

namespace zentorra {

namespace {
struct SwitchState {
    std::function<void(const std::string&)> hook;
};
}  // namespace

void SetSceneSwitchHook(std::function<void(const std::string& sceneName)> hook) {
    if (auto* state = engine::StaticState<SwitchState>()) state->hook = std::move(hook);
}

void SwitchScene(const std::string& sceneName) {
    auto* state = engine::StaticState<SwitchState>();
    if (state != nullptr && state->hook) {
        // The hook replaces the load. It must not call SwitchScene itself, which would enter the
        // hook again.
        state->hook(sceneName);
        return;
    }
    engine::SceneManager::LoadScene(sceneName);
}

void SwitchScene(int buildIndex) {
    const auto name = engine::SceneManager::SceneName(buildIndex);
    if (!name) {
        engine::log::Error("No scene of build index " + std::to_string(buildIndex));
        return;
    }
    SwitchScene(*name);
}

}  // namespace zentorra
