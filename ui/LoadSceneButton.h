#pragma once
// A button that loads a scene by name, or the scene recorded last, after a short delay (so a
// double tap loads once).

#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class LoadSceneButton : public engine::Behaviour {
public:
    std::string sceneName;
    // Records the active scene as the last loaded one when the button starts.
    bool saveLastLoadedScene = false;
    float delay = 0.1F;
    // Loads the recorded scene instead of sceneName.
    bool loadLastSavedScene = false;

    void OnClick();
    void LoadScene();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace zentorra
