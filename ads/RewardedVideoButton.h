#pragma once
// A button that offers a rewarded video: in the lobby it opens the offer with its reward type, on
// the game screen it plays a video at once. It hides while videos are not allowed or a blackjack
// deal is in progress, and shows its notification icon once a video is loaded.

#include <cstdint>

#include "ads/VideoAdTypes.h"
#include "app/scenes/SceneChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIButton.h"

namespace zentorra {

class RewardedVideoButton : public engine::Behaviour {
public:
    static constexpr std::int32_t kCheckFrames = 100;

    engine::Ref<engine::ui::UIButton> button;
    engine::Ref<engine::GameObject> notificationIcon;
    RewardedVideoRewardType rewardType = RewardedVideoRewardType::coins;

    bool Hidden() const { return hidden; }
    void Click();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartRound();
    void OnEndRound();
    void Hide();
    // Un-hides when videos are allowed; the icon shows once one is loaded.
    void VideoCheck();

    SceneChecker::SceneType sceneType = SceneChecker::SceneType::lobby;
    bool hidden = false;
    bool checking_ = false;
    std::int32_t frames_ = 0;
};

}  // namespace zentorra
