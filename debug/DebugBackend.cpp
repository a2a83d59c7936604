/*
 * Gathers the app's configuration and the player's data into one block of text and shows it in a
 * window. Text joins ConfigLines and PlayerLines, which read the current App objects on each call
 * and keep no copy. The controls, by contrast, are built once when the tool wakes and reused by
 * Draw for as long as activate is set.
 */
#include "debug/DebugBackend.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/CompanyDevices.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/AdsWrapper.h"
#include "app/player/Player.h"
#include "debug/OverlayPanel.h"
#include "engine/json/Json.h"

namespace zentorra::debug {
namespace {

constexpr float kCloseHeight = 33;
constexpr float kCallWidthHeight = 60;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string Key(const ApplicationConfig* config, std::string_view name) {
    if (config == nullptr) return "";
    // An absent configuration, an absent key and an empty value all come out as an empty string,
    // so the read-out shows them alike.
    return config->Key(name).value_or("");
}

// A secret shows only whether it is configured, never its value.
std::string Secret(const ApplicationConfig* config, std::string_view name) {
    // Goes through Key, so a secret configured as an empty string also reads "not set".
    return Key(config, name).empty() ? "not set" : "set";
}

std::string ConfigLines() {
    const ApplicationConfig* config = App::Config();
    CompanyDevices* devices = CompanyDevices::Instance();
    // Placeholders are filled by position: a line added to or moved in the text needs its argument
    // added or moved to the same place. A new credential belongs behind Secret rather than Key, or
    // its value would appear on screen.
    return fmt::format(
        ".: CURRENT GAME CONFIGURATION :.\n\n"
        "- Current GameName: {}\n- No Ads Upgrade Key: {}\n- Tapjoy Key: {}\n"
        "- Tapjoy Secret: {}\n- Burstly App Id: {}\n- Burstly Offerwall Zone Id: {}\n"
        "- Burstly Video Zone Id: {}\n- Market URL: {}\n- Burstly Currency: {}\n"
        "- Chartboost App Id: {}\n- Chartboost App Signature: {}\n\n"
        "- AllowedDevices: {}\n\n- Ads Enabled? : {}\n\n",
        config != nullptr ? config->gameName : "", Key(config, "noAdsUpgrade"),
        Secret(config, "tapjoyKey"), Secret(config, "tapjoySecret"), Key(config, "burstlyAppId"),
        Key(config, "burstlyOfferwallZoneId"), Key(config, "burstlyVideoZoneId"),
        Key(config, "marketUrl"), Key(config, "burstlyCurrency"), Key(config, "chartboostAppId"),
        Secret(config, "chartboostAppSignature"),
        TrueFalse(devices != nullptr && devices->CompanyDevice()),
        TrueFalse(AdsWrapper::InterstitialAdsEnabled()));
}

std::string StatsJson(Player& player) {
    engine::JsonObject stats;
    // Each statistic becomes one member under its own name, so new statistics appear in the
    // read-out without a change here.
    for (const auto& [name, value] : player.PLAYER_STATS()) stats.Set(name, engine::Json(value));
    return engine::Json(std::move(stats)).Write();
}

std::string PlayerLines(Player& player) {
    const PlayerProperties& properties = player.Properties();
    // Filled by position as well. Powerups are shown as the number of entries, not by name.
    return fmt::format(
        "- ERRORS:\n- PLAYER:\n-- Level: {}\n-- Experience: {}\n-- Credits: {}\n-- Keys: {}\n"
        "-- Coins: {}\n-- Powerups: {}\n-- Player Id: {}\n-- Support id: {}\n"
        "-- Ads Package?: {}\n-- Unique Device Id: {}\n\n"
        "- PURCHASES :\n-- Max Item Purchased was: {}\n-- Last purchase was: {}\n"
        "-- Number of purchases: {}\n-- Total Purchase: {}\n-- Bonuses Collected: {}\n"
        "-- Last bonus collected was: {}\n-- STATISTICS:\n-- Player Stats: {}",
        player.level, player.experience().ToString(), player.credits().ToString(), properties.keys,
        properties.coins, properties.powerups.size(), player.id, player.support, player.no_ads,
        player.uuid, player.MaxItemPurchased(), player.last_purchase.ToString(),
        player.NumPurchase(), player.TotalPurchase(), player.bonuses_collected,
        player.last_daily_credits.ToString(), StatsJson(player));
}

}  // namespace

std::string DebugBackend::Text() {
    Player* player = App::Player();
    // The configuration part doesn't depend on a player, so it is still shown when there is none.
    return ConfigLines() +
           (player != nullptr ? PlayerLines(*player) : std::string("- PLAYER: none"));
}

void DebugBackend::AwakeOnRegisteredDevice() {
    // The lambda captures this, so the list must not be used after the tool is gone; keeping it in
    // a member ties the two together.
    controls_ = {
        Button(
            "X", [this] { activate = false; }, kCloseHeight),
        RowEnd(),
        Box(&DebugBackend::Text),
        Button(
            "Call AdsEnabled", [] { AdsWrapper::InterstitialAdsEnabled(); }, kCallWidthHeight),
    };
    AddOverlayPanel(*this);
}

void DebugBackend::Draw(float screenWidth, float screenHeight) {
    if (!activate) return;
    // The shares leave equal margins: on a 1000 by 500 screen the window is 600 by 400, placed at
    // (200, 50).
    DrawWindow("DebugBackend", screenWidth * 0.2F, screenHeight * 0.1F, screenWidth * 0.6F,
               screenHeight * 0.8F, controls_);
}

}  // namespace zentorra::debug
