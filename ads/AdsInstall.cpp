/*
 * Connects the advert classes to the rest of the game through hooks, registered windows and store
 * entries, then creates the long-lived advert objects. InstallAds only stores functions and
 * registrations; the stored functions look up their singletons when called, so they can be
 * installed before those objects exist. BuildAdsObjects makes the objects later, in an order that
 * the banner controller depends on.
 */
#include "ads/AdsInstall.h"

#include "ads/AdsManager.h"
#include "ads/AdsUIController.h"
#include "ads/ApplovinMaxPlugin.h"
#include "ads/EarnMoreWindow.h"
#include "ads/HelpshiftPlugin.h"
#include "ads/InterstitialAdsManager.h"
#include "ads/NativeCallbacks.h"
#include "ads/PushNotificationSliders.h"
#include "ads/RatingsFlow.h"
#include "ads/RemoveAds.h"
#include "ads/RewardedVideoController.h"
#include "ads/ScheduleNotificationManager.h"
#include "ads/SupportButtons.h"
#include "ads/VideoWindows.h"
#include "app/player/AdsWrapper.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "app/tracking/TrackingComponent.h"
#include "appui/screens/LocalizedText.h"
#include "progression/features/FeatureLocker.h"
#include "services/LocalNotificationsPlugin.h"
#include "store/StoreServices.h"

namespace zentorra {

void InstallAdsHooks() {
    AdsWrapperHooks::Current().adsFeatureUnlocked = [] {
        const FeatureLocker* locker = FeatureLocker::Instance();
        // With no locker, or no feature named "ADS", the required level falls back to 1 and
        // adverts are not locked for good.
        const LockedFeature* feature =
            locker != nullptr ? locker->GetFeatureFromName("ADS") : nullptr;
        return FeatureLocker::PlayerLevel() >= (feature != nullptr ? feature->unlockLevel : 1);
    };
    LocalNotificationsHooks& notifications = LocalNotificationsHooks::Current();
    notifications.localize = [](const std::string& key) { return LocalizedText(key); };
    notifications.allNotificationsChanged = [](bool allOn) {
        engine::JsonObject data;
        data.Set("AllNotificationsChanged", allOn);
        TrackerManager::Instance().track(Events::NOTIFICATAION_ALL, std::move(data));
    };
}

void InstallAds() {
    InstallAdsHooks();
    TrackingComponent::SetSupportStarter(&HelpshiftPlugin::Init);
    RegisterWatchVideoPopup();
    RegisterVideoWindows();
    RegisterEarnMoreWindows();
    RegisterPushSwitchTemplate();
    RegisterRatingsFlowWindow();
    StoreServices& store = StoreServices::Current();
    store.removeAds = &RemoveAdsPurchasedHandler::HandlePurchase;
    // Returns true only when the popup was asked to open. False tells the store that no video
    // could be offered, either because the controller does not exist yet or because no video is
    // ready.
    store.offerCreditsVideo = [] {
        RewardedVideoController* videos = RewardedVideoController::Instance();
        if (videos == nullptr || !videos->VideoReady()) return false;
        videos->OpenWatchVideoPopup({RewardedVideoRewardType::coins, PowerupRewardType::none,
                                     VideoAdEntryPoint::rewarded_popup_credit_ooc});
        return true;
    };
    store.showOutOfCreditsInterstitial = [] {
        return InterstitialAdsManager::ShowInterstitial(InterstitialContext::OnOutOfCredits);
    };
}

void BuildAdsObjects() {
    // The bridge has to be made before AdsUIController, whose Awake looks it up once to attach the
    // banner callback; in the other order the controller would never hear that the banner came or
    // went.
    AdsManager::MakeStandard();
    ApplovinMaxPlugin::MakeStandard();
    RewardedVideoController::MakeStandard();
    InterstitialAdsManager::MakeStandard();
    AdsUIController::MakeStandard();
    NativeCallbacks::MakeStandard();
}

}  // namespace zentorra
