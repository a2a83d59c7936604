#pragma once
// The store's configuration: the currencies on sale, the product ids registered with the
// billing service and the currency theme the screens show.

#include <memory>
#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "ui/theme/GameCurrencyTheme.h"

namespace zentorra {

class StoreConfig {
public:
    std::vector<Consumable> availablePurchases = {Consumable::credits};
    // The store's products: the catalogue's ids and the bonus doubler.
    std::vector<std::string> purchasePackages;
    std::vector<std::string> couponIds;
    std::vector<std::string> salesIds;
    std::string subscription = "slots_velliro_subscription1";

    StoreConfig();
    // The products registered with billing: packages, coupons, sales, then the subscription;
    // made on first request and kept.
    const std::vector<std::string>& PurchasePackages() const;
    const std::vector<std::string>& GetCouponIds() const { return couponIds; }
    const std::vector<std::string>& GetSalesIds() const { return salesIds; }

    // The product's currency theme: the class defaults (Coins) until an asset names another.
    std::shared_ptr<const GameCurrencyTheme> CurrencyTheme() const;

    // The running engine's configuration.
    static StoreConfig& Current();
    // Hands the currency theme to the UI framework.
    static void Install();

private:
    mutable std::vector<std::string> combined_;
};

}  // namespace zentorra
