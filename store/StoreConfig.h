#pragma once
// The store's configuration: the currencies on sale and the product ids registered with the
// billing service.

#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"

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

    // The running engine's configuration.
    static StoreConfig& Current();

private:
    mutable std::vector<std::string> combined_;
};

}  // namespace zentorra
