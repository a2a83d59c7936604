#include "debug/WindowCheats.h"

#include "ads/RatingsFlow.h"
#include "ads/VideoWindows.h"
#include "app/player/AdsWrapper.h"
#include "blackjack/table/Blackjack.h"
#include "engine/core/Find.h"
#include "store/Offers.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::debug {

bool OpenIncentiveVideoForBlackjack() {
    if (engine::FindObjectOfType<Blackjack>() == nullptr) return false;
    // The popup's video button pays the table's bonus itself while a table exists.
    ConnectionlessPopupManager::EnableWindow<WatchVideosPopupStandalone>(kForcedWindowPriority,
                                                                         true);
    AdsWrapper::ForceAdsToShow();
    return true;
}

void ShowNextLimitedTimeOffer() {
    if (auto* offer = ConnectionlessPopupManager::EnableWindow<LimitedTimePackage>(
            kForcedWindowPriority, true)) {
        offer->CycleLTO();
    }
}

namespace {

// Shown at once rather than queued: the flow picks its own prompt when it is enabled, so the
// forced one is set after that.
RatingsFlow* OpenRatingsFlow() {
    return ConnectionlessPopupManager::EnableWindow<RatingsFlow>(kForcedWindowPriority, false);
}

}  // namespace

void ForceRatingPrompt() {
    if (RatingsFlow* flow = OpenRatingsFlow()) flow->ForceOpenPromptRating();
}

void ForceRecommendFriendPrompt() {
    if (RatingsFlow* flow = OpenRatingsFlow()) flow->ForceOpenPromptInviter();
}

}  // namespace zentorra::debug
