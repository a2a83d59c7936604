/*
 * Passes the round-finished placement and the callback to the platform's adverts and returns their
 * answer.
 */
#include "services/InterstitialAdsManager.h"

#include <utility>

#include "platform/Adverts.h"

namespace zentorra {

bool InterstitialAdsManager::ShowOnRoundFinished(std::function<void()> onDismissed) {
    return platform::Adverts::Current().ShowInterstitial(kRoundFinished, std::move(onDismissed));
}

}  // namespace zentorra
