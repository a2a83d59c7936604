/*
 * Shows, hides and answers the rewarded video button. While checking_ is set, Update counts frames
 * and runs VideoCheck on every hundredth; on the game screen a round's start stops this and its
 * end resumes it. Hiding switches off the children and leaves the button's own object alone, so it
 * can go on updating and bring them back.
 */
#include "ads/RewardedVideoButton.h"

#include "ads/AdsManager.h"
#include "ads/RewardedVideoController.h"
#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "ui/MethodExtensionForMonoBehaviourTransform.h"

namespace zentorra {
namespace {

bool VideosAllowed() {
    const AdsManager* settings = AdsManager::Instance();
    return settings != nullptr && settings->VideoEnabled();
}

bool VideoLoaded() {
    const RewardedVideoController* videos = RewardedVideoController::Instance();
    return videos != nullptr && videos->VideoReady();
}

}  // namespace

void RewardedVideoButton::Awake() {
    sceneType = SceneChecker::getCurrentSceneType();
    if (button) {
        const engine::Ref<RewardedVideoButton> self(this);
        button->onClick.Add([self] {
            if (self) self->Click();
        });
    }
    // Rounds matter on the game screen alone, so elsewhere the button does not listen for them.
    if (sceneType == SceneChecker::SceneType::gameplay) {
        ObserveNotification(*this, notification::OnStartRound, &RewardedVideoButton::OnStartRound);
        ObserveNotification(*this, notification::OnEndRound, &RewardedVideoButton::OnEndRound);
    }
}

void RewardedVideoButton::OnDestroy() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnStartRound);
        center->RemoveObserver(Self(), notification::OnEndRound);
    }
}

void RewardedVideoButton::OnEnable() {
    checking_ = true;
    frames_ = 0;
    // Cleared first, so an icon from an earlier enabling does not linger when videos are no longer
    // allowed.
    if (notificationIcon) notificationIcon->SetActive(false);
    if (!VideosAllowed()) {
        Hide();
    } else if (notificationIcon) {
        notificationIcon->SetActive(VideoLoaded());
    }
}

void RewardedVideoButton::Update() {
    // The short-circuit keeps the counter still while checking is off.
    if (!checking_ || ++frames_ < kCheckFrames) return;
    frames_ = 0;
    VideoCheck();
}

void RewardedVideoButton::VideoCheck() {
    if (!hidden || !VideosAllowed()) return;
    hidden = false;
    MethodExtensionForMonoBehaviourTransform::SetActiveChildren(gameObject(), true);
    const bool loaded = VideoLoaded();
    if (notificationIcon) notificationIcon->SetActive(loaded);
    if (loaded) checking_ = false;
}

void RewardedVideoButton::Hide() {
    hidden = true;
    MethodExtensionForMonoBehaviourTransform::SetActiveChildren(gameObject(), false);
}

void RewardedVideoButton::OnStartRound() {
    engine::log::Info("RewardedVideoButton OnStartRound");
    // Polling has to stop as well, or the next VideoCheck would show the button again in the
    // middle of the round.
    checking_ = false;
    Hide();
}

// Does not show the button itself: the count restarts, and VideoCheck brings it back 100 frames
// later if videos are allowed.
void RewardedVideoButton::OnEndRound() {
    checking_ = true;
    frames_ = 0;
}

void RewardedVideoButton::Click() {
    const AdsManager* settings = AdsManager::Instance();
    RewardedVideoController* videos = RewardedVideoController::Instance();
    const Player* player = App::Player();
    // The configuration is tested for null before its UnlockLevel is read. A player exactly at
    // that level may watch.
    if (settings == nullptr || videos == nullptr || !settings->VideoEnabled() ||
        player == nullptr || settings->getVideoConfig() == nullptr ||
        player->level < settings->getVideoConfig()->UnlockLevel) {
        return;
    }
    if (sceneType == SceneChecker::SceneType::gameplay) {
        videos->TryToPlayAd(VideoAdEntryPoint::rewarded_button_gamescene);
    } else {
        videos->OpenWatchVideoPopup(
            {rewardType, PowerupRewardType::none, VideoAdEntryPoint::rewarded_button_credit_lobby});
    }
}

}  // namespace zentorra
