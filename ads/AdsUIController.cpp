/*
 * Decides when the banner shows and tells its subscribers. A scene load or a closed store leads to
 * ResumeBanner, which waits briefly and then has ApplyBanner ask the bridge to show it. The bridge
 * answers through BannerAdsStateChanged, which ends in SetBannerShowing, the one place where the
 * state is stored and announced.
 */
#include "ads/AdsUIController.h"

#include "ads/AdsManager.h"
#include "ads/ApplovinMaxPlugin.h"
#include "ads/KeptSingleton.h"
#include "app/core/NotificationCenter.h"
#include "app/scenes/SceneChecker.h"
#include "engine/core/Find.h"

namespace zentorra {

AdsUIController* AdsUIController::Instance() {
    return engine::FindObjectOfType<AdsUIController>();
}

AdsUIController& AdsUIController::MakeStandard() {
    return MakeKeptSingleton<AdsUIController>("AdsUIController");
}

void AdsUIController::Awake() {
    if (ApplovinMaxPlugin* bridge = ApplovinMaxPlugin::Instance()) {
        // The bridge keeps this callback and may outlive the controller, so it holds a Ref and
        // tests it before use, not a bare `this`.
        const engine::Ref<AdsUIController> self(this);
        bridge->BannerAdsStateChanged = [self](bool showing) {
            if (self) self->SetBannerShowing(showing);
        };
    }
    ObserveNotification(*this, notification::OnStoreOpened, &AdsUIController::OnStoreOpened);
    ObserveNotification(*this, notification::OnStoreClose, &AdsUIController::OnStoreClose);
}

void AdsUIController::OnDestroy() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnStoreOpened);
        center->RemoveObserver(Self(), notification::OnStoreClose);
    }
}

void AdsUIController::SetBannerShowing(bool showing) {
    if (showing == bannerShowing_) return;
    // Stored before the announcement, so a subscriber that asks BannerShowing gets the new state.
    bannerShowing_ = showing;
    RaiseBannerChanged(showing);
}

bool AdsUIController::shouldShowBannerAds() {
    const AdsManager* settings = AdsManager::Instance();
    // The scene is tested first, so BannerEnabled, which logs on each call, is asked only during
    // gameplay.
    return SceneChecker::getCurrentSceneType() == SceneChecker::SceneType::gameplay &&
           settings != nullptr && settings->BannerEnabled();
}

void AdsUIController::HideBanner() {
    // The bridge's HideBanner does not call BannerAdsStateChanged, so the state is updated here.
    SetBannerShowing(false);
    if (ApplovinMaxPlugin* bridge = ApplovinMaxPlugin::Instance()) bridge->HideBanner(false);
}

void AdsUIController::ResumeBanner() {
    // Drops a show that is still waiting, so repeated calls restart the delay and do not queue
    // several.
    CancelInvoke("ApplyBanner");
    if (shouldShowBannerAds()) {
        Invoke("ApplyBanner", &AdsUIController::ApplyBanner, kShowDelaySeconds);
    } else {
        HideBanner();
    }
}

void AdsUIController::ApplyBanner() {
    ApplovinMaxPlugin* bridge = ApplovinMaxPlugin::Instance();
    // Asked again because the scene or the settings may have changed during the delay.
    if (bridge != nullptr && shouldShowBannerAds()) {
        bridge->ShowBanner();
    } else {
        HideBanner();
    }
}

void AdsUIController::OnSceneLoaded(const std::string& /*sceneName*/) {
    ResumeBanner();
}

}  // namespace zentorra
