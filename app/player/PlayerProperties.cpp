/*
 * Holds a player's coins, keys, power-ups, scrapbooks, eggs, profile and high scores, and moves
 * them between memory, the preference store and the JSON exchanged with the server. Construction
 * either sets a new player's starting values or reads the stored keys back. Writing and flushing
 * are separate steps, so a caller can group these keys with others before one flush. The server
 * form carries just part of the state, and a server update changes memory and then notifies
 * observers without saving. High scores take the same text form in the store and in the server
 * object, and one parser reads both.
 */
#include "app/player/PlayerProperties.h"

#include <algorithm>
#include <cmath>

#include "app/core/NotificationCenter.h"
#include "app/player/Economy.h"
#include "app/player/JsonFields.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {
namespace {

constexpr const char* kHighScoreKey = "player_high_score";
constexpr const char* kLastMoreGamesKey = "last_more_games";

}  // namespace

PlayerProperties::PlayerProperties(bool isPlayerNew) {
    if (isPlayerNew) {
        CreateNew();
    } else {
        LoadFromLocal();
    }
}

// Sets memory only; nothing reaches the store until a save. The first-time-ads flag and the last
// bonus time are not touched here and keep their initial values.
void PlayerProperties::CreateNew() {
    coins = Economy::initialCoins;
    keys = Economy::initialKeys;
    powerups.clear();
    scrapbooks_.clear();
    eggs_.clear();
    freeEgg_ = 0;
    profile_avatar_id = 0;
    profile_name_ = "Player";
    highScores.fill(Decimal());
    lifetimeTournaments_ = 0;
    offline_fb_id.clear();
}

// Missing keys fall back to zero, not to the starting amounts a new player gets. The keys and
// formats must match those in Write(), or a value is lost on restart.
void PlayerProperties::LoadFromLocal() {
    auto& prefs = engine::Prefs::Current();
    coins = prefs.GetInt("player_coins", 0);
    keys = prefs.GetInt("player_keys", 0);
    // Bought power-ups must survive a restart, so the counts written at save are read back.
    if (const auto stored = fields::StoredObject("player_powerups")) {
        for (const auto& [id, count] : *stored->AsObject()) {
            if (const auto value = fields::Int32(count)) powerups[id] = *value;
        }
    }
    if (const auto stored = fields::StoredObject("player_scrapbooks")) {
        for (const auto& [id, entry] : *stored->AsObject()) {
            Scrapbook book;
            if (const engine::Json* available = entry.Find("available")) {
                // An unreadable date becomes MinValue and an unreadable scrap is dropped, so one
                // bad field does not cost the whole book.
                book.available = fields::Time(*available).value_or(DateTime::MinValue);
            }
            if (const engine::Json* scraps = entry.Find("scraps"); scraps && scraps->IsArray()) {
                for (const engine::Json& scrap : *scraps->AsArray()) {
                    if (const auto piece = fields::Int32(scrap)) book.scraps.push_back(*piece);
                }
            }
            scrapbooks_[id] = std::move(book);
        }
    }
    if (const auto stored = fields::StoredObject("player_eggs")) {
        for (const auto& [id, hatch] : *stored->AsObject()) {
            // JSON object keys are text, so the id is wrapped as a JSON value to pass through the
            // same integer reader as other fields: "3" gives 3.
            const auto eggId = fields::Int32(engine::Json(id));
            const auto when = fields::Time(hatch);
            if (!eggId || !when) {
                engine::log::Warning("PlayerProperties: skipped an unreadable stored egg \"" + id +
                                     "\"");
                continue;
            }
            eggs_[*eggId] = *when;
        }
    }
    freeEgg_ = prefs.GetInt("player_free_egg", 0);
    profile_name_ = prefs.GetString("player_profile_name", "Player");
    profile_avatar_id = prefs.GetInt("player_profile_avatar_id", 0);
    lifetimeTournaments_ = prefs.GetInt("player_lifetime_tournaments", 0);
    offline_fb_id = prefs.GetString("player_offline_fb_id", "");
    // Stored as 1 or 0; with no key the default of 1 makes the flag true.
    firstTimeAds_ = prefs.GetInt("player_first_time_ads", 1) > 0;
    ParseHighScores(std::nullopt);
    if (prefs.HasKey(kLastMoreGamesKey)) {
        // The current value is the fallback, so text that does not parse leaves the time as it
        // was.
        last_more_games_bonus_ = DateTime::ParseOr(prefs.GetString(kLastMoreGamesKey, ""),
                                                   last_more_games_bonus_, kLastMoreGamesKey);
    }
}

std::string PlayerProperties::HighScoresText() const {
    engine::JsonArray scores;
    for (const Decimal& score : highScores) scores.push_back(engine::Json(score));
    return engine::Json(std::move(scores)).Write();
}

void PlayerProperties::Save() const {
    Write();
    engine::Prefs::Current().Flush();
}

// Puts every key in the store without flushing. Each collection is rebuilt whole from memory, so
// an entry removed in memory also disappears from the store.
void PlayerProperties::Write() const {
    auto& prefs = engine::Prefs::Current();
    prefs.SetInt("player_coins", coins);
    prefs.SetInt("player_keys", keys);
    engine::JsonObject powerupCounts;
    for (const auto& [id, count] : powerups) powerupCounts.Set(id, count);
    prefs.SetString("player_powerups", engine::Json(std::move(powerupCounts)).Write());
    engine::JsonObject books;
    for (const auto& [id, book] : scrapbooks_) {
        engine::JsonArray scraps(book.scraps.begin(), book.scraps.end());
        books.Set(id, engine::JsonObject{{"available", book.available.ToString()},
                                         {"scraps", std::move(scraps)}});
    }
    prefs.SetString("player_scrapbooks", engine::Json(std::move(books)).Write());
    engine::JsonObject eggs;
    for (const auto& [id, hatch] : eggs_) eggs.Set(std::to_string(id), hatch.ToString());
    prefs.SetString("player_eggs", engine::Json(std::move(eggs)).Write());
    prefs.SetInt("player_free_egg", freeEgg_);
    prefs.SetString("player_profile_name", profile_name_);
    prefs.SetInt("player_profile_avatar_id", profile_avatar_id);
    prefs.SetInt("player_lifetime_tournaments", lifetimeTournaments_);
    prefs.SetString(kHighScoreKey, HighScoresText());
    prefs.SetString("player_offline_fb_id", offline_fb_id);
    prefs.SetInt("player_first_time_ads", firstTimeAds_ ? 1 : 0);
    prefs.SetString(kLastMoreGamesKey, last_more_games_bonus_.ToString());
}

// Adds to the caller's user object and does nothing if the JSON is not an object. Scrapbooks, eggs
// and profile fields are not sent. Power-ups go as a nested object, but high scores go as text
// holding a JSON list.
void PlayerProperties::Encode(engine::Json& jsonPlayer) const {
    engine::JsonObject* user = jsonPlayer.AsObject();
    if (user == nullptr) return;
    user->Set("coins", coins);
    user->Set("keys", keys);
    engine::JsonObject powerupCounts;
    for (const auto& [id, count] : powerups) powerupCounts.Set(id, count);
    user->Set("powerups", std::move(powerupCounts));
    user->Set("last_more_games", last_more_games_bonus_.ToString());
    user->Set("high_scores", HighScoresText());
}

// With no argument the scores come from the store; otherwise from the given text. All slots are
// zeroed first, so a shorter list such as [50,20] fills the first two and leaves the rest at zero.
void PlayerProperties::ParseHighScores(const std::optional<std::string>& scores) {
    highScores.fill(Decimal());
    std::string text;
    if (scores) {
        text = *scores;
    } else if (engine::Prefs::Current().HasKey(kHighScoreKey)) {
        text = engine::Prefs::Current().GetString(kHighScoreKey, "[]");
    } else {
        return;
    }
    const auto list = engine::Json::Parse(text);
    if (!list || !list->IsArray()) {
        engine::log::Warning("PlayerProperties: the high scores are not a list; keeping zeros");
        return;
    }
    const engine::JsonArray& items = *list->AsArray();
    // Both bounds are needed: the list may be shorter or longer than the fixed array, and extra
    // entries are ignored.
    for (std::size_t i = 0; i < kHighScores && i < items.size(); ++i) {
        // Scores are decimals: a fraction or a score past 32 bits must still load.
        highScores[i] = fields::ExactDecimal(items[i]).value_or(Decimal());
    }
}

// An existing book under the same key is replaced by one with no scraps. The change stays in
// memory until a save.
void PlayerProperties::AddScrapbook(const std::string& key, DateTime availableWhen) {
    scrapbooks_[key] = Scrapbook{availableWhen, {}};
    const engine::Json entry(engine::JsonObject{{"available", availableWhen.ToString()},
                                                {"scraps", engine::JsonArray{}}});
    engine::log::Warning("Finished adding a scrapbook to the player " + entry.Write());
}

void PlayerProperties::AddEgg() {
    // One past the highest id, so gaps are not filled: with eggs 1 and 4 the next is 5.
    const std::int32_t id = eggs_.empty() ? 1 : eggs_.rbegin()->first + 1;
    // Truncated to whole seconds. A random value of 0.5 gives 89000, so the egg hatches 175400
    // seconds from now, the fixed day included.
    const double spread = std::trunc(static_cast<double>(engine::Random::value()) * 89000.0 * 2.0);
    const DateTime hatch = engine::Clock::Current().UtcNow().AddSeconds(86400.0 + spread);
    eggs_[id] = hatch;
    // The notification is set for ten seconds before the hatch time.
    LocalNotificationsPlugin::PostNotification(NotificationType::EGG_HATCH, hatch.AddSeconds(-10));
}

// Uses the Unix epoch rather than MinValue, because MinValue means "not set" to
// SetLastMoreGamesFromDiff() and would let the next server update overwrite the reset. The key is
// written here but not flushed.
void PlayerProperties::ResetLastMoreGames() {
    last_more_games_bonus_ = DateTime::UnixEpoch;
    engine::Prefs::Current().SetString(kLastMoreGamesKey, last_more_games_bonus_.ToString());
}

// An unchanged name returns early, avoiding a write of every key and a flush.
void PlayerProperties::profile_name(const std::string& name) {
    if (name == profile_name_) return;
    profile_name_ = name;
    Save();
}

void PlayerProperties::SetLastMoreGamesFromDiff(const engine::Json& diff) {
    // The server's time is taken only while none is set locally. Without a readable one, the time
    // becomes one day before now.
    if (last_more_games_bonus_ != DateTime::MinValue) return;
    const auto fromServer = fields::Read(diff, "last_more_games", fields::Time);
    last_more_games_bonus_ =
        fromServer.value_or(engine::Clock::Current().UtcNow().AddSeconds(-86400));
}

// A key or coin count that cannot be read leaves the current one in place, while a value of -3 is
// stored as 0.
void PlayerProperties::Update(const engine::Json& diff) {
    // A holding is never below zero, whatever the server sends.
    if (const auto value = fields::Read(diff, "keys", fields::Int32)) keys = std::max(*value, 0);
    if (const auto value = fields::Read(diff, "coins", fields::Int32)) coins = std::max(*value, 0);
    SetLastMoreGamesFromDiff(diff);
    if (const engine::Json* scores = diff.Find("high_scores")) {
        if (scores->IsArray()) {
            // An array is turned back into text so that both accepted forms go through the same
            // parser. The server's scores replace the local ones; they are not merged.
            ParseHighScores(scores->Write());
        } else if (const auto text = scores->AsString()) {
            ParseHighScores(std::string(*text));
        } else {
            fields::WarnUnreadable("high_scores");
        }
    }
    // The centre logs an observer's failure itself and goes on with the others.
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        // Posted last, so observers see the updated values in memory.
        center->PostNotification(nullptr, notification::OnServerDataReceived);
    }
}

}  // namespace zentorra
