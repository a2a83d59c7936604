/*
 * Sums currency events by name, derives ratios and play counts from their order, and posts the
 * result in batches. An event passes through trackEvent() to add(), which saves the file and then
 * asks sync() whether a post is due. sync() moves the sums, the aggregates and the event count
 * into inFlight_, and onRequestResponse() either drops them or merges them back. Only one post
 * runs at a time, guarded by synching_. Save() writes the sums through Tally(), so inFlight_ must
 * be set and cleared in step with the live maps.
 */
#include "app/tracking/CurrencyTracker.h"

#include <chrono>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "app/storage/DataStoring.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"

namespace zentorra {
namespace {

// Names under which the preferences keep the two values between runs. With a new name for the
// version, the stored one would no longer be found, and initEconomyVersion() would take the
// current economy for a new one and empty the tally.
constexpr const char* kLastUpdate = "CurrencyTrackerLastUpdate";
constexpr const char* kLastEconomyVersion = "CurrencyTrackerLastEconomyVersion";

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Changes the first match only and returns the text as it was when there is none. That lets the
// calls for "Spin Win" and "Hand Win" be nested: the one that doesn't apply does nothing.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// When the sum doesn't fit a Decimal, the old total stays and the new value is dropped, so one
// huge amount can't wipe out a total.
void AddTo(std::map<std::string, engine::Decimal>& tally, const std::string& name,
           const engine::Decimal& value) {
    const auto old = tally.find(name);
    if (old == tally.end()) {
        tally.emplace(name, value);
        return;
    }
    if (const auto sum = engine::Decimal::TryAdd(old->second, value)) {
        old->second = *sum;
    } else {
        engine::log::Warning("CurrencyTracker: the sum of " + name + " is out of range; kept");
    }
}

std::map<std::string, engine::Decimal> LoadTally() {
    std::map<std::string, engine::Decimal> tally;
    const auto stored = storage::DataStoring::LoadData(CurrencyTracker::fileName);
    if (!stored) return tally;
    for (const auto& [name, value] : *stored->AsObject()) {
        // A file written by hand or by another version may hold any number style.
        const auto text = value.Text();
        const auto amount = text ? engine::Decimal::ParseAny(*text) : std::nullopt;
        if (amount) {
            tally.emplace(name, *amount);
        } else {
            engine::log::Warning("CurrencyTracker: the saved amount of " + name +
                                 " is not a number; dropped");
        }
    }
    return tally;
}

}  // namespace

bool PlayerIsPurchaser(const Player* player) {
    return player == nullptr || player->TotalPurchase() > 0 || player->no_ads > 1;
}

// The sums come back from the file but count_ starts at 0, so they are posted only after a new
// event has been added. On a first run the current time is stored as the last update, which makes
// the first post wait the full interval too.
CurrencyTracker::CurrencyTracker(net::JsonApiRequester* requester)
    : requester_(requester), tracking_(LoadTally()) {
    engine::Prefs& prefs = engine::Prefs::Current();
    lastEconomyVersion_ = prefs.GetString(kLastEconomyVersion, "");
    const std::string lastUpdate = prefs.GetString(kLastUpdate, "");
    if (lastUpdate.empty()) {
        lastUpdate_ = engine::Clock::Current().UtcNow();
        prefs.SetString(kLastUpdate, lastUpdate_.ToString());
    } else {
        lastUpdate_ =
            engine::DateTime::ParseOr(lastUpdate, engine::Clock::Current().UtcNow(), kLastUpdate);
    }
}

void CurrencyTracker::initEconomyVersion(const std::string& economyVersion) {
    // Set before the early return, because Body() sends this field even when the economy is the
    // same as in the last run.
    economyVersion_ = economyVersion;
    if (economyVersion == lastEconomyVersion_) return;
    tracking_.clear();
    engine::Prefs::Current().SetString(kLastEconomyVersion, economyVersion);
    lastEconomyVersion_ = economyVersion;
}

void CurrencyTracker::trackEvent(const std::string& eventName, const std::string& /*propertyName*/,
                                 const std::string& propertyValue) {
    engine::log::Info("CurrencyTracker: Tracking " + eventName + " : " + propertyValue);
    // The text must parse for anything to happen: an event without an amount changes neither the
    // sums nor the play counters.
    const auto value = Decimal::ParseAny(propertyValue);
    if (!value) {
        engine::log::Warning("CurrencyTracker: " + eventName +
                             " carries no amount: " + propertyValue);
        return;
    }
    // Needed as a test of its own because a name such as "Free Spin Win" also contains "Spin Win".
    // Bonus plays cost no bet, so they must not count as plays or be set against the last paid
    // spend.
    const bool bonusPlay = Contains(eventName, "Free Spin") || Contains(eventName, "Bonus Spin");
    const bool spend = Contains(eventName, "Spin Spend") || Contains(eventName, "Hand Spend");
    const bool win = Contains(eventName, "Spin Win") || Contains(eventName, "Hand Win");
    if (spend && !bonusPlay) {
        lastSpend_ = *value;
        // -1 means that no count is running; it starts at 0 with a bonus collect or a purchase,
        // and only then do paid plays raise it.
        if (playsSinceBonusCollect_ != -1) ++playsSinceBonusCollect_;
        // The spend is kept after a win, so several wins after one spend are each divided by it. A
        // spend of 50 followed by a win of 20 gives a ratio of 0.4 with weight 1.
        if (playsSincePurchase_ != -1) ++playsSincePurchase_;
    } else if (win && lastSpend_ && !bonusPlay) {
        // A spend of 0 has no ratio: no bet of the game is 0, so such a pair is skipped.
        if (const auto ratio = Decimal::TryDivide(*value, *lastSpend_)) {
            const std::string name = Replaced(Replaced(eventName, "Spin Win", "Weighted Spin RTP"),
                                              "Hand Win", "Weighted Hand RTP");
            trackWeighted(name, 1, std::nullopt, *ratio);
        }
    }
    if (eventName == "Periodic Credits") {
        playsSinceBonusCollect_ = 0;
        // Only the whole part is summed: 150.75 adds 150.
        trackWeighted("Average Bonus Collect", 1, value->Truncate().ToInt64(), std::nullopt);
    }
    if (eventName == "Purchase Credits") {
        // Kept as the text received, because it becomes part of the aggregate's name: a purchase
        // of "5000" is reported as "Plays From Purchase 5000 to OOC".
        lastPurchaseQuantity_ = propertyValue;
        playsSincePurchase_ = 0;
    }
    if (eventName == "Out of Credits") {
        if (playsSinceBonusCollect_ != -1) {
            trackWeighted("Plays From Bonus to OOC", 1, playsSinceBonusCollect_, std::nullopt);
            // Stops the count, so a second "Out of Credits" without a new collect in between
            // reports nothing.
            playsSinceBonusCollect_ = -1;
        }
        if (playsSincePurchase_ != -1 && !lastPurchaseQuantity_.empty()) {
            trackWeighted("Plays From Purchase " + lastPurchaseQuantity_ + " to OOC", 1,
                          playsSincePurchase_, std::nullopt);
            playsSincePurchase_ = -1;
            lastPurchaseQuantity_.clear();
        }
    }
    // Special events end up here as well: their amounts are summed under their own names besides
    // feeding the aggregates.
    add(eventName, *value);
}

void CurrencyTracker::trackWeighted(const std::string& name, std::int64_t weight,
                                    std::optional<std::int64_t> amount,
                                    std::optional<Decimal> f_amount) {
    if (amount) {
        engine::log::Info("CurrencyTracker: Tracking Weighted " + name + " : " +
                          std::to_string(*amount) + " amount, " + std::to_string(weight) +
                          " weight");
    } else if (f_amount) {
        engine::log::Info("CurrencyTracker: Tracking Weighted " + name + " : " +
                          f_amount->ToString() + " f_amount, " + std::to_string(weight) +
                          " weight");
    }
    Merge(weightedEvents_, name, Weighted{weight, amount, f_amount});
}

// Adds one aggregate to another, for a single new sample as well as for a whole batch that comes
// back. Weight 1 with amount 12 and then weight 1 with amount 8 give weight 2 and amount 20, from
// which the mean of 10 follows. An amount kind that was never given stays unset, and Body() leaves
// it out.
void CurrencyTracker::Merge(std::map<std::string, Weighted>& into, const std::string& name,
                            const Weighted& more) {
    Weighted& aggregate = into[name];
    aggregate.weight += more.weight;
    if (more.amount) aggregate.amount = aggregate.amount.value_or(0) + *more.amount;
    if (more.f_amount) {
        const Decimal old = aggregate.f_amount.value_or(Decimal());
        aggregate.f_amount = Decimal::TryAdd(old, *more.f_amount).value_or(old);
    }
}

void CurrencyTracker::add(const std::string& name, const Decimal& value) {
    AddTo(tracking_, name, value);
    // Saved before sync(), so the file already holds the new amount when a post starts.
    Save();
    ++count_;
    sync();
}

std::map<std::string, engine::Decimal> CurrencyTracker::Tally() const {
    std::map<std::string, Decimal> all = tracking_;
    if (inFlight_) {
        for (const auto& [name, value] : inFlight_->tally) AddTo(all, name, value);
    }
    return all;
}

void CurrencyTracker::Save() const {
    engine::JsonObject file;
    for (const auto& [name, value] : Tally()) file.Set(name, value);
    // The tally may come before anything else made the data folder.
    if (!storage::DataStoring::MainDirectoryExists()) storage::DataStoring::CreateBaseDirectory();
    storage::DataStoring::SaveData(engine::Json(std::move(file)), fileName);
}

// Reads inFlight_ without a check, so it may be called only after sync() has filled it.
engine::JsonObject CurrencyTracker::Body() const {
    const Player* player = App::Player();
    engine::JsonObject data;
    for (const auto& [name, value] : inFlight_->tally) data.Set(name, value);
    engine::JsonObject body{{"user_public_id", player != nullptr ? player->id : std::string()},
                            {"data", std::move(data)},
                            {"bucket", player != nullptr ? player->playerBucket : std::string()}};
    // "0.0" is the value before initEconomyVersion() is called; no economy is sent for it.
    if (economyVersion_ != "0.0") body.Set("economy", economyVersion_);
    body.Set("purchaser", PlayerIsPurchaser(player));
    if (!inFlight_->weighted.empty()) {
        engine::JsonObject weighted;
        for (const auto& [name, aggregate] : inFlight_->weighted) {
            engine::JsonObject entry{{"weight", aggregate.weight}};
            if (aggregate.amount) entry.Set("amount", *aggregate.amount);
            if (aggregate.f_amount) entry.Set("f_amount", *aggregate.f_amount);
            weighted.Set(name, std::move(entry));
        }
        body.Set("weighted_data", std::move(weighted));
    }
    return body;
}

void CurrencyTracker::sync() {
    if (synching_ || count_ == 0 || requester_ == nullptr || !requester_->Reachable()) return;
    const auto now = engine::Clock::Current().UtcNow();
    // The interval must be exceeded: at exactly 3 minutes the post still waits for a later event.
    if (now - lastUpdate_ <= std::chrono::minutes(minutesToUpdate)) return;
    synching_ = true;
    // The exchange leaves the live maps empty and the count at 0, so events that arrive during the
    // post start a fresh batch. It has to come before Body(), which reads the batch from here.
    inFlight_ = InFlight{std::exchange(tracking_, {}), std::exchange(weightedEvents_, {}),
                         std::exchange(count_, 0)};
    requester_->DoPost(kEventsPath, engine::Json(Body()),
                       [this, alive = std::weak_ptr<bool>(alive_)](
                           const std::string&, const std::optional<engine::JsonObject>& reply) {
                           if (!alive.expired()) onRequestResponse(reply.has_value());
                       });
}

void CurrencyTracker::onRequestResponse(bool delivered) {
    synching_ = false;
    // The time moves on after a failure too, so an unreachable server is tried again only after
    // another full interval.
    lastUpdate_ = engine::Clock::Current().UtcNow();
    engine::Prefs::Current().SetString(kLastUpdate, lastUpdate_.ToString());
    if (!delivered && inFlight_) {
        engine::log::Warning(
            "CurrencyTracker: the tally did not reach the server; kept for the "
            "next post");
        // Adds to what has come in since: 100 in flight and 30 new under one name become 130.
        for (const auto& [name, value] : inFlight_->tally) AddTo(tracking_, name, value);
        for (const auto& [name, aggregate] : inFlight_->weighted) {
            Merge(weightedEvents_, name, aggregate);
        }
        // Without the returned count, sync() could see 0 and hold back the restored sums until
        // another event came.
        count_ += inFlight_->count;
    }
    // Must come before Save(), which also writes the batch in flight: restored sums would be
    // stored twice, and delivered ones would stay in the file.
    inFlight_.reset();
    Save();
}

}  // namespace zentorra
