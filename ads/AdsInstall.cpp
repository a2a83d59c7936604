#include "ads/AdsInstall.h"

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

}  // namespace zentorra
