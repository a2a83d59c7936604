#pragma once
// The one way scenes are switched. The lobby's scene-switch wrapper installs itself here (it
// runs the level-load logic, saves the player and clears the window queue first); until it
// does, a switch only loads the scene.

#include <functional>
#include <string>

namespace zentorra {

void SetSceneSwitchHook(std::function<void(const std::string& sceneName)> hook);
void SwitchScene(const std::string& sceneName);
// The scene of that build index, by its name; a index outside the build list is logged and
// loads nothing.
void SwitchScene(int buildIndex);

}  // namespace zentorra
