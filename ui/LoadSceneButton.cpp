/*
 * Loads a scene a short delay after a click, choosing between its own scene name and the one
 * recorded in Game, which Start can set to the active scene.
 */
#include "ui/LoadSceneButton.h"

#include "app/scenes/Game.h"
#include "app/scenes/SceneSwitch.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace zentorra {

void LoadSceneButton::Awake() {
    Answers("OnClick", &LoadSceneButton::OnClick);
    Answers("LoadScene", &LoadSceneButton::LoadScene);
}

void LoadSceneButton::Start() {
    if (saveLastLoadedScene) Game::SetLastSceneLoaded(engine::SceneManager::ActiveSceneName());
}

void LoadSceneButton::OnClick() {
    if (!IsActiveAndEnabled()) return;
    // Each click restarts the wait: with a delay of 0.1, clicks at 0 and 0.05 seconds give one
    // load at 0.15.
    CancelInvoke();
    // Invoked by name, so it relies on the "LoadScene" answer set up in Awake.
    Invoke("LoadScene", delay);
}

void LoadSceneButton::LoadScene() {
    std::string target = sceneName;
    if (loadLastSavedScene) {
        // Nothing recorded yet: the button's own scene, rather than a scene without a name.
        if (const auto& last = Game::lastSceneLoaded()) target = *last;
    }
    if (target.empty()) {
        engine::log::Warning("LoadSceneButton has no scene to load", Name());
        return;
    }
    SwitchScene(target);
}

}  // namespace zentorra
