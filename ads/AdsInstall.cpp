#include "ads/AdsInstall.h"

#include "ads/AdsManager.h"
#include "ads/ApplovinMaxPlugin.h"
#include "ads/NativeCallbacks.h"
#include "ads/RewardedVideoController.h"
#include "app/player/AdsWrapper.h"
#include "progression/features/FeatureLocker.h"

namespace zentorra {

void InstallAdsHooks() {
    AdsWrapperHooks::Current().adsFeatureUnlocked = [] {
        const FeatureLocker* locker = FeatureLocker::Instance();
        const LockedFeature* feature = locker != nullptr ? locker->GetFeatureFromName("ADS") : nullptr;
        return FeatureLocker::PlayerLevel() >= (feature != nullptr ? feature->unlockLevel : 1);
    };
}

void InstallAds() {
    InstallAdsHooks();
    RegisterWatchVideoPopup();
}

void BuildAdsObjects() {
    AdsManager::MakeStandard();
    ApplovinMaxPlugin::MakeStandard();
    RewardedVideoController::MakeStandard();
    NativeCallbacks::MakeStandard();
}

}  // namespace zentorra
