#pragma once
// Transition covers: shown when a scene switch is announced ("OnLevelLoadingSoon" when a
// machine is entered, "OnMenuLoadingSoon" when the player goes back to the menu), kept across
// the switch, faded out once the new scene has loaded and removed a few seconds later.

#include <vector>

#include "app/core/Notification.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIPanel.h"

namespace zentorra {

class TransitionUI : public engine::Behaviour {
public:
    static constexpr float kFadeDelay = 0.25F;
    static constexpr float kFadeSeconds = 1.0F;
    static constexpr float kScaleSeconds = 0.66F;
    static constexpr float kScaledSize = 0.005F;

    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::ui::UIPanel>> panelsToFadeOut;
    std::vector<engine::Ref<engine::GameObject>> objectsToScaleOut;
    float selfDestructTime = 4;
    // This cover is for entering a machine only.
    bool machineToMachine = false;
    bool isActivated = false;

    void OnLevelLoadingSoon(const Notification& notification);
    void OnMenuLoadingSoon(const Notification& notification);
    void Destroy();

protected:
    void Awake() override;
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    void Cover();
};

class SimpleTransitionUI : public engine::Behaviour {
public:
    static constexpr float kSelfDestructTime = 4;

    engine::Ref<engine::GameObject> objToActivate;
    std::vector<engine::Ref<engine::ui::UIPanel>> panelsToFadeOut;
    bool isActivated = false;

    void OnLoadingSoon();
    void Destroy();

protected:
    void Awake() override;
    void OnSceneLoaded(const std::string& sceneName) override;
};

}  // namespace zentorra
