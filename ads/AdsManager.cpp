/*
 * Holds the current advert settings and answers whether a given advert may show. The settings do
 * not exist until the first OnDataReady; until then the gates answer no and the value getters
 * return defaults. Each later OnDataReady reads the stored knob over the same settings, and the
 * gates combine them with the player's level, no_ads value and purchases at the moment of the
 * call.
 */
#include "ads/AdsManager.h"

#include <fmt/format.h>

#include <chrono>

#include "ads/KeptSingleton.h"
#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

// Without a player the level is 0, which is below the default UnlockLevel of 1, so the level gates
// stay shut under the default settings.
std::int32_t PlayerLevel() {
    const Player* player = App::Player();
    return player != nullptr ? player->level : 0;
}

std::int32_t PlayerNoAds() {
    const Player* player = App::Player();
    return player != nullptr ? player->no_ads : 0;
}

}  // namespace

AdsManager& AdsManager::MakeStandard() {
    return MakeKeptSingleton<AdsManager>("AdsManager");
}

void AdsManager::InitMonoSingleton() {
    ObserveNotification(*this, notification::OnDataReady, &AdsManager::OnDataReady);
}

void AdsManager::OnDataReady() {
    if (!settings_) {
        settings_.emplace();
        ReadKnob();
    }
    ReadKnob();
}

void AdsManager::ReadKnob() {
    if (!settings_) return;
    // The knob is laid over the current values, so a member missing from a newer knob mostly keeps
    // its earlier value. The fallback "{}" has fewer than two members and changes nothing.
    ReadAdDisplay(engine::Prefs::Current().GetString(kKnobKey, "{}"), *settings_);
}

bool AdsManager::PlayerIsPurchaser() {
    const Player* player = App::Player();
    return player != nullptr && (player->TotalPurchase() > 0 || player->no_ads > 1);
}

bool AdsManager::PlayerIsRecentPurchaser() const {
    const Player* player = App::Player();
    if (player == nullptr || !PlayerIsPurchaser()) return false;
    const std::int32_t days =
        settings_ ? settings_->recentPurchaserDays : AdSettings().recentPurchaserDays;
    const auto since = DateTimeCheat::UtcNow() - player->last_purchase;
    // The age is a fractional count of days of 86400 seconds, not of calendar dates: with 11 days
    // set, a purchase 10.9 days old is recent and one exactly 11 days old is not.
    return std::chrono::duration<double, std::ratio<86400>>(since).count() < days;
}

// Answers for the settings and the context only. The player's level is checked in
// PlayerShouldSeeInterstitial, so a caller has to ask both, as ApplovinMaxPlugin::ShowInterstitial
// does.
bool AdsManager::InterstitialEnabled(InterstitialContext context) const {
    if (!settings_) return false;
    const AdConfig& config = settings_->interstitial;
    if (PlayerNoAds() == 2 || !config.Enabled || config.InterstitialIdleMinutes < 0) return false;
    if (!config.Allows(context)) return false;
    // Recent purchasers are refused here for the idle context alone; PlayerShouldSeeInterstitial
    // refuses them for all contexts.
    return context != InterstitialContext::OnIdle || !PlayerIsRecentPurchaser();
}

bool AdsManager::PlayerShouldSeeInterstitial() const {
    if (!settings_ || PlayerIsRecentPurchaser()) return false;
    return PlayerLevel() >= settings_->interstitial.UnlockLevel;
}

bool AdsManager::VideoEnabled() const {
    return settings_ && settings_->video.Enabled && PlayerLevel() >= settings_->video.UnlockLevel;
}

bool AdsManager::BannerEnabled() const {
    if (!settings_) return false;
    const AdConfig& config = settings_->banner;
    // Computed once so that the logged value and the answer agree.
    const bool recent = PlayerIsRecentPurchaser();
    engine::log::Info(fmt::format("BannerEnabled: {}\n{} {} {}", config.ToString(), PlayerNoAds(),
                                  PlayerIsPurchaser() ? "True" : "False",
                                  recent ? "True" : "False"));
    return config.Enabled && PlayerLevel() >= config.UnlockLevel && PlayerNoAds() != 2 && !recent;
}

std::int32_t AdsManager::IdleSecondsToShowInterstitial() {
    const AdsManager* manager = Instance();
    return manager != nullptr && manager->settings_
               ? manager->settings_->interstitial.InterstitialSeconds
               : AdConfig().InterstitialSeconds;
}

engine::Decimal AdsManager::GetVideoAdRewardValue() {
    const AdsManager* manager = Instance();
    return manager != nullptr && manager->settings_ ? manager->settings_->videoAdRewardValue
                                                    : engine::Decimal();
}

// Returns a reference, so the defaults are kept in a static. Once settings exist it refers to
// their own vector, which the next knob reading may reassign: copy the list to keep it across an
// OnDataReady.
const std::vector<std::int32_t>& AdsManager::cardRewardTiers() const {
    static const std::vector<std::int32_t> defaults = AdSettings().rewardedCardTierCaps;
    return settings_ ? settings_->rewardedCardTierCaps : defaults;
}

std::int32_t AdsManager::freeCoinAdCap() const {
    return settings_ ? settings_->videoAdCaps.credits : 0;
}
std::int32_t AdsManager::powerupAdCap() const {
    return settings_ ? settings_->videoAdCaps.powerUps : 0;
}
std::int32_t AdsManager::freeCardAdCap() const {
    return settings_ ? settings_->videoAdCaps.freeCards : 0;
}

}  // namespace zentorra
