#pragma once
// The app's one entry to in-app purchases: buy buttons hand it a product id; it keeps the
// purchase under way, passes the id to its platform bridge and tells the registered listeners
// of every delivered or failed purchase. Granting is the purchase handler's job.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"

namespace zentorra {

class InAppPurchasesManager;

enum class PurchasePoints {
    Store_Lobby_Button = 1,
    More_Lobby_Button = 2,
    Sale_Lobby = 3,
    Bonus_Wheel = 4,
    Second_Jackpot = 5,
    More_Spins = 6,
    Store_Game_Button = 7,
    Sale_Game = 8,
};

// The base of the platform bridges: a simulated store that grants every purchase at once.
class PurchasesBridge {
public:
    explicit PurchasesBridge(InAppPurchasesManager& manager);
    virtual ~PurchasesBridge() = default;
    PurchasesBridge(const PurchasesBridge&) = delete;
    PurchasesBridge& operator=(const PurchasesBridge&) = delete;

    virtual void init(const std::optional<std::string>& key);
    virtual void queryInventory(const std::vector<std::string>& skus);
    virtual void Purchase(const std::string& sku);
    virtual void RestorePreviousTransactions() {}
    virtual void Consume(const NativePurchase& purchase);
    // A purchase of the product named by the data.
    virtual std::optional<NativePurchase> BuildPurchase(const std::string& data);
    virtual void setLogging(bool enabled) { isLogging = enabled; }
    virtual void setPurchasePackages(const std::vector<std::string>& /*skus*/) {}

protected:
    void Log(const std::string& text) const;

    InAppPurchasesManager& manager;
    bool isLogging = false;
};

class InAppPurchasesManager {
public:
    using Callback = std::function<void(const NativePurchase&)>;
    // Who registered a callback, so that it is kept once and can be removed.
    using ListenerId = const void*;

    // The running engine's manager, made on first use with the billing bridge.
    static InAppPurchasesManager& Instance();

    // With a bridge of the caller's choosing (tests); the manager's own bridge otherwise.
    explicit InAppPurchasesManager(
        const std::function<std::unique_ptr<PurchasesBridge>(InAppPurchasesManager&)>& makeBridge =
            {});

    void Init(const std::optional<std::string>& key);
    void SetPurchaseables(const std::vector<std::string>& skus);
    void QueryInventory(const std::vector<std::string>& skus);
    void Purchase(const std::string& sku);
    void Purchase(PurchaseModel purchase);
    void RestorePreviousPurchases();

    void addPurchaseListener(ListenerId id, Callback success, Callback failure);
    void addSubscriptionListener(ListenerId id, Callback success);
    void RemovePurchaseListeners(ListenerId id);
    void notify(bool success, const NativePurchase& purchase);
    void notifySubscription(bool success, const NativePurchase& purchase);

    bool Initialized() const { return initialized; }
    // Only false to true: once initialised it stays so.
    void Initialized(bool value) { initialized = initialized || value; }
    bool Logging() const { return logging; }
    void Logging(bool value);
    PurchasePoints CurrentPurchasePoint() const { return currentPurchasePoint; }
    void CurrentPurchasePoint(PurchasePoints point) { currentPurchasePoint = point; }
    // The model of the last buy call, until a purchase of its product is delivered or fails.
    const std::optional<PurchaseModel>& CurrentPurchase() const { return currentPurchase; }
    // The model of the last buy call when it was for this product; it serves one delivery only.
    std::optional<PurchaseModel> TakeCurrentPurchase(const std::string& sku);
    void ClearCurrentPurchase() { currentPurchase.reset(); }

    // Whether a delivered product can be granted; the bridge does not consume what cannot.
    std::function<bool(const std::string& sku)> canGrant = [](const std::string&) { return true; };

    PurchasesBridge& Bridge() { return *purchasesBridge; }
    void Log(const std::string& text) const;

private:
    struct Listener {
        ListenerId id;
        Callback callback;
    };
    static void Add(std::vector<Listener>& list, ListenerId id, Callback callback);
    static void Remove(std::vector<Listener>& list, ListenerId id);
    static void Call(const std::vector<Listener>& list, const NativePurchase& purchase);

    std::unique_ptr<PurchasesBridge> purchasesBridge;
    bool initialized = false;
    bool logging = false;
    std::vector<Listener> successCallbacks;
    std::vector<Listener> subscriptionsSuccessCallbacks;
    std::vector<Listener> errorCallbacks;
    PurchasePoints currentPurchasePoint = PurchasePoints::Store_Lobby_Button;
    std::optional<PurchaseModel> currentPurchase;
};

}  // namespace zentorra
