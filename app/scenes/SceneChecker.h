#pragma once
// Which kind of scene is active: the lobby or gameplay. The adverts ask it to tell the two apart.

#include <cstdint>
#include <string>

namespace zentorra::SceneChecker {

enum class SceneType : std::int32_t { lobby = 0, gameplay = 1 };

// "GameLobby" is the lobby and "MainScene" gameplay, and so is every scene a product made known
// with its type, in any case; any other scene is logged and counts as the lobby.
SceneType getCurrentSceneType();

// Makes a product's scene known by its name, next to where the product registers the scene.
void SetSceneType(const std::string& sceneName, SceneType type);

}  // namespace zentorra::SceneChecker
