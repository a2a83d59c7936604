#pragma once
// Which kind of scene is active: the lobby or gameplay.

#include <cstdint>

namespace zentorra::SceneChecker {

enum class SceneType : std::int32_t { lobby = 0, gameplay = 1 };

// "GameLobby" is the lobby and "MainScene" gameplay, in any case; any other scene is logged
// and counts as the lobby.
SceneType getCurrentSceneType();

}  // namespace zentorra::SceneChecker
