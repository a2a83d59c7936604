#pragma once
// The app's side of the billing plugin: GoogleIAP calls the plugin's methods; GoogleIAPManager
// is the scene object the plugin calls back by method name with one string, which it reads and
// passes on as one event per kind of answer. A callback whose text cannot be read is refused
// with a log line.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "store/billing/GooglePurchase.h"

namespace zentorra::QMR::Billing {

class GoogleIAP {
public:
    static constexpr const char* kPluginClass = "com.zentorra.plugins.billing.BillingPlugin";

    static void init(const std::string& publicKey);
    static void purchaseProduct(const std::string& sku, const std::string& developerPayload);
    static void subscribe(const std::string& sku, const std::string& developerPayload);
    static void consumeProduct(const std::string& sku);
    static void queryInventory(const std::vector<std::string>& products,
                               const std::vector<std::string>& subscriptions);
    static void queryHistory();
};

class GoogleIAPManager : public MonoSingletonSelfGenerating<GoogleIAPManager> {
public:
    // The code the failure event carries for a failure text that is not JSON.
    static constexpr int kUnreadableFailure = std::numeric_limits<int>::min();

    template <class... A>
    using Event = std::vector<std::function<void(A...)>>;
    struct Events {
        Event<> billingSupportedEvent;
        Event<const std::string&> billingNotSupportedEvent;
        Event<const std::vector<GoogleSkuInfo>&> queryInventorySucceededEvent;
        Event<const std::string&> queryInventoryFailedEvent;
        Event<const std::vector<GooglePurchase>&> queryHistorySucceededEvent;
        Event<const GooglePurchase&> purchaseSucceededEvent;
        Event<int, const std::string&> purchaseFailedEvent;
        Event<const GooglePurchase&> consumePurchaseSucceededEvent;
        Event<const std::string&> consumePurchaseFailedEvent;
    };
    // The running engine's events; they outlive the receiver object.
    static Events& events();

    void BillingSupported(const std::string& ignored);
    void QueryInventorySucceeded(const std::string& json);
    void queryInventoryFailed(const std::string& error);
    void QueryHistorySucceeded(const std::string& json);
    void PurchaseSucceeded(const std::string& json);
    void PurchaseFailed(const std::string& json);
    void ConsumePurchaseSucceeded(const std::string& json);
    void ConsumePurchaseFailed(const std::string& error);

protected:
    void Awake() override;
};

}  // namespace zentorra::QMR::Billing
