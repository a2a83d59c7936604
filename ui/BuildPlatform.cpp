/*
 * Gives scene enumerators and the active scene as text, so that the two can be compared.
 */
#include "ui/BuildPlatform.h"

#include "engine/scene/SceneManager.h"

namespace zentorra {

std::string_view SceneName(Scenes scene) {
    switch (scene) {
        case Scenes::GameLobby:
            return "GameLobby";
        case Scenes::MainScene:
            return "MainScene";
        case Scenes::Brevanto_MainMenu:
            return "Brevanto_MainMenu";
        case Scenes::Brevanto_Game:
            return "Brevanto_Game";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return {};
}

std::string LoadedSceneName() {
    return engine::SceneManager::ActiveSceneName();
}

}  // namespace zentorra
