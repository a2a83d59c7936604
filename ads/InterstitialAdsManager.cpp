/*
 * Times the interstitials and tracks whether an interstitial or a video is on screen. Two paths
 * lead to ShowIdleInterstitial: the frame-counted idle check and the end of a round. Both read
 * idleTimerStart, which scene loads, pauses, resolved videos and closed interstitials reset. The
 * mediation service's events then update showingInterstitial and release the caller's callback.
 * The static ShowInterstitial asks the bridge directly, without the idle rules.
 */
#include "ads/InterstitialAdsManager.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/ApplovinMaxPlugin.h"
#include "ads/KeptSingleton.h"
#include "ads/RewardedVideoController.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/player/AdsWrapper.h"
#include "app/scenes/SceneChecker.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "store/OutOfCreditsFlow.h"

namespace zentorra {
namespace {

using Callback = platform::MediationSdk::Callback;

engine::DateTime AppNow() {
    return DateTimeCheat::UtcNow();
}
engine::DateTime DeviceNow() {
    return engine::Clock::Current().UtcNow();
}

}  // namespace

InterstitialAdsManager& InterstitialAdsManager::MakeStandard() {
    return MakeKeptSingleton<InterstitialAdsManager>("InterstitialAdsManager");
}

void InterstitialAdsManager::InitMonoSingleton() {
    platform::MediationSdk::Current().Listen(
        Self(), [this](const platform::MediationSdk::Event& event) { OnServiceEvent(event); });
    // showingVideo is raised through this hook alone, so the controller has to exist before this
    // manager is set up. The handler tests self because it may outlive this object.
    if (RewardedVideoController* videos = RewardedVideoController::Instance()) {
        const engine::Ref<InterstitialAdsManager> self(this);
        videos->OnVideoStarted = [self] {
            if (self) self->showingVideo = true;
        };
    }
    ObserveNotification(*this, notification::VideoAdsResolved,
                        &InterstitialAdsManager::OnVideoAdsResolved);
    UpdateAFKTimer();
}

bool InterstitialAdsManager::ShowOnRoundFinished(std::function<void()> onDismissed) {
    InterstitialAdsManager* manager = Instance();
    if (manager == nullptr || !manager->Allowed() || manager->showingInterstitial ||
        manager->showingVideo) {
        return false;
    }
    // Counts the end of a round as an action even when no advert follows, which holds the idle
    // check back for kMinSecondsSinceAction.
    manager->lastAction = AppNow();
    if (!manager->IdleDue()) return false;
    if (!manager->ShowIdleInterstitial()) return false;
    // Stored after the service has accepted, so a refused request leaves no callback for a later
    // advert to run.
    manager->onDismissed_ = std::move(onDismissed);
    return true;
}

bool InterstitialAdsManager::ShowInterstitial(InterstitialContext context) {
    ApplovinMaxPlugin* bridge = ApplovinMaxPlugin::Instance();
    return bridge != nullptr && bridge->ShowInterstitial(context, MaxInterstitialTag::none);
}

bool InterstitialAdsManager::ShowingInterstitial() {
    const InterstitialAdsManager* manager = Instance();
    return manager != nullptr && manager->showingInterstitial;
}

bool InterstitialAdsManager::Allowed() const {
    const AdsManager* settings = AdsManager::Instance();
    return settings != nullptr && settings->InterstitialEnabled(InterstitialContext::OnIdle) &&
           settings->PlayerShouldSeeInterstitial();
}

bool InterstitialAdsManager::IdleDue() const {
    return AppNow() > idleTimerStart.AddSeconds(AdsManager::IdleSecondsToShowInterstitial());
}

void InterstitialAdsManager::UpdateAFKTimer() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    idleCheckRuns_ =
        std::find(scenesActive.begin(), scenesActive.end(), scene) != scenesActive.end();
    framesSinceCheck_ = 0;
    if (idleCheckRuns_) idleTimerStart = AppNow();
}

void InterstitialAdsManager::Update() {
    // The counter stands still outside the active scenes; with an interval of 60, the 60th frame
    // runs the check.
    if (!idleCheckRuns_ || ++framesSinceCheck_ < checkVideoAdInterval) return;
    framesSinceCheck_ = 0;
    IdleCheck();
}

void InterstitialAdsManager::IdleCheck() {
    if (!Allowed() || showingInterstitial || showingVideo || !IdleDue()) return;
    if (AppNow() <= lastAction.AddSeconds(kMinSecondsSinceAction)) return;
    ShowIdleInterstitial();
}

bool InterstitialAdsManager::ShowIdleInterstitial() {
    if (!Allowed() || showingInterstitial) return false;
    ApplovinMaxPlugin* bridge = ApplovinMaxPlugin::Instance();
    const RewardedVideoController* videos = RewardedVideoController::Instance();
    if (bridge == nullptr || !bridge->CheckInterstitialAvailable() ||
        (videos != nullptr && videos->CurrentlyWatchingAd())) {
        // Nothing can be shown yet, so the due moment moves by four seconds: with an idle time of
        // 60, a start at second 0 and a check at second 61, the next try comes after second 64.
        idleTimerStart = idleTimerStart.AddSeconds(kPostponeSeconds);
        return false;
    }
    // Leaves the timer alone, so the idle check tries again at its next turn.
    if (AdsWrapperHooks::Current().blackjackHandInProgress()) return false;
    showingInterstitial = true;
    idleTimerStart = engine::DateTime::MinValue;
    const bool gameplay = SceneChecker::getCurrentSceneType() == SceneChecker::SceneType::gameplay;
    const bool accepted = bridge->ShowInterstitial(
        InterstitialContext::OnIdle, gameplay ? MaxInterstitialTag::interstitial_gamescene
                                              : MaxInterstitialTag::interstitial_lobby);
    if (!accepted) {
        // A refused request never shows: the idle period starts again.
        showingInterstitial = false;
        idleTimerStart = AppNow();
    }
    return accepted;
}

void InterstitialAdsManager::OnServiceEvent(const platform::MediationSdk::Event& event) {
    if (event.format != platform::MediationSdk::Format::Interstitial) return;
    switch (event.callback) {
        case Callback::Displayed:
            // Needed for adverts asked for through the static ShowInterstitial, which does not
            // raise the flag itself.
            showingInterstitial = true;
            return;
        case Callback::DisplayFailed:
        case Callback::Hidden: {
            // Only an advert that was closed starts a new idle period; a failed display leaves the
            // start as it is.
            if (event.callback == Callback::Hidden) idleTimerStart = AppNow();
            showingInterstitial = false;
            OOCFlow::OnInterstitialClose();
            // The slot is emptied before the call, so the callback runs once and may itself lead
            // to a new one being stored.
            if (auto dismissed = std::exchange(onDismissed_, nullptr)) dismissed();
            return;
        }
        default:
            return;
    }
}

void InterstitialAdsManager::OnVideoAdsResolved() {
    showingVideo = false;
    idleTimerStart = DeviceNow();
}

void InterstitialAdsManager::OnSceneLoaded(const std::string& /*sceneName*/) {
    // Set in every scene, since ShowOnRoundFinished reads the timer whether or not the idle check
    // runs here.
    idleTimerStart = AppNow();
    lastAction = AppNow();
    UpdateAFKTimer();
}

void InterstitialAdsManager::OnApplicationPause(bool /*paused*/) {
    idleTimerStart = DeviceNow();
}

}  // namespace zentorra
