/*
 * Turns the ad enums into their text names, an entry point by table index and an interstitial tag
 * by switch.
 */
#include "ads/VideoAdTypes.h"

#include <array>

namespace zentorra {

std::string_view EntryPointName(VideoAdEntryPoint point) {
    // The order must follow the enum values: rewarded_popup_credit_ooc is 5 and so reads
    // kNames[5], the sixth name.
    static constexpr std::array<std::string_view, 7> kNames{"NotSet",
                                                            "rewarded_button_credit_lobby",
                                                            "rewarded_button_credit_duel_lobby",
                                                            "rewarded_button_credit_vegas_lobby",
                                                            "rewarded_button_credit_classic_lobby",
                                                            "rewarded_popup_credit_ooc",
                                                            "rewarded_button_gamescene"};
    // The unsigned cast turns a negative value into a huge index, so one bound test catches both
    // ends and yields an empty view.
    const auto index = static_cast<std::size_t>(point);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::string_view InterstitialTagName(MaxInterstitialTag tag) {
    switch (tag) {
        case MaxInterstitialTag::interstitial_gamescene:
            return "interstitial_gamescene";
        case MaxInterstitialTag::interstitial_lobby:
            return "interstitial_lobby";
        case MaxInterstitialTag::none:
            break;
    }
    // Reached by none and by values outside the enum.
    return "none";
}

}  // namespace zentorra
