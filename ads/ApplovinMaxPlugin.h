#pragma once
// The only contact with the advert mediation service: initialises it with the configuration's SDK
// key and ad units, creates, shows and hides the banner, loads and shows interstitials and
// rewarded videos, loads again after every failure (3 s later) and every close (at once), and
// turns clicks and rewards into the player's advert statistics and analytics events.
//
// A rewarded video reports its end once per show, whatever the order and repetition of the
// service's reward and hidden callbacks: true as soon as the reward arrives; false when the
// video failed to display, or closed with no reward within kRewardGraceSeconds.

#include <functional>

#include "ads/AdSettings.h"
#include "ads/VideoAdTypes.h"
#include "app/core/MonoSingleton.h"
#include "platform/MediationSdk.h"

namespace zentorra {

class ApplovinMaxPlugin : public MonoSingleton<ApplovinMaxPlugin> {
public:
    static constexpr double kReloadDelaySeconds = 3.0;
    static constexpr double kRewardGraceSeconds = 1.0;

    static ApplovinMaxPlugin& MakeStandard();

    void InitializeSDK();
    // Reports the banner as shown, creates it once per process and shows it; always true.
    bool ShowBanner();
    void HideBanner(bool destroy);
    // False without asking the service when the settings refuse the context.
    bool ShowInterstitial(InterstitialContext context, MaxInterstitialTag tag);
    bool CheckInterstitialAvailable();
    void LoadInterstitial();
    void LoadRewardedVideo();
    bool ShowVideo(HeyZapAdTag tag);
    bool IsVideoAvailable();
    void SetIncentivizedVideoCallback(std::function<void(bool)> callback);
    void ShowAdMediationSuite();

    // One listener: the banner controller.
    std::function<void(bool)> BannerAdsStateChanged;

    void InitMonoSingleton() override;

private:
    using Event = platform::MediationSdk::Event;
    using Format = platform::MediationSdk::Format;

    void OnServiceEvent(const Event& event);
    void OnInitialized();
    void OnInterstitialEvent(const Event& event);
    void OnBannerEvent(const Event& event);
    void OnRewardedEvent(const Event& event);
    void OnRewardReceived();
    void EndVideo(bool completed);
    void CloseUnrewardedVideo();
    void ClickStatistics(const char* type, const char* entryPointKey, std::string_view entryPoint);

    std::function<void(bool)> IncentivizedVideoCallback;
    HeyZapAdTag currentVideoAdTag = HeyZapAdTag::unknown;
    // The rewarded video on screen has not reported its end yet.
    bool videoOpen_ = false;
};

}  // namespace zentorra
