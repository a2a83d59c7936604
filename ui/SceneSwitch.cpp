/*
 * Hands a scene change to the installed hook or, when there is none, clears the windows and loads
 * the scene directly.
 */
#include "ui/SceneSwitch.h"

#include <utility>

#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "ui/AbstractWindowsManager.h"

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
        // With a hook set, the clearing and the load below are both skipped, so the hook has to do
        // them itself.
        state->hook(sceneName);
        return;
    }
    // Nothing of this scene's windows may stay on screen over the next one.
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        queue->ClearQueueAndDisableCurrentWindow();
    }
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace zentorra
