#pragma once
// The advert settings and the gates every advert path asks before showing anything: is this kind
// switched on, has the player reached its level, is the player a recent purchaser, is this
// interstitial context allowed. The settings come from built-in defaults and the server's
// "ad_display" knob, read again on every "OnDataReady". It shows nothing itself.

#include <cstdint>
#include <optional>
#include <vector>

#include "ads/AdSettings.h"
#include "app/core/MonoSingleton.h"

namespace zentorra {

class AdsManager : public MonoSingleton<AdsManager> {
public:
    static constexpr const char* kKnobKey = "ad_display";

    // The manager of the first scene, kept across scenes; made once.
    static AdsManager& MakeStandard();

    bool InterstitialEnabled(InterstitialContext context) const;
    bool PlayerShouldSeeInterstitial() const;
    bool VideoEnabled() const;
    // Logs the banner configuration and the purchaser state, then answers.
    bool BannerEnabled() const;

    // Any purchase, or the advert removal bought.
    static bool PlayerIsPurchaser();
    // A purchase less than the recent-purchaser days ago, by the app clock.
    bool PlayerIsRecentPurchaser() const;

    // Of the instance; the defaults before there is one.
    static std::int32_t IdleSecondsToShowInterstitial();
    static engine::Decimal GetVideoAdRewardValue();

    const AdConfig* getVideoConfig() const { return settings_ ? &settings_->video : nullptr; }
    bool PostStoreVideoAdEnabled() const { return postStoreVideoAd_; }
    const std::vector<std::int32_t>& cardRewardTiers() const;
    std::int32_t freeCoinAdCap() const;
    std::int32_t powerupAdCap() const;
    std::int32_t freeCardAdCap() const;
    bool Initialized() const { return settings_.has_value(); }
    const AdSettings* Settings() const { return settings_ ? &*settings_ : nullptr; }

    // Reads the stored knob again over the current settings ("OnDataReady" does it).
    void ReadKnob();

    void InitMonoSingleton() override;

private:
    void OnDataReady();

    std::optional<AdSettings> settings_;
    bool postStoreVideoAd_ = true;
};

}  // namespace zentorra
