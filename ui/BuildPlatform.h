#pragma once
// The platform and scene filters of the activation behaviours. This build counts as the phone
// (ANDROID), so screen templates show and hide what they do there.

#include <string>
#include <string_view>

namespace zentorra {

enum class Platform { IOS = 0, KINDLE = 1, ANDROID = 2, DESKTOP = 3 };
inline constexpr Platform kBuildPlatform = Platform::ANDROID;

enum class Scenes { GameLobby = 0, MainScene = 1, Brevanto_MainMenu = 2, Brevanto_Game = 3 };
// The scene's name, which is the enumerator's.
std::string_view SceneName(Scenes scene);
// The name of the active scene.
std::string LoadedSceneName();

}  // namespace zentorra
