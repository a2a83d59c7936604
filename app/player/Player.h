#pragma once
// The one record of the person playing: identities, the credit balance and experience, the
// level, purchase and advert counters, VIP points, named statistics and a few flags. It lives in
// the preference store under "player_" keys and travels to the game server in its JSON form.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/player/PlayerProperties.h"
#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace zentorra {

class Player : public engine::Behaviour {
public:
    using Decimal = engine::Decimal;
    using DateTime = engine::DateTime;

    // Credit sources that are not reported to tracking when credits are added.
    static constexpr std::array<std::string_view, 7> ignoreTracking = {
        "game_bet", "game_win", "purchase", "key_purchase", "bet", "purchased", "winnings"};
    static constexpr const char* key_created = "player_client_created";
    // Where a stored balance that could not be read is kept once the server's replaces it.
    static constexpr const char* kUnreadableCreditsKey = "player_credits_unreadable";
    // The server's id of a player it has not registered yet.
    static constexpr const char* kUnsyncedId = " ";
    // True for kUnsyncedId, and for an empty or blank id (an older or damaged record), which
    // also has to register before it can sync.
    static bool IsUnsyncedId(std::string_view id) {
        return id.find_first_not_of(' ') == std::string_view::npos;
    }

    std::string id = kUnsyncedId;
    std::string uuid;
    std::string support;
    DateTime created_at;
    std::string playerBucket;
    DateTime last_daily_credits;
    std::int32_t clientCreated = 0;
    std::int32_t level = 0;
    std::int32_t no_ads = 0;
    std::int32_t bonuses_collected = 0;
    std::string linkCode;
    DateTime last_purchase;
    bool isNew = true;
    std::int32_t levelGift = 0;

    // Loads the saved record, or makes a new player, and saves both it and its properties.
    void Initialize();
    void Load() { Initialize(); }
    // The record's and the properties' keys in one flush, so a crash never leaves one saved
    // without the other; a failure while writing is logged and the flush still runs.
    void SaveState();
    // Writes the record's keys and its bet statistics, then flushes.
    void Save();

    // Adds (or, when negative, removes) credits; the balance stays within 0 and the decimal's
    // maximum. A source outside ignoreTracking is reported as a collected reward.
    void AddCredits(const Decimal& amount, const std::string& source);
    void AddCredits(std::int32_t amount, const std::string& source);
    void SetCredits(const Decimal& amount);
    const Decimal& credits() const { return _credits; }

    const Decimal& experience() const { return _experience; }
    void experience(const Decimal& value) { _experience = value; }
    float TotalPurchase() const { return total_purchased; }
    void TotalPurchase(float value) { total_purchased = value; }
    const std::string& Email() const { return email; }
    void Email(std::string value) { email = std::move(value); }
    std::int32_t LifetimePlays() const { return lifetimePlays; }
    void LifetimePlays(std::int32_t value) { lifetimePlays = value; }
    std::int32_t NumAdClicks() const { return numAdClicks; }
    void NumAdClicks(std::int32_t value) { numAdClicks = value; }
    std::int32_t AdsCount() const { return adsCount; }
    void AdsCount(std::int32_t value) { adsCount = value; }
    std::int32_t NumPurchase() const { return num_purchase; }
    void NumPurchase(std::int32_t value) { num_purchase = value; }
    std::int32_t VipPonts() const { return vipPoints; }
    void VipPonts(std::int32_t value) { vipPoints = value; }
    const std::string& MaxItemPurchased() const { return max_item_purchased; }
    void MaxItemPurchased(std::string value) { max_item_purchased = std::move(value); }
    float LastPurchasePrice() const { return lastPurchasePrice; }
    void LastPurchasePrice(float value) { lastPurchasePrice = value; }
    // Callers change the maps in place and then save.
    std::map<std::string, Decimal>& PLAYER_STATS() { return playerStats; }
    std::map<std::string, std::string>& networkPromo() { return network_promo; }
    bool forceUpdateFromServer() const { return forceUpdate; }
    void forceUpdateFromServer(bool value) { forceUpdate = value; }
    PlayerProperties& Properties() { return *properties; }
    const PlayerProperties& Properties() const { return *properties; }

    // The server form: the user object sent at every sync.
    engine::Json Encode() const;
    // The device object sent beside it.
    static engine::Json GetDeviceProperties();
    // Merges the server's copy: identities always, the rest only when the server is ahead or the
    // update is forced; then saves.
    void UpdateData(const engine::Json& user);

private:
    // The record's keys and its bet statistics, not yet flushed.
    void Write();
    void CreateNewPlayer();
    void LoadFromLocal();
    void ProcessRemainingAttributes(const engine::Json& user);
    void TrustServerData(const engine::Json& user);
    void TakeServerCredits(const Decimal& amount);
    static std::string NewUserIdentifier();
    static std::string RandomBucket();

    Decimal _credits;
    // The stored balance, as found, while it could not be read: the record then neither saves
    // nor sends a balance of its own (it would be made up) until the server's replaces it.
    std::optional<std::string> unreadableCredits_;
    Decimal _experience;
    std::int32_t lifetimePlays = 0;
    std::string email;
    std::map<std::string, std::string> network_promo;
    std::int32_t adsCount = 0;
    std::int32_t numAdClicks = 0;
    std::string max_item_purchased;
    float total_purchased = 0;
    std::int32_t num_purchase = 0;
    float lastPurchasePrice = 0;
    std::map<std::string, Decimal> playerStats;
    bool forceUpdate = false;
    std::int32_t vipPoints = 0;
    std::unique_ptr<PlayerProperties> properties;
};

}  // namespace zentorra
