#pragma once
// The advert policy, class-level state only: the purchaser test, the named filter chains (a chain
// passes when every filter passes, and the first that fails stops it, so the games counter moves
// only when the filters ahead of it passed), the in-game interstitial request that counts shown
// adverts in the player record, the network choice by the server's weights, and the debug
// switches. The filters that need the feature locker, the blackjack table or the auto-spin
// button reach them through AdsWrapperHooks, which the layers above install.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zentorra {

// Where an interstitial would show; there is no member 0.
enum class InterstitialContext {
    OnMinimize = 1,
    OnLevelComplete = 2,
    OnAppQuit = 3,
    OnOutOfCredits = 4,
    OnAppStart = 5,
    OnSpinComplete = 6,
    OnIdle = 7,
    PostFreeCard = 8,
    MAIN_LOOP = 9,
    EXTERNAL_FEATURE = 10,
    OOCFLOW = 11,
};

enum class AdNetwork { No_Ads = 0, Chartboost = 1, Applovin = 2 };
enum class TypesOfAds { INTERSTITIAL = 0, PRESTITIAL = 1 };

// What the advert policy asks of the layers above the app core.
struct AdsWrapperHooks {
    // The player's level reaches the "ADS" feature's unlock level (level 1 without a locker).
    std::function<bool()> adsFeatureUnlocked;
    std::function<bool()> blackjackTableExists = [] { return false; };
    std::function<bool()> blackjackHandInProgress = [] { return false; };
    // Cancels auto-spin when the button exists.
    std::function<void()> cancelAutoSpin = [] {};
    // The table's reward for a watched video, when a table exists.
    std::function<void()> applyBlackjackVideoBonus = [] {};

    static AdsWrapperHooks& Current();
};

class AdsWrapper {
public:
    enum class Filter {
        IsFeatureUnlocked,
        NoAdsPurchased,
        IsPurchaser,
        LevelThree,
        ShowPrestitialToPurchaser,
        GamesPlayed,
        SlotsInGameInterstitials,
        SlotsCanShowIngameInterstitial,
    };
    using Chain = std::vector<Filter>;

    static const Chain ActiveInterstitialFilters;
    static const Chain ShowRemoveAdsFilters;
    static const Chain ActivePrestitialFilters;
    static const Chain OOCInterstitialFilters;
    static const Chain MainGameLoopInterstitialFilters;

    // True when there is no player record yet, when the player has bought anything, or when
    // the record's no-ads counter is above 1.
    static bool IsPurchaser();
    static bool Passes(const Chain& chain);
    static bool InterstitialAdsEnabled() { return Passes(ActiveInterstitialFilters); }
    static bool CanShowAds() { return Passes(ShowRemoveAdsFilters); }
    static bool InterstitialOOCEnabled() { return Passes(OOCInterstitialFilters); }

    // False until Init; counts the advert in the player record when the context's chain passes.
    static bool ShowInterstitial(InterstitialContext context);
    static void ShowIngameInterstitial();
    static void ShowPrestitial();
    static bool VideoRewardsAvailable() { return false; }
    static void ShowVideoRewards();
    static bool ShowingVideoAd();
    static AdNetwork GetAdNetworkForCurrentState();

    // Reads the "ad_display" knob (pacing, prestitial, network weights) and makes the wrapper
    // available, even when the reading fails part-way.
    static void Init();
    static bool Available();
    static std::int32_t GamesToShowInterstitials();
    static std::int32_t GamesPlayed();
    static const std::map<std::string, std::int32_t>& Weights();

    static void ForceAdsToShow();
    static void RestoreAdsLogic();
    static bool AdsHacked();
    static void ForceChartboostOnly();
    static void ForceApplovinOnly();
    static void RestoreChartboostLogic();
    static void RestoreApplovinLogic();
    static bool ChartboostForced();
    static bool ApplovinForced();

private:
    static bool Evaluate(Filter filter);
    static void ShowMeAnAd(TypesOfAds kind);
};

}  // namespace zentorra
