#pragma once
// The rewarded-video vocabulary shared by the mediation bridge and the video controller.

#include <cstdint>
#include <string_view>

namespace zentorra {

enum class RewardedVideoRewardType : std::int32_t { coins = 0, powerUps = 1, freeCard = 2 };

enum class VideoAdEntryPoint : std::int32_t {
    NotSet = 0,
    rewarded_button_credit_lobby = 1,
    rewarded_button_credit_duel_lobby = 2,
    rewarded_button_credit_vegas_lobby = 3,
    rewarded_button_credit_classic_lobby = 4,
    rewarded_popup_credit_ooc = 5,
    rewarded_button_gamescene = 6,
};

enum class PowerupRewardType : std::int32_t {
    none = 0,
    flip = 1,
    freeAce = 2,
    shuffle = 3,
    xRay = 4,
    pluck = 5
};

// The placement tags a caller passes with a rewarded video; only `unknown` is sent today.
enum class HeyZapAdTag : std::int32_t { unknown = 0 };

enum class MaxInterstitialTag : std::int32_t {
    none = 0,
    interstitial_gamescene = 1,
    interstitial_lobby = 2
};

std::string_view EntryPointName(VideoAdEntryPoint point);
std::string_view InterstitialTagName(MaxInterstitialTag tag);

}  // namespace zentorra
