#pragma once
// Reports every completed purchase to tracking: the purchase and transaction events, the
// revenue charge and properties, and the per-location and per-kind purchase events; and, once
// the store has consumed a purchase, its revenue to analytics. A scene object kept across scenes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"

namespace zentorra {

class TrackingHandler : public engine::Behaviour {
public:
    // What the report needs from the store, the lobby, the blackjack table and the clubs. Each
    // answers its default until the subsystem that knows sets it.
    struct Sources {
        // The name of the last machine played; "" when none was entered.
        std::function<std::string()> lastLevelName = [] { return std::string(); };
        // The purchase point recorded when the purchase started.
        std::function<std::int32_t()> currentPurchasePoint = [] { return 0; };
        std::function<bool()> blackjackIsPlaying = [] { return false; };
        // Contributes the package's club points.
        std::function<void(const PurchaseModel&)> contributeClubPoints = [](const auto&) {};
        // The package's sale price in dollars by product id; nothing when unknown.
        std::function<std::optional<double>(const std::string&)> priceByPackageId =
            [](const std::string&) { return std::optional<double>(); };
    };

    // The handler; made on a new scene object "TrackingHandler" when there is none.
    static TrackingHandler* Instance();
    static bool initialized();

    Sources sources;

    // After the goods were granted and the purchase registered in the player record. Nothing on
    // the maker's registered devices.
    void ProcessPurchase(const PurchaseModel& currentPurchase, const NativePurchase& purchaseInfo);
    // The revenue of a purchase the store has consumed, to analytics.
    void DoTrackValidatedPurchase(const NativePurchase& purchase);

    // The store's record as the tracking calls carry it.
    static engine::Json PurchaseInfo(const NativePurchase& purchase);

protected:
    void Awake() override;
    // The product's extra purchase events: by location and by kind.
    virtual void TrackSpecificGameLogic(const PurchaseModel& currentPurchase);

private:
    void DoTrackPurchase();
    engine::Json PreviousBalance() const;

    PurchaseModel currentPurchase_;
    NativePurchase currentNativePurchase_;
};

}  // namespace zentorra
