/*
 * Decides whether an advert may be shown and counts it on the player's record. Init reads the
 * settings into a per-engine state; the Show methods for interstitials and prestitials then run a
 * chain of filters over that state and the player, and ShowMeAnAd does the counting. Nothing
 * passes before Init has run. One filter also advances the games counter, so the order within a
 * chain matters.
 */
#include "app/player/AdsWrapper.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <exception>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/storage/JsonDictionary.h"
#include "app/tracking/CurrencyTracker.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

// A weight beyond this counts as this much, so the two always add up within 32 bits.
constexpr std::int32_t kMaxWeight = 1'000'000'000;

// The values an engine starts with. Weights stay empty, and the games between adverts stay at 10,
// until Init reads the settings.
struct WrapperState {
    bool hackAds = false;
    bool chartboostOnly = false;
    bool applovinOnly = false;
    bool initialized = false;
    bool prestitialEnabled = false;
    bool showPrestitialToPurchaser = false;
    std::int32_t gamesPlayed = 0;
    std::int32_t gamesToShowAds = 10;
    bool showingVideoAd = false;
    std::map<std::string, std::int32_t> weightsForAdNetworks;
};

WrapperState& State() {
    return engine::EngineState<WrapperState>();
}

// Without a player the level counts as 0, which fails both level checks in this file.
std::int32_t PlayerLevel() {
    const Player* player = App::Player();
    return player != nullptr ? player->level : 0;
}

// The counter after one more game: modulo the games between adverts, the remainder taking the
// dividend's sign; with no games between adverts it only counts up.
std::int32_t NextGamesPlayed(std::int32_t played, std::int32_t toShow) {
    // Widened first, so adding 1 to the largest 32-bit value cannot overflow. With 10 games
    // between adverts, 8 becomes 9 and 9 becomes 0, the value that lets an advert through.
    const std::int64_t next = static_cast<std::int64_t>(played) + 1;
    if (toShow == 0) return static_cast<std::int32_t>(std::min<std::int64_t>(next, INT32_MAX));
    return static_cast<std::int32_t>(next % toShow);
}

// Negative weights count as 0. Two weights at the limit add up to 2,000,000,000, still below the
// 32-bit maximum of 2,147,483,647.
std::int32_t Weight(std::int32_t value) {
    return std::clamp(value, 0, kMaxWeight);
}

// Fills the state from the "ad_display" setting. A text that does not parse, or is not an object,
// leaves the map empty and takes the same defaults as a missing setting. Throws when the weights
// object is absent; Init catches that.
void ReadKnob(WrapperState& state) {
    const auto parsed = engine::Json::Parse(engine::Prefs::Current().GetString("ad_display", "{}"));
    auto map = std::make_shared<engine::JsonObject>();
    if (parsed && parsed->IsObject()) *map = *parsed->AsObject();
    const storage::JsonDictionary knob(map);
    if (map->empty()) {
        state.prestitialEnabled = true;
        state.showPrestitialToPurchaser = false;
        state.gamesToShowAds = 40;
        state.weightsForAdNetworks = {{"net1_weight", 50}, {"net2_weight", 50}};
        return;
    }
    state.prestitialEnabled = knob.getBool("android_prestitial_enabled", false);
    state.showPrestitialToPurchaser = knob.getBool("android_show_prestitial_to_purchaser", false);
    const engine::Json* weights = map->Find("android_network_weights");
    // Checked before the weights and the games count are written: on a throw those two keep their
    // earlier values, while the two prestitial flags above have already changed.
    if (weights == nullptr || !weights->IsObject()) {
        throw std::runtime_error("android_network_weights is not an object");
    }
    const storage::JsonDictionary networks = knob.getJsonDictionary("android_network_weights");
    state.weightsForAdNetworks["net1_weight"] = Weight(networks.getInt("chartboost", 0));
    state.weightsForAdNetworks["net2_weight"] = Weight(networks.getInt("applovin", 0));
    state.gamesToShowAds = knob.getInt("android_games_to_show", 40);
}

}  // namespace

using F = AdsWrapper::Filter;

const AdsWrapper::Chain AdsWrapper::ActiveInterstitialFilters{F::IsFeatureUnlocked,
                                                              F::NoAdsPurchased, F::IsPurchaser};
const AdsWrapper::Chain AdsWrapper::ShowRemoveAdsFilters{F::NoAdsPurchased, F::IsPurchaser};
const AdsWrapper::Chain AdsWrapper::ActivePrestitialFilters{F::NoAdsPurchased, F::LevelThree,
                                                            F::ShowPrestitialToPurchaser};
const AdsWrapper::Chain AdsWrapper::OOCInterstitialFilters{F::NoAdsPurchased, F::IsPurchaser};
// The order matters because Passes stops at the first failure. GamesPlayed counts a game only when
// the three filters before it pass. A due game that then fails the last filter has used its turn:
// the counter is already back at 0.
const AdsWrapper::Chain AdsWrapper::MainGameLoopInterstitialFilters{
    F::IsFeatureUnlocked, F::NoAdsPurchased,           F::IsPurchaser,
    F::GamesPlayed,       F::SlotsInGameInterstitials, F::SlotsCanShowIngameInterstitial};

AdsWrapperHooks& AdsWrapperHooks::Current() {
    AdsWrapperHooks& hooks = engine::EngineState<AdsWrapperHooks>();
    // Installed on first access when no other check is set, so the feature counts as unlocked from
    // level 1 and as locked without a player.
    if (!hooks.adsFeatureUnlocked) hooks.adsFeatureUnlocked = [] { return PlayerLevel() >= 1; };
    return hooks;
}

bool AdsWrapper::IsPurchaser() {
    return PlayerIsPurchaser(App::Player());
}

// True means the advert may go ahead, whatever the filter's name suggests: IsPurchaser passes for
// a player who is not one. Evaluating GamesPlayed changes the counter, so it must run once per
// game.
bool AdsWrapper::Evaluate(Filter filter) {
    WrapperState& state = State();
    const Player* player = App::Player();
    switch (filter) {
        case F::IsFeatureUnlocked:
            return AdsWrapperHooks::Current().adsFeatureUnlocked();
        case F::NoAdsPurchased:
            // Both the stored setting and the player's own value must be below 2. A missing
            // setting reads as 3 and so blocks the advert; a missing player does not.
            return engine::Prefs::Current().GetInt("player_no_ads", 3) < 2 &&
                   (player == nullptr || player->no_ads < 2);
        case F::IsPurchaser:
            return !IsPurchaser();
        case F::LevelThree:
            return PlayerLevel() > 2;
        case F::ShowPrestitialToPurchaser:
            return state.showPrestitialToPurchaser || player == nullptr ||
                   player->TotalPurchase() <= 0;
        case F::GamesPlayed:
            state.gamesPlayed = NextGamesPlayed(state.gamesPlayed, state.gamesToShowAds);
            return state.gamesPlayed == 0;
        case F::SlotsInGameInterstitials:
            return true;
        case F::SlotsCanShowIngameInterstitial:
            return AdsWrapperHooks::Current().blackjackTableExists();
    }
    // A value without a case above counts as a failed filter.
    return false;
}

// Runs the filters in order and stops at the first that fails; an empty chain passes.
bool AdsWrapper::Passes(const Chain& chain) {
    return std::all_of(chain.begin(), chain.end(), &AdsWrapper::Evaluate);
}

// True means the advert was let through, not that one was counted: ShowMeAnAd can still return
// early. A context other than the three tested here passes without filters.
bool AdsWrapper::ShowInterstitial(InterstitialContext context) {
    WrapperState& state = State();
    if (!state.initialized) return false;
    bool passes = true;
    if (context == InterstitialContext::MAIN_LOOP) {
        passes = Passes(MainGameLoopInterstitialFilters);
    } else if (context == InterstitialContext::OOCFLOW) {
        passes = Passes(OOCInterstitialFilters);
    } else if (context == InterstitialContext::EXTERNAL_FEATURE) {
        passes = Passes(ActiveInterstitialFilters);
    }
    // The override is looked at after the filters have run, so the games counter advances even
    // when adverts are forced.
    if (!passes && !state.hackAds) return false;
    ShowMeAnAd(TypesOfAds::INTERSTITIAL);
    return true;
}

// Exceptions from the filters, the counting or the cancel hook are logged here and do not reach
// the caller. Auto-spin is cancelled only when the advert was let through.
void AdsWrapper::ShowIngameInterstitial() {
    try {
        if (ShowInterstitial(InterstitialContext::MAIN_LOOP)) {
            AdsWrapperHooks::Current().cancelAutoSpin();
        }
    } catch (const std::exception& error) {
        engine::log::Error(fmt::format(
            "Error: SlotsEngine.showAds() was called but there was some catastrophic error {}",
            error.what()));
    }
}

void AdsWrapper::ShowPrestitial() {
    if ((State().prestitialEnabled || Available()) && Passes(ActivePrestitialFilters)) {
        ShowMeAnAd(TypesOfAds::PRESTITIAL);
    }
}

void AdsWrapper::ShowVideoRewards() {
    State().showingVideoAd = true;
}
bool AdsWrapper::ShowingVideoAd() {
    return State().showingVideoAd;
}

// A forced network wins over the weights. Otherwise one draw picks in proportion: with weights 30
// and 70, a draw up to 30 gives the first network and 31 to 100 the second.
AdNetwork AdsWrapper::GetAdNetworkForCurrentState() {
    const WrapperState& state = State();
    if (state.chartboostOnly) return AdNetwork::Chartboost;
    if (state.applovinOnly) return AdNetwork::Applovin;
    const auto weight = [&state](const char* key) {
        const auto found = state.weightsForAdNetworks.find(key);
        return found != state.weightsForAdNetworks.end() ? Weight(found->second) : 0;
    };
    const std::int32_t first = weight("net1_weight");
    const std::int32_t total = first + weight("net2_weight");
    // Without this, two zero weights would ask for a draw from 1 to 0.
    if (total == 0) return AdNetwork::No_Ads;
    // The draw starts at 1, so a first weight of 0 is never chosen.
    return RandomSet::singleInRange(1, total) <= first ? AdNetwork::Chartboost
                                                       : AdNetwork::Applovin;
}

// Adds one to the player's advert count and saves at once. The network check applies to
// interstitials only, so a prestitial is counted even when both weights are 0.
void AdsWrapper::ShowMeAnAd(TypesOfAds kind) {
    if (kind == TypesOfAds::INTERSTITIAL && GetAdNetworkForCurrentState() == AdNetwork::No_Ads) {
        return;
    }
    Player* player = App::Player();
    if (player == nullptr) return;
    player->AdsCount(player->AdsCount() + 1);
    player->SaveState();
}

void AdsWrapper::Init() {
    WrapperState& state = State();
    // Cleared first, so if the read fails no weights from an earlier Init remain and an unforced
    // choice gives No_Ads.
    state.weightsForAdNetworks.clear();
    try {
        ReadKnob(state);
    } catch (const std::exception& error) {
        engine::log::Error(
            fmt::format("AdsWrapper. Error reading knobs from server: {} :: ", error.what()));
        engine::log::Error(
            "AdsWrapper. There was an error initializing the AdsWrapper, check the log.");
    }
    // Set after a failed read too, so later calls work with whatever values the state then holds.
    state.initialized = true;
}

bool AdsWrapper::Available() {
    return State().initialized;
}
std::int32_t AdsWrapper::GamesToShowInterstitials() {
    return State().gamesToShowAds;
}
std::int32_t AdsWrapper::GamesPlayed() {
    return State().gamesPlayed;
}
// Refers to the live map, which Init clears and refills; copy it to keep the values.
const std::map<std::string, std::int32_t>& AdsWrapper::Weights() {
    return State().weightsForAdNetworks;
}

// Overrides the filters of ShowInterstitial only: Init is still required, and prestitials keep
// their own filters.
void AdsWrapper::ForceAdsToShow() {
    State().hackAds = true;
}
void AdsWrapper::RestoreAdsLogic() {
    State().hackAds = false;
}
bool AdsWrapper::AdsHacked() {
    return State().hackAds;
}
// Forcing one network releases the other, so at most one of the two flags is set.
void AdsWrapper::ForceChartboostOnly() {
    State().chartboostOnly = true;
    State().applovinOnly = false;
}
void AdsWrapper::ForceApplovinOnly() {
    State().applovinOnly = true;
    State().chartboostOnly = false;
}
// Clears its own flag only; a force on the other network stays in place.
void AdsWrapper::RestoreChartboostLogic() {
    State().chartboostOnly = false;
}
void AdsWrapper::RestoreApplovinLogic() {
    State().applovinOnly = false;
}
bool AdsWrapper::ChartboostForced() {
    return State().chartboostOnly;
}
bool AdsWrapper::ApplovinForced() {
    return State().applovinOnly;
}

}  // namespace zentorra
