/*
 * Moves one player's record between memory, the preference store and the server's JSON. Initialize
 * makes a fresh record or loads the stored one, then creates the properties object and saves both.
 * A server reply enters through UpdateData, which compares progress and hands over to
 * TrustServerData when the server is ahead or an update was forced. Stored credits that cannot be
 * read put a hold on the balance: Write and Encode leave it out until TakeServerCredits replaces
 * it. Level changes are passed on to Economy, and Write also stores the bet tallies of
 * CurrencyMode.
 */
#include "app/player/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <regex>
#include <variant>

#include "app/player/CurrencyMode.h"
#include "app/player/Economy.h"
#include "app/player/JsonFields.h"
#include "app/player/VipPoints.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

constexpr const char* kVipConverted = "p_cvipl";
constexpr const char* kGotFreeItem = "player_got_free_item";

// A float that Decimal cannot hold is written as zero.
std::string FloatText(float value) {
    return engine::Decimal::FromFloat(value).value_or(engine::Decimal()).ToString();
}

engine::Decimal ClampedCredits(const engine::Decimal& amount) {
    return amount.IsNegative() ? engine::Decimal() : amount;
}

// A level from the store or the server, kept where the economy can follow it.
std::int32_t AcceptedLevel(std::int32_t level, std::string_view from) {
    // Level 0 becomes 1 and level 250000 becomes 100000, the highest level Economy accepts.
    const std::int32_t accepted = std::clamp(level, 1, Economy::kMaxLevel);
    if (accepted != level) {
        engine::log::Warning("Player: level " + std::to_string(level) + " from " +
                             std::string(from) + " is out of range; using " +
                             std::to_string(accepted));
    }
    return accepted;
}

// Balances, experience and VIP points never go below zero: a negative one from the server is
// refused and the player's own value kept.
bool RefusedAsNegative(std::string_view field, const engine::Decimal& served) {
    if (!served.IsNegative()) return false;
    engine::log::Warning(
        fmt::format("Player: refused the server's negative \"{}\" {}; keeping the player's own",
                    field, served.ToString()));
    return true;
}

// The server's id goes into request paths, so only plain ids are taken.
bool IsAcceptableServerId(std::string_view id) {
    // The whole id must match, so an empty one, one longer than 64 characters or one with a slash
    // is refused. The pattern is static because building a regex is costly.
    static const std::regex pattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(id.begin(), id.end(), pattern);
}

std::string_view TrimmedBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An amount in any form the store holds: decimal text (what the record writes), the exponent
// form, a whole number of any width (older records) or a real. Nothing for a value that is no
// amount: empty text, junk, a NaN.
std::optional<engine::Decimal> AmountOf(const engine::PrefValue& stored) {
    if (const auto* whole = std::get_if<std::int32_t>(&stored)) return engine::Decimal(*whole);
    if (const auto* wide = std::get_if<std::int64_t>(&stored)) return engine::Decimal(*wide);
    if (const auto* real = std::get_if<float>(&stored)) return engine::Decimal::FromFloat(*real);
    if (const auto* real = std::get_if<double>(&stored)) return engine::Decimal::FromDouble(*real);
    if (std::holds_alternative<engine::PrefBlob>(stored)) return std::nullopt;
    // The number and blob forms have returned by now, so the value must be a string; std::get
    // would throw on another form.
    const std::string& text = std::get<std::string>(stored);
    // The exact form is tried first; the JSON number form then takes text such as "1E+3", with
    // blanks around it removed.
    if (auto exact = engine::Decimal::Parse(text)) return exact;
    return engine::Decimal::ParseJsonNumber(TrimmedBlanks(text));
}

// The stored value as it reads in a log line and as it is kept aside; a blob as SQL writes one
// (x'0AFF').
struct StoredText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const engine::PrefBlob& blob) const {
        std::string hex;
        for (const char byte : blob.bytes) {
            // The cast gives byte 0xFF the two digits FF even where char is signed.
            hex += fmt::format("{:02X}", static_cast<unsigned char>(byte));
        }
        return "x'" + hex + "'";
    }
    template <class Number>
    std::string operator()(const Number& value) const {
        return fmt::format("{}", value);
    }
};

std::string TextOf(const engine::PrefValue& stored) {
    return std::visit(StoredText{}, stored);
}

// The amount under `key`: zero when the key is absent, nothing when its value is no amount.
std::optional<engine::Decimal> StoredAmount(const char* key) {
    const auto stored = engine::Prefs::Current().GetValue(key);
    return stored ? AmountOf(*stored) : engine::Decimal();
}

// An absent key gives MinValue without a search for text, and unreadable text falls back to the
// same value, so MinValue stands for "no time known".
engine::DateTime StoredTime(const char* key) {
    auto& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(key)) return engine::DateTime::MinValue;
    return engine::DateTime::ParseOr(prefs.GetString(key, ""), engine::DateTime::MinValue, key);
}

// Keys that only a saved player has: any of them means a record is there to load.
constexpr std::array<const char*, 5> kRecordKeys = {"player_uuid", "player_id", "player_credits",
                                                    "player_experience", "player_level"};

bool SavedRecordPresent() {
    const auto& prefs = engine::Prefs::Current();
    return std::any_of(kRecordKeys.begin(), kRecordKeys.end(),
                       [&](const char* key) { return prefs.HasKey(key); });
}

}  // namespace

std::string Player::RandomBucket() {
    return RandomSet::singleInRange(1, 10) <= 5 ? "A" : "B";
}

// The prefix tells where the id came from: "an-" for the device's own id, "uia-" for a generated
// one when the device gives none or gives the known blank id.
std::string Player::NewUserIdentifier() {
    const std::string deviceId = DeviceIdPlugin::GetDeviceId();
    if (!deviceId.empty() && deviceId != DeviceIdPlugin::kBlankAndroidId) return "an-" + deviceId;
    return "uia-" + DeviceIdPlugin::GenerateIDForUnidentifiableAndroid(12);
}

// Must run before the record is used. The order matters: the record is filled first, the
// properties object is then told whether the player is new, and the closing save covers both.
void Player::Initialize() {
    auto& prefs = engine::Prefs::Current();
    if (prefs.RecoveredFromCorruption()) {
        engine::log::Error("Player: the preference store was damaged and was kept aside as " +
                           prefs.KeptCorruptFile().string() + "; starting from a fresh store");
    }
    // A missing marker reads as 0, so both a missing marker and a stored 0 point to a new player.
    bool created = prefs.GetInt(key_created, 0) < 1;
    if (created && SavedRecordPresent()) {
        // The marker is gone but the record is there: a damaged store must not turn into a new
        // player over the old one.
        engine::log::Error(
            "Player: \"player_client_created\" is missing but a saved player "
            "exists; loading it");
        created = false;
    }
    if (created) {
        CreateNewPlayer();
        // The one-time VIP conversion is for records older than VIP points; a new record has
        // nothing to convert.
        prefs.SetInt(kVipConverted, 1);
        engine::log::Info("Player :: created a new player");
    } else {
        LoadFromLocal();
        // Raises a lost marker back to 1, so that the save below stores it and the next start
        // loads the record directly.
        clientCreated = std::max(clientCreated, 1);
        engine::log::Info("Player :: loaded the saved player");
    }
    properties = std::make_unique<PlayerProperties>(created);
    SaveState();
}

void Player::CreateNewPlayer() {
    // While the id is the unsynced one, UpdateData accepts an id from the server.
    id = kUnsyncedId;
    // Economy keeps its own level, so it has to be set along with the record's level.
    Economy::setLevel(1);
    uuid = NewUserIdentifier();
    support = "00-00-00";
    _credits = Economy::initialCredits;
    _experience = 0;
    created_at = engine::Clock::Current().UtcNow();
    playerBucket = RandomBucket();
    // MinValue lets the first server reply fill in this time; see UpdateData.
    last_daily_credits = DateTime::MinValue;
    clientCreated = 1;
    level = 1;
    no_ads = 1;
    lifetimePlays = 0;
    bonuses_collected = 0;
    linkCode = "000000";
    email.clear();
    last_purchase = DateTime::MinValue;
    max_item_purchased = " ";
    total_purchased = 0;
    num_purchase = 0;
    lastPurchasePrice = 0;
    playerStats.clear();
    levelGift = 0;
    vipPoints = 0;
    isNew = true;
    network_promo.clear();
    adsCount = 0;
}

void Player::LoadFromLocal() {
    auto& prefs = engine::Prefs::Current();
    id = prefs.GetString("player_id", "");
    uuid = prefs.GetString("player_uuid", "");
    if (uuid.empty()) {
        uuid = NewUserIdentifier();
        engine::log::Warning("Player: the saved player had no device id; it takes this device's");
    }
    support = prefs.GetString("player_support", "00-00-00");
    // Clears the hold of an earlier load, which would otherwise keep a balance that now reads well
    // from being saved.
    unreadableCredits_.reset();
    if (const auto credits = StoredAmount("player_credits")) {
        _credits = ClampedCredits(*credits);
    } else {
        // StoredAmount gives nothing just for a key that is present, so the value can be
        // dereferenced here. Keeping its text sets the hold on the balance.
        unreadableCredits_ = TextOf(*prefs.GetValue("player_credits"));
        _credits = Decimal();
        engine::log::Error("Player: the stored \"player_credits\" (\"" + *unreadableCredits_ +
                           "\") is not an amount; it is kept as it is, and no balance is saved "
                           "or sent until the server's balance replaces it");
    }
    // Experience has no hold as credits have: an unreadable or negative value becomes 0, and the
    // next Write stores that 0 over it.
    if (const auto experience = StoredAmount("player_experience");
        experience && !experience->IsNegative()) {
        _experience = *experience;
    } else {
        _experience = Decimal();
        engine::log::Error("Player: the stored \"player_experience\" (\"" +
                           TextOf(*prefs.GetValue("player_experience")) +
                           "\") is no amount of experience; using 0");
    }
    created_at = StoredTime("player_created_at");
    // A record without a bucket draws one now, and the next Write makes it permanent. A bucket
    // that is stored but empty is kept as it is.
    playerBucket =
        prefs.HasKey("player_bucket") ? prefs.GetString("player_bucket", "") : RandomBucket();
    last_daily_credits = StoredTime("player_last_daily_credits");
    linkCode = prefs.GetString("player_link_code", "000000");
    email = prefs.GetString("player_email", "");
    clientCreated = prefs.GetInt(key_created, 0);
    // A missing level reads as 0 and is raised to 1 with a warning.
    level = AcceptedLevel(prefs.GetInt("player_level", 0), "the store");
    no_ads = prefs.GetInt("player_no_ads", 1);
    lifetimePlays = prefs.GetInt("player_lifetime_plays", 0);
    bonuses_collected = prefs.GetInt("player_bonuses_collected", 0);
    last_purchase = StoredTime("player_last_purchase");
    max_item_purchased = prefs.GetString("player_max_item_purchased", "");
    total_purchased = prefs.GetFloat("player_total_purchased", 0);
    num_purchase = prefs.GetInt("player_num_purchase", 0);
    lastPurchasePrice = prefs.GetFloat("player_last_purchase_price", 0);
    playerStats.clear();
    if (const auto stats = fields::StoredObject("player_stats")) {
        for (const auto& [name, value] : *stats->AsObject()) {
            // An entry that is not an exact decimal is dropped, and since Write stores the whole
            // map, it is gone from the store after the next save.
            if (const auto number = fields::ExactDecimal(value)) playerStats[name] = *number;
        }
    }
    levelGift = prefs.GetInt("player_levelGift", 0);
    network_promo.clear();
    if (const auto promo = fields::StoredObject("player_network_promo")) {
        for (const auto& [name, value] : *promo->AsObject()) {
            if (const auto text = value.Text()) network_promo[name] = std::string(*text);
        }
    }
    // A record without the marker gets its points from the total purchased, so this must come
    // after total_purchased is loaded. Later loads read the stored points instead.
    if (!prefs.HasKey(kVipConverted)) {
        vipPoints = VipPointsFromPrice(total_purchased);
        prefs.SetInt(kVipConverted, 1);
        prefs.Flush();
    } else {
        vipPoints = prefs.GetInt("player_vip_points", 0);
    }
    adsCount = prefs.GetInt("player_ads_count", 0);
    // Comes after the level has been clamped, so Economy and the record hold the same level.
    Economy::setLevel(level);
}

// Saves the record without the properties object; SaveState saves both.
void Player::Save() {
    Write();
    engine::Prefs::Current().Flush();
}

// Sets the keys in the preferences without flushing; Save and SaveState flush once afterwards. A
// key added here needs its counterpart in LoadFromLocal, with a default for records that lack it.
void Player::Write() {
    auto& prefs = engine::Prefs::Current();
    prefs.SetString("player_id", id);
    prefs.SetString("player_uuid", uuid);
    prefs.SetString("player_support", support);
    if (!unreadableCredits_) prefs.SetString("player_credits", _credits.ToString());
    prefs.SetString("player_experience", _experience.ToString());
    prefs.SetString("player_created_at", created_at.ToString());
    prefs.SetString("player_bucket", playerBucket);
    prefs.SetString("player_last_daily_credits", last_daily_credits.ToString());
    prefs.SetString("player_link_code", linkCode);
    prefs.SetString("player_email", email);
    prefs.SetInt(key_created, clientCreated);
    prefs.SetInt("player_level", level);
    prefs.SetInt("player_no_ads", no_ads);
    prefs.SetInt("player_lifetime_plays", lifetimePlays);
    prefs.SetInt("player_bonuses_collected", bonuses_collected);
    prefs.SetInt("player_ads_count", adsCount);
    prefs.SetString("player_last_purchase", last_purchase.ToString());
    prefs.SetString("player_max_item_purchased", max_item_purchased);
    prefs.SetFloat("player_total_purchased", total_purchased);
    prefs.SetInt("player_num_purchase", num_purchase);
    prefs.SetFloat("player_last_purchase_price", lastPurchasePrice);
    engine::JsonObject stats;
    // Both maps are stored as the text of one JSON object, the form that StoredObject expects when
    // loading.
    for (const auto& [name, value] : playerStats) stats.Set(name, engine::Json(value));
    prefs.SetString("player_stats", engine::Json(std::move(stats)).Write());
    prefs.SetInt("player_levelGift", levelGift);
    engine::JsonObject promo;
    for (const auto& [name, value] : network_promo) promo.Set(name, value);
    prefs.SetString("player_network_promo", engine::Json(std::move(promo)).Write());
    prefs.SetInt("player_vip_points", vipPoints);
    // The bet statistics go into the same flush, so a save never leaves them behind.
    CurrencyMode::storeData();
}

// An exception from either write is logged and goes no further, and the flush still runs, so the
// keys set before it reach the store.
void Player::SaveState() {
    try {
        Write();
        if (properties) properties->Write();
    } catch (const std::exception& error) {
        engine::log::Error(std::string("Player :: WARNING exception while saving player "
                                       "properties : ") +
                           error.what() + ", ");
    }
    engine::Prefs::Current().Flush();
}

// Adds a positive or negative amount and keeps the balance between zero and the decimal maximum:
// 30 credits with -50 added become 0, not -20.
void Player::AddCredits(const Decimal& amount, const std::string& source) {
    const auto sum = Decimal::TryAdd(_credits, amount);
    if (!sum) engine::log::Warning("Player: the balance reached the largest amount it can hold");
    // When the sum does not fit, the sign of the amount tells which end was passed: a negative
    // amount leads to zero, a positive one to the maximum.
    _credits = ClampedCredits(sum.value_or(amount.IsNegative() ? Decimal() : Decimal::MaxValue));
    const bool ignored =
        std::find(ignoreTracking.begin(), ignoreTracking.end(), source) != ignoreTracking.end();
    // An empty source, or one on the ignore list, changes the balance without a tracking event.
    // The event carries the amount asked for, not the change left after clamping.
    if (source.empty() || ignored) return;
    TrackerManager::Instance().track(
        Events::REWARD_COLLECTED,
        engine::JsonObject{
            {"Source", source}, {"Amount", engine::Json(amount)}, {"Type", "Credits"}});
}

void Player::AddCredits(std::int32_t amount, const std::string& source) {
    AddCredits(Decimal(amount), source);
}

// Replaces the balance in memory but does not lift a hold on unreadable credits, so during a hold
// the new value is still neither written nor sent.
void Player::SetCredits(const Decimal& amount) {
    _credits = ClampedCredits(amount);
}

// Lifts the hold. The caller has to save afterwards; TrustServerData does so through SaveState,
// which puts the old text and the new balance in the store together.
void Player::TakeServerCredits(const Decimal& amount) {
    if (unreadableCredits_) {
        // The stored value the server's balance replaces is kept aside, in the same flush.
        engine::Prefs::Current().SetString(kUnreadableCreditsKey, *unreadableCredits_);
        engine::log::Warning(
            "Player: the server's balance replaces the unreadable stored one, "
            "which is kept under \"" +
            std::string(kUnreadableCreditsKey) + "\"");
        // Must follow the copy above, which needs the text. From here on Write and Encode include
        // the balance again.
        unreadableCredits_.reset();
    }
    SetCredits(amount);
}

engine::Json Player::Encode() const {
    engine::Json user{engine::JsonObject{}};
    // This reference points into user, so what is set through it ends up in the returned object,
    // to which the properties object adds its own members at the end.
    engine::JsonObject& out = *user.AsObject();
    out.Set("level", level);
    out.Set("experience_bind", _experience.ToString());
    if (!unreadableCredits_) out.Set("credits", engine::Json(_credits));
    out.Set("no_ads", no_ads);
    out.Set("total_purchase", FloatText(total_purchased));
    out.Set("level_gift", levelGift);
    out.Set("lifetime_plays", lifetimePlays);
    out.Set("google_ad_id", DeviceIdPlugin::GetGoogleAdId());
    out.Set("client_version", DeviceIdPlugin::GetClientVersion());
    if (const std::string country = DeviceIdPlugin::GetCountry(); !country.empty()) {
        out.Set("country", country);
    }
    out.Set("email", email);
    out.Set("last_daily_credits", last_daily_credits.ToString());
    out.Set("vip_points", vipPoints);
    // The presence of the key is what counts, not its value; without it the member is left out
    // rather than sent as 0.
    if (engine::Prefs::Current().HasKey(kGotFreeItem)) out.Set("free_item", 1);
    if (properties) properties->Encode(user);
    return user;
}

engine::Json Player::GetDeviceProperties() {
    engine::JsonObject device{
        {"mac", DeviceProperties::MacAddress()},    {"model", DeviceProperties::DeviceModel()},
        {"os", DeviceProperties::OSVersion()},      {"language", DeviceProperties::LanguageCode()},
        {"platform", DeviceProperties::Platform()}, {"idfa", DeviceProperties::Idfa()}};
    // The token is sent when there is one that is not empty; otherwise the member is missing from
    // the result.
    if (const auto token = DeviceProperties::notificationToken(); token && !token->empty()) {
        device.Set("notification_token", *token);
    }
    return engine::Json(std::move(device));
}

// Applies a server reply in a fixed order: the id, the support and link codes, the daily-credit
// time, then progress. A reply that is not an object changes nothing.
void Player::UpdateData(const engine::Json& user) {
    if (!user.IsObject()) return;
    // The id is taken once: as soon as a real one is set, ids in later replies are ignored.
    if (const engine::Json* serverId = user.Find("id"); serverId && IsUnsyncedId(id)) {
        // A value without text becomes an empty string, which the id check refuses.
        const std::string text(serverId->Text().value_or(""));
        if (IsAcceptableServerId(text)) {
            id = text;
            // Committed at once, before anything else of the reply is applied: a kill before
            // the reply's save must not leave the record unregistered, to register a second
            // account at the next start.
            engine::Prefs::Current().SetString("player_id", id);
            engine::Prefs::Current().Flush();
        } else {
            engine::log::Warning("Player: refused a server id that is not a plain id");
        }
    }
    if (const engine::Json* value = user.Find("support")) support = value->Text().value_or(support);
    if (const engine::Json* value = user.Find("link_code")) {
        linkCode = value->Text().value_or(linkCode);
    }
    // Filled just while no time is known. If the reply has none that can be read, the time is set
    // 86400 seconds back, which is one full day before now.
    if (last_daily_credits == DateTime::MinValue) {
        last_daily_credits = fields::Read(user, "last_daily_credits", fields::Time)
                                 .value_or(engine::Clock::Current().UtcNow().AddSeconds(-86400));
    }
    if (properties) properties->SetLastMoreGamesFromDiff(user);
    ProcessRemainingAttributes(user);
    // Needed even when TrustServerData has already saved, because it does not run for a reply that
    // is not ahead, and the codes and time set above would stay in memory only.
    Save();
}

// Decides which side's progress wins. With level 7 here, a server level of 6 keeps the local
// record and 8 takes the server's. At equal levels the server needs more experience: 150 against
// 120 is taken, 120 against 120 is not.
void Player::ProcessRemainingAttributes(const engine::Json& user) {
    if (user.Find("level") == nullptr) return;
    if (forceUpdate) {
        // The flag works once and is cleared before use. A reply without a level returns earlier
        // and leaves it set for the next one.
        forceUpdate = false;
        TrustServerData(user);
        return;
    }
    const auto serverLevel = fields::Read(user, "level", fields::Int32);
    // A level that cannot be read gives no ground for comparison, so the local record stays.
    if (!serverLevel || level > *serverLevel) return;
    if (level < *serverLevel) {
        TrustServerData(user);
        return;
    }
    // Missing or unreadable experience counts as zero, which cannot exceed the local value.
    const Decimal serverExperience =
        fields::Read(user, "experience_bind", fields::AnyDecimal).value_or(Decimal());
    if (_experience < serverExperience) TrustServerData(user);
}

// Takes over the server's record field by field. A field that is missing or unreadable leaves the
// player's own value, so a partial reply does not reset the rest.
void Player::TrustServerData(const engine::Json& user) {
    if (const auto value = fields::Read(user, "level", fields::Int32)) {
        level = AcceptedLevel(*value, "the server");
        Economy::setLevel(level);
    }
    if (const auto value = fields::Read(user, "credits", fields::AnyDecimal)) {
        // A refused negative balance does not reach TakeServerCredits, so an existing hold stays
        // in place too.
        if (!RefusedAsNegative("credits", *value)) TakeServerCredits(*value);
    }
    // The whole-number "experience" is read just when "experience_bind" is missing or unreadable.
    // A negative "experience_bind" is refused without falling back to it.
    if (const auto bind = fields::Read(user, "experience_bind", fields::AnyDecimal)) {
        if (!RefusedAsNegative("experience_bind", *bind)) _experience = *bind;
    } else if (const auto whole = fields::Read(user, "experience", fields::Int32)) {
        if (!RefusedAsNegative("experience", Decimal(*whole))) _experience = *whole;
    }
    if (const auto value = fields::Read(user, "total_purchase", fields::Float)) {
        // Lifetime totals do not go down: 40 here against 25 from the server stays 40. The play
        // count below follows the same rule.
        total_purchased = std::max(total_purchased, *value);
    }
    lifetimePlays =
        std::max(lifetimePlays, fields::Read(user, "lifetime_plays", fields::Int32).value_or(0));
    // Whatever its value, the member sets the key whose presence Encode checks.
    if (user.Find("free_item") != nullptr) engine::Prefs::Current().SetInt(kGotFreeItem, 1);
    // The server can set a counter of 2 or more, the range that marks a purchaser for the adverts.
    // A served 0 or 1 is ignored, so it cannot take that status away.
    if (const auto value = fields::Read(user, "no_ads", fields::Int32); value && *value >= 2) {
        no_ads = *value;
    }
    // A served 0 is ignored and does not clear a gift level already held.
    if (const auto value = fields::Read(user, "level_gift", fields::Int32); value && *value >= 1) {
        levelGift = *value;
    }
    if (const auto value = fields::Read(user, "vip_points", fields::Int32)) {
        if (!RefusedAsNegative("vip_points", Decimal(*value))) vipPoints = *value;
    }
    // The object does not exist until Initialize has filled the record, hence the check.
    if (properties) properties->Update(user);
    SaveState();
}

}  // namespace zentorra
