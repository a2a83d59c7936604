#pragma once
// The other platform's game-services bridge and the achievements button. This platform has no
// such service: the bridge's operations do nothing and its callbacks leave a log line.

#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class GameCenterPlugin {
public:
    // Made on first use, one per engine.
    static GameCenterPlugin& Instance();

    bool hasFriends = false;

    void Init() {}
    void playerAuthenticated() {}
    void DisplayAchievements() {}
    void UnlockAchievement(const std::string& /*achievementId*/) {}

    void playerFailedToAuthenticate(const std::string& error);
    void reportScoreFinished(const std::string& category);
    void playerLoggedOut();
    void resetAchievmenetsFinished();
};

// Shows its button group when it starts; a click shows the achievements.
class UIAchievementButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> buttonGroup;

    void OnClick();

protected:
    void Start() override;
};

}  // namespace zentorra
