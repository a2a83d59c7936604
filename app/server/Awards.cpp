/*
 * Keeps two lists in the preference store, the awards still to be cashed and the server ids of
 * those already cashed, and turns one award into goods for the player. Server awards enter through
 * TakeIn, which reloads both lists and checks each id against them; Remove carries an award's
 * server id over to the second list. Remove and GrantAward change memory only, so the caller has
 * to write the list and save the player for a cashed award to stay cashed.
 */
#include "app/server/Awards.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/player/JsonFields.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"

namespace zentorra {
namespace {

// One award never hatches more eggs than this: a huge amount must not stall the frame.
constexpr std::int32_t kMostEggsPerAward = 1000;

// Matches the word anywhere in the kind, so "bonus_chances" counts as well as "chances".
bool IsChances(std::string_view kind) {
    return kind.find("chances") != std::string_view::npos;
}

// A missing key and a value without text both give an empty string. Load relies on this for
// "server_id", which Write leaves out when it is empty.
std::string TextOf(const engine::Json& object, std::string_view key) {
    const engine::Json* value = object.Find(key);
    return value != nullptr ? std::string(value->Text().value_or("")) : std::string();
}

std::optional<engine::Json> StoredList(const char* key) {
    auto& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(key)) return std::nullopt;
    auto stored = engine::Json::Parse(prefs.GetString(key, "[]"));
    if (!stored || !stored->IsArray()) {
        engine::log::Warning(std::string("The stored ") + key + " is not a list; reading none");
        return std::nullopt;
    }
    return stored;
}

// Gives a count that is never negative, which the overflow test for keys in GrantAward depends on.
// An amount that ToInt32 cannot give counts as the largest 32-bit number.
std::int32_t WholeUnits(const engine::Decimal& amount) {
    if (amount.IsNegative()) return 0;
    return amount.ToInt32().value_or(std::numeric_limits<std::int32_t>::max());
}

}  // namespace

// Replaces what is in memory, so changes that were not written are lost. The two lists are read
// separately: a damaged one does not empty the other.
void AwardList::Load() {
    awards_.clear();
    cashed_.clear();
    if (const auto stored = StoredList(kAvailableKey)) {
        for (const engine::Json& entry : *stored->AsArray()) {
            const std::string kind = TextOf(entry, "kind");
            const engine::Json* amount = entry.Find("amount");
            const auto value = amount != nullptr ? fields::ExactDecimal(*amount) : std::nullopt;
            // An entry skipped here also disappears from the store at the next Write, which puts
            // out only what awards_ holds.
            if (!entry.IsObject() || IsChances(kind) || !value) continue;
            awards_.push_back({TextOf(entry, "id"), kind, *value, TextOf(entry, "server_id")});
        }
    }
    if (const auto stored = StoredList(kCashedKey)) {
        for (const engine::Json& entry : *stored->AsArray()) {
            if (const auto text = entry.AsString()) cashed_.emplace_back(*text);
        }
    }
}

void AwardList::Write() const {
    engine::JsonArray available;
    for (const Award& award : awards_) {
        // The amount is stored as text rather than as a JSON number, and Load turns it back with
        // ExactDecimal.
        engine::JsonObject entry{
            {"id", award.id}, {"amount", award.amount.ToString()}, {"kind", award.kind}};
        if (!award.serverId.empty()) entry.Set("server_id", award.serverId);
        available.emplace_back(std::move(entry));
    }
    engine::JsonArray cashed(cashed_.begin(), cashed_.end());
    auto& prefs = engine::Prefs::Current();
    prefs.SetString(kAvailableKey, engine::Json(std::move(available)).Write());
    prefs.SetString(kCashedKey, engine::Json(std::move(cashed)).Write());
}

void AwardList::Save() const {
    Write();
    engine::Prefs::Current().Flush();
}

void AwardList::Add(Award award) {
    awards_.push_back(std::move(award));
    Save();
}

void AwardList::Add(std::vector<Award> awards) {
    for (Award& award : awards) awards_.push_back(std::move(award));
    Save();
}

bool AwardList::Known(const std::string& serverId) const {
    // Awards without a server id are never duplicates; compared by their empty ids, the second one
    // would be taken for the first.
    if (serverId.empty()) return false;
    const bool held = std::any_of(awards_.begin(), awards_.end(),
                                  [&](const Award& award) { return award.serverId == serverId; });
    return held || std::find(cashed_.begin(), cashed_.end(), serverId) != cashed_.end();
}

void AwardList::TakeIn(const engine::Json& serverAwards) {
    // Reloading comes first so that the ids are compared with the stored lists. It happens even
    // when the reply turns out not to be a list.
    Load();
    const engine::JsonArray* entries = serverAwards.AsArray();
    if (entries == nullptr) {
        engine::log::Warning("ServerHandler: the reply's awards are not a list; none taken in");
        return;
    }
    for (const engine::Json& entry : *entries) {
        if (!entry.IsObject()) continue;
        const std::string kind = TextOf(entry, "kind");
        if (IsChances(kind)) continue;
        const std::string serverId = TextOf(entry, "id");
        // awards_ grows as the loop runs, so an id that appears twice in one reply is caught the
        // second time as well.
        if (Known(serverId)) {
            engine::log::Info("ServerHandler: award " + serverId + " was taken in before");
            continue;
        }
        const engine::Json* amount = entry.Find("amount");
        const auto value = amount != nullptr ? fields::AnyDecimal(*amount) : std::nullopt;
        if (!value || value->IsNegative()) {
            engine::log::Warning("ServerHandler: skipped an award of kind \"" + kind +
                                 "\" whose amount is not a number of zero or more");
            continue;
        }
        awards_.push_back({NewLocalId(), kind, *value, serverId});
    }
    Save();
}

std::optional<Award> AwardList::Remove(const std::string& id) {
    const auto found =
        std::find_if(awards_.begin(), awards_.end(), [&](const Award& a) { return a.id == id; });
    if (found == awards_.end()) return std::nullopt;
    // The award is moved out before the erase, which invalidates the iterator.
    Award award = std::move(*found);
    awards_.erase(found);
    if (!award.serverId.empty()) {
        // Awards without a server id leave no trace here. With 500 ids held, a 501st pushes out
        // the oldest.
        cashed_.push_back(award.serverId);
        while (cashed_.size() > kCashedKept) cashed_.pop_front();
    }
    return award;
}

// Awards taken in together can share the date and the millisecond, so the random number is what
// tells them apart. Nothing checks the result against the ids already in the list.
std::string AwardList::NewLocalId() {
    const engine::DateTime now = engine::Clock::Current().LocalNow();
    return fmt::format("{}-{:02}-{:02}_{}-{}", now.Year(), now.Month(), now.Day(),
                       now.Millisecond(), RandomSet::singleInRange(0, 999999998));
}

bool GrantAward(Player& player, const Award& award) {
    // Credits are handled before WholeUnits, so they keep the full decimal amount, with its
    // fraction and beyond the 32-bit range.
    if (award.kind == "credits" || award.kind.empty()) {
        player.AddCredits(award.amount, "purchase");
        return true;
    }
    const std::int32_t units = WholeUnits(award.amount);
    if (award.kind == "keys") {
        std::int32_t& keys = player.Properties().keys;
        // Testing against the maximum less units avoids a signed overflow in the sum. With
        // 2147483640 keys and 10 units, the limit is 2147483637, so the count stops at 2147483647.
        keys = keys > std::numeric_limits<std::int32_t>::max() - units
                   ? std::numeric_limits<std::int32_t>::max()
                   : keys + units;
        return true;
    }
    if (award.kind == "eggs") {
        if (units > kMostEggsPerAward) {
            engine::log::Warning(fmt::format("ServerHandler: an award of {} eggs gives {}", units,
                                             kMostEggsPerAward));
        }
        // An award of 2500 eggs adds 1000 and still returns true: the other 1500 are not kept for
        // later.
        for (std::int32_t egg = 0; egg < std::min(units, kMostEggsPerAward); ++egg) {
            player.Properties().AddEgg();
        }
        return true;
    }
    engine::log::Warning("ServerHandler: an award of kind \"" + award.kind +
                         "\" grants nothing on this device");
    return false;
}

}  // namespace zentorra
