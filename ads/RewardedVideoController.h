#pragma once
// Rewarded videos for free credits: whether one may be offered, today's counts against the daily
// caps of the ad settings (a new UTC day starts every count at 0), playing through the mediation
// bridge, the credits of a completed video (paid and saved at once, once per video), and the
// popup with its offer, reward and not-available panels. After the store closes without a
// purchase it offers a credits video.

#include <cstdint>
#include <functional>

#include "ads/VideoAdTypes.h"
#include "app/core/MonoSingleton.h"
#include "engine/decimal/Decimal.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

struct RewardedVideoConfig {
    RewardedVideoRewardType rewardType = RewardedVideoRewardType::coins;
    PowerupRewardType powerUpType = PowerupRewardType::none;
    VideoAdEntryPoint entryPoint = VideoAdEntryPoint::NotSet;
};

class WatchVideoPopup;

class RewardedVideoController : public MonoSingleton<RewardedVideoController> {
public:
    static constexpr const char* kCapKey = "rewVidCap";
    static constexpr const char* kVideosTowardsCardKey = "videosTowardsCard";
    static constexpr int kPopupPriority = 128;
    static constexpr double kPanelDelaySeconds = 0.2;

    static RewardedVideoController& MakeStandard();

    // Videos allowed by the settings and one loaded at the bridge.
    bool VideoReady() const;
    void OpenWatchVideoPopup(const RewardedVideoConfig& config);
    bool TryToPlayAd(VideoAdEntryPoint entryPoint);
    engine::Decimal getAdRewardValue() const;
    // The popup closed: back to credits, then "VideoAdsResolved".
    void FinishVideoLoop(bool fromBMI);
    // The bridge's answer for the video on screen: true when watched to the end.
    void AdPlayed(bool completed);

    static VideoAdEntryPoint curPoint();

    void AddHackedRewardedVideosWatched(RewardedVideoRewardType rType, std::int32_t watched);
    void ResetFreeCard();
    std::int32_t videosForFreeCard() const;
    // The count of that reward type's videos today, after a new UTC day starts it again.
    std::int32_t WatchedToday(RewardedVideoRewardType type);
    bool CapReached(RewardedVideoRewardType type);

    bool CurrentlyWatchingAd() const { return currentlyWatchingAd; }
    RewardedVideoRewardType CurrentRewardType() const { return currentRewardType; }

    std::function<void()> OnVideoStarted;
    std::function<void()> OnVideoCollected;

    void InitMonoSingleton() override;

protected:
    void OnDestroy() override;

private:
    enum class Panel { Offer, Collect, NotAvailable };

    void LoadCounts();
    void SaveCounts() const;
    void StartNewDayIfDue();
    std::int32_t* CountOf(RewardedVideoRewardType type);
    void ShowPanelLater(Panel panel);
    void OpenPendingPanel();
    void OpenOfferIfAllowed();
    void OpenPopup(Panel panel);
    void OnStoreOpened();
    void OnStoreClose();

    RewardedVideoRewardType currentRewardType = RewardedVideoRewardType::coins;
    std::int32_t coinVideosWatchedToday = 0;
    std::int32_t powerUpVideosWatchedToday = 0;
    std::int32_t cardVideosWatchedToday = 0;
    engine::DateTime lastCheckedVideoCap;
    std::int32_t freeCardsGainedToday = 0;
    bool currentlyWatchingAd = false;
    std::int32_t numPurchases = 0;
    PowerupRewardType powerupReward = PowerupRewardType::none;
    bool rewVidCapInitd = false;
    // "OnStoreOpened" may come again while the store is open: only the first one counts.
    bool storeOpen_ = false;
    Panel pendingPanel_ = Panel::NotAvailable;
};

// The popup: exactly one of its three panels shows after each open step. Hiding it tells the
// out-of-credits run and ends the controller's video loop.
class WatchVideoPopup : public engine::Behaviour {
public:
    void ShowOffer();
    void ShowCollect(const engine::Decimal& reward);
    void ShowNotAvailable();
    void WatchPressed();
    void CollectPressed();
    void TryAgainPressed();
    void Hide();

    engine::Ref<engine::GameObject> bonusVideoPrompt;
    engine::Ref<engine::GameObject> bonusVideoCollect;
    engine::Ref<engine::GameObject> bonusVideoNotAvailable;
    engine::Ref<engine::ui::UILabel> coinsRewardLabel;

private:
    void ShowOnly(engine::GameObject* panel);
};

// The popup's template, registered with the other window classes.
void RegisterWatchVideoPopup();

}  // namespace zentorra
