#pragma once
// The one way scenes are switched. The lobby's scene-switch wrapper installs itself here (it
// runs the level-load logic, saves the player and clears the window queue first); until it
// does, a switch clears the window queue and loads the scene.

#include <functional>
#include <string>

namespace zentorra {

void SetSceneSwitchHook(std::function<void(const std::string& sceneName)> hook);
void SwitchScene(const std::string& sceneName);

}  // namespace zentorra
