#pragma once
// The game server's own tally of currency events: it sums the amounts of the events it hears
// (by name), keeps spend-to-win ratios and plays-until-out-of-credits aggregates, keeps the sums
// in the data file "CurrencyTracker" across runs, and posts them to "/api/events" at most every
// few minutes.
//
// Nothing tallied is lost to a post: the tally sent is set aside while the post is in flight and
// amounts that arrive meanwhile start a new one; a post that fails puts what it carried back for
// the next post. The data file always holds both, so a crash during a post loses nothing either.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/tracking/Tracker.h"
#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace zentorra::net {
class JsonApiRequester;
}

namespace zentorra {

class Player;

// Whether the player counts as a purchaser for the advert rules: no record yet, any purchase,
// or the advert removal bought.
bool PlayerIsPurchaser(const Player* player);

class CurrencyTracker : public Tracker {
public:
    using Decimal = engine::Decimal;

    static constexpr const char* fileName = "CurrencyTracker";
    static constexpr int minutesToUpdate = 3;
    static constexpr const char* kEventsPath = "/api/events";

    // Loads the tally and the times it keeps. The requester is the app's queue (it outlives
    // the tracker); without one nothing is posted and the tally keeps growing in its file.
    explicit CurrencyTracker(net::JsonApiRequester* requester);

    // The economy the tally belongs to; a new one empties the tally held in memory.
    void initEconomyVersion(const std::string& economyVersion);

    void identify(const std::string&) override {}
    void trackEvent(const std::string&, engine::JsonObject&) override {}
    // value: an amount as text.
    void trackEvent(const std::string& eventName, const std::string& propertyName,
                    const std::string& propertyValue) override;
    void increment(const std::string&, const std::string&) override {}
    void peopleIncrement(const std::string&, const std::string&) override {}
    void peopleProperty(const std::string&, const std::string&) override {}
    void superProperty(const std::string&, const std::string&) override {}
    void trackCharge(const std::string&, engine::JsonObject&) override {}

    // Everything not yet acknowledged by the server: the tally in flight and the one after it.
    std::map<std::string, Decimal> Tally() const;
    const std::string& ECONOMY_VERSION() const { return economyVersion_; }
    bool Synching() const { return synching_; }
    std::int32_t Count() const { return count_; }
    const engine::DateTime& LastUpdate() const { return lastUpdate_; }

private:
    // One weighted aggregate: sums of weights and of whole or decimal amounts.
    struct Weighted {
        std::int64_t weight = 0;
        std::optional<std::int64_t> amount;
        std::optional<Decimal> f_amount;
    };
    // A tally being posted, kept until the server has it.
    struct InFlight {
        std::map<std::string, Decimal> tally;
        std::map<std::string, Weighted> weighted;
        std::int32_t count = 0;
    };

    void trackWeighted(const std::string& name, std::int64_t weight,
                       std::optional<std::int64_t> amount, std::optional<Decimal> f_amount);
    static void Merge(std::map<std::string, Weighted>& into, const std::string& name,
                      const Weighted& more);
    void add(const std::string& name, const Decimal& value);
    void sync();
    void onRequestResponse(bool delivered);
    void Save() const;
    engine::JsonObject Body() const;

    net::JsonApiRequester* requester_;
    std::int32_t count_ = 0;
    std::string lastEconomyVersion_;
    std::map<std::string, Decimal> tracking_;
    engine::DateTime lastUpdate_;
    bool synching_ = false;
    std::optional<InFlight> inFlight_;
    std::string economyVersion_ = "0.0";
    std::optional<Decimal> lastSpend_;
    std::int32_t playsSinceBonusCollect_ = -1;
    std::int32_t playsSincePurchase_ = -1;
    std::string lastPurchaseQuantity_;
    std::map<std::string, Weighted> weightedEvents_;
    // A reply that comes after the tracker is gone finds this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zentorra
