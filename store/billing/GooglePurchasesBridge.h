#pragma once
// The purchases manager's bridge to the billing plugin. Every delivered purchase is journaled,
// then consumed; it is granted (reported to the manager) only when the plugin has confirmed the
// consumption, and once per purchase token. At start-up the purchases the store still holds are
// consumed and granted one at a time, and journaled purchases the store no longer holds (their
// consumption went through but its answer never came) are granted then.
//
// Made only by the running engine's purchases manager, and lives as long as it.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/billing/GooglePurchase.h"
#include "store/billing/InAppPurchasesManager.h"
#include "store/billing/PluginObserverManager.h"
#include "store/billing/PurchaseJournal.h"

namespace zentorra {

class GooglePurchasesBridge : public PurchasesBridge, public PluginObserver {
public:
    explicit GooglePurchasesBridge(InAppPurchasesManager& manager);
    GooglePurchasesBridge(const GooglePurchasesBridge&) = delete;
    GooglePurchasesBridge& operator=(const GooglePurchasesBridge&) = delete;

    void init(const std::optional<std::string>& key) override;
    void queryInventory(const std::vector<std::string>& skus) override;
    void Purchase(const std::string& sku) override;
    void Consume(const NativePurchase& purchase) override;
    std::optional<NativePurchase> BuildPurchase(const std::string& data) override;
    void setPurchasePackages(const std::vector<std::string>& skus) override;

    static NativePurchase BuildPurchase(const QMR::Billing::GooglePurchase& purchase);
    // The failure text's billing response code: the first of "-1000" to "-1007" it contains.
    static NativePurchaseErrorCode ErrorCodeFromMessage(const std::string& message);

    ObserverType getType() const override { return ObserverType::PurchaseBridge; }
    std::string pluginName() const override { return "Google Play Store"; }
    std::string errorMessage() const override;
    bool isWorking() const override { return manager.Initialized(); }
    bool isInitialized() const override { return initialized; }

    std::size_t PendingPurchases() const { return pendingPurchases.size(); }

private:
    void OnBillingSupported();
    void OnBillingNotSupported(const std::string& error);
    void OnQueryHistorySucceeded(const std::vector<QMR::Billing::GooglePurchase>& purchases);
    void OnPurchaseSucceeded(const QMR::Billing::GooglePurchase& purchase);
    void OnPurchaseFailed(int code, const std::string& message);
    void OnConsumeSucceeded(const QMR::Billing::GooglePurchase& purchase);
    void OnConsumeFailed(const std::string& error);
    // Why the purchase cannot be taken (logged by the caller); nothing when it can.
    std::optional<std::string> Refusal(const QMR::Billing::GooglePurchase& purchase) const;
    void Grant(const NativePurchase& purchase);
    void ConsumeNextPendingPurchase();
    // `handler` called only while this bridge lives: the engine's billing events outlive it.
    template <class... Args, class Handler>
    std::function<void(Args...)> WhileAlive(Handler handler);

    bool initialized = false;
    std::optional<std::string> key;
    std::vector<std::string> currentSKUs;
    std::deque<QMR::Billing::GooglePurchase> pendingPurchases;
    // The restored purchase whose consumption is under way.
    std::optional<std::string> restoringToken;
    PurchaseJournal journal;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    // Last, so the registry forgets this bridge before any of it goes.
    PluginObserverManager::Registration observerRegistration;
};

}  // namespace zentorra
