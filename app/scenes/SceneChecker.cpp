/*
 * Finds the active scene's type in a per-engine table that starts with two scenes and grows
 * through SetSceneType. Names are lowered on both paths, which makes matching ignore case.
 */
#include "app/scenes/SceneChecker.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"

namespace zentorra::SceneChecker {
namespace {

std::string Lower(std::string name) {
    for (char& c : name) {
        // Converts ASCII letters only, independent of the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

struct KnownScenes {
    // Keys must be written in lower case here, or the lookup would miss them.
    std::map<std::string, SceneType> types{{"gamelobby", SceneType::lobby},
                                           {"mainscene", SceneType::gameplay}};
};

}  // namespace

SceneType getCurrentSceneType() {
    const auto& types = engine::EngineState<KnownScenes>().types;
    const auto known = types.find(Lower(engine::SceneManager::ActiveSceneName()));
    if (known != types.end()) return known->second;
    engine::log::Error("no idea what scene we're in");
    return SceneType::lobby;
}

void SetSceneType(const std::string& sceneName, SceneType type) {
    // Registering a known name again replaces its type.
    engine::EngineState<KnownScenes>().types[Lower(sceneName)] = type;
}

}  // namespace zentorra::SceneChecker
