#pragma once
// The advert settings the server sends in its "ad_display" knob, and their reading. Reading is a
// pure step over the knob's text so that it can be checked on any input: it never throws, and a
// member of the wrong kind ends the reading there (what was read before keeps its new value).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/player/AdsWrapper.h"
#include "engine/decimal/Decimal.h"

namespace zentorra {

std::string_view ContextName(InterstitialContext context);

// One kind of advert's configuration.
struct AdConfig {
    std::int32_t UnlockLevel = 1;
    // Interstitial only: idle seconds before the idle interstitial.
    std::int32_t InterstitialSeconds = 60;
    // Interstitial only: negative switches every interstitial off; only its sign is used.
    std::int32_t InterstitialIdleMinutes = -1;
    bool Enabled = true;
    std::vector<InterstitialContext> AllowedContext{
        InterstitialContext::OnMinimize, InterstitialContext::OnLevelComplete,
        InterstitialContext::OnAppQuit, InterstitialContext::OnIdle};

    bool Allows(InterstitialContext context) const;
    // "[AdConfig] Enabled: ..., UnlockLevel: ..., Seconds: ..., AllowedContext: [...]".
    std::string ToString() const;
};

// The daily caps of rewarded videos by reward type ("c" credits, "pu" power-ups, "fc" free card).
struct VideoAdCaps {
    std::int32_t credits = 0;
    std::int32_t powerUps = 0;
    std::int32_t freeCards = 0;
};

struct AdSettings {
    AdConfig video;
    AdConfig banner;
    AdConfig interstitial;
    // Credits of one rewarded video: a whole number from 0 to kMaxVideoReward.
    engine::Decimal videoAdRewardValue;
    VideoAdCaps videoAdCaps;
    std::vector<std::int32_t> rewardedCardTierCaps{2, 4, 6};
    std::int32_t recentPurchaserDays = 11;

    static constexpr std::int32_t kMaxVideoReward = 50;
};

// Applies the knob's text to `settings`; text that is not a JSON object of at least two members
// changes nothing. Logs why a reading stopped early.
void ReadAdDisplay(std::string_view knobText, AdSettings& settings);

}  // namespace zentorra
