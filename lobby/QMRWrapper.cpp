/*
 * Puts the same steps in front of a scene load, whether the scene is asked for by name, by build
 * index or through the installed hook. Both LoadLevel forms end in the string form, which runs
 * ExecuteBeforeLevelLoad and then the engine's load. The steps must come first, because Execute
 * compares the scene that is still active with the one asked for.
 */
#include "lobby/QMRWrapper.h"

#include "app/App.h"
#include "app/player/Player.h"
#include "app/scenes/SceneSwitch.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra {
namespace {

bool HoldsSpins(std::string_view scene) {
    return scene == GameLevelLoadLogic::clubsSceneName ||
           scene == GameLevelLoadLogic::scrapbooksSceneName;
}

}  // namespace

void GameLevelLoadLogic::Execute(const std::string& sceneName) {
    const bool leaving = HoldsSpins(LoadedLevel());
    const bool entering = HoldsSpins(sceneName);
    // From ClubsScene to ScrapbookScene both flags are true, and from Brevanto_MainMenu to
    // SlotsGame both are false, so no overlay is added or removed. Past this line exactly one flag
    // is set.
    if (leaving == entering) return;
    SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr) return;
    if (leaving) {
        engine::log::Warning("-=- GameLevelLoadLogic :: Leaving Clubs -=-");
        slots->RemoveOverlay();
    } else {
        engine::log::Warning("=-= GameLevelLoadLogic :: Entering Clubs =-=");
        slots->AddOverlay();
    }
}

std::string GameLevelLoadLogic::LoadedLevel() {
    return engine::SceneManager::ActiveSceneName();
}

void QMRWrapper::Install() {
    SetSceneSwitchHook([](const std::string& sceneName) { LoadLevel(sceneName); });
}

void QMRWrapper::LoadLevel(const std::string& sceneName) {
    ExecuteBeforeLevelLoad(sceneName);
    engine::SceneManager::LoadScene(sceneName);
}

void QMRWrapper::LoadLevel(int buildIndex) {
    const auto name = engine::SceneManager::SceneName(buildIndex);
    if (!name) {
        engine::log::Error("QMRWrapper :: no scene of build index " + std::to_string(buildIndex));
        return;
    }
    // Goes through the string form so that a load by index gets the same steps before it.
    LoadLevel(*name);
}

void QMRWrapper::ExecuteBeforeLevelLoad(const std::string& sceneName) {
    GameLevelLoadLogic::Execute(sceneName);
    if (Player* player = App::Player()) player->SaveState();
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        queue->ClearQueueAndDisableCurrentWindow();
    }
}

}  // namespace zentorra
