#include "app/scenes/SceneChecker.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace zentorra::SceneChecker {

SceneType getCurrentSceneType() {
    std::string name = engine::SceneManager::ActiveSceneName();
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (name == "gamelobby") return SceneType::lobby;
    if (name == "mainscene") return SceneType::gameplay;
    engine::log::Error("no idea what scene we're in");
    return SceneType::lobby;
}

}  // namespace zentorra::SceneChecker
