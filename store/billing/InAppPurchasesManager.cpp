/*
 * Takes buy requests, checks that billing is ready, remembers the model of the purchase and hands
 * the product id to a platform bridge, which reports back through notify or notifySubscription.
 * Those two pass the result to lists of callbacks keyed by the registrant's id. The base bridge
 * plays the whole path within one call: Purchase builds the purchase and Consume reports it as a
 * success. Buying is refused until the bridge has called Initialized(true), which the base bridge
 * does from queryInventory.
 */
#include "store/billing/InAppPurchasesManager.h"

#include <algorithm>

#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "store/billing/GooglePurchasesBridge.h"

namespace zentorra {
namespace {

struct ManagerState {
    std::unique_ptr<InAppPurchasesManager> manager;
};

}  // namespace

PurchasesBridge::PurchasesBridge(InAppPurchasesManager& owner) : manager(owner) {
    Log("PurchasesBridge");
}

void PurchasesBridge::init(const std::optional<std::string>& /*key*/) {}

void PurchasesBridge::queryInventory(const std::vector<std::string>& /*skus*/) {
    manager.Initialized(true);
}

// BuildPurchase and Consume are virtual, so a bridge that keeps this method still goes through its
// own versions of both. A nullopt from BuildPurchase ends the request here.
void PurchasesBridge::Purchase(const std::string& sku) {
    if (const auto purchase = BuildPurchase(sku)) Consume(*purchase);
}

void PurchasesBridge::Consume(const NativePurchase& purchase) {
    if (purchase.isSubscription) {
        manager.notifySubscription(true, purchase);
    } else {
        manager.notify(true, purchase);
    }
}

std::optional<NativePurchase> PurchasesBridge::BuildPurchase(const std::string& data) {
    return NativePurchase(data);
}

void PurchasesBridge::Log(const std::string& text) const {
    if (isLogging) engine::log::Info(text);
}

InAppPurchasesManager& InAppPurchasesManager::Instance() {
    ManagerState& state = engine::EngineState<ManagerState>();
    // The slot is filled after the constructor returns, so a bridge must use the manager reference
    // it is given and not call Instance() while it is being made.
    if (!state.manager) state.manager = std::make_unique<InAppPurchasesManager>();
    return *state.manager;
}

InAppPurchasesManager::InAppPurchasesManager(
    const std::function<std::unique_ptr<PurchasesBridge>(InAppPurchasesManager&)>& makeBridge) {
    // Done in the body, when the other members already have their default values, because the
    // bridge's constructor receives this manager and may call it. purchasesBridge itself is still
    // null then.
    purchasesBridge =
        makeBridge ? makeBridge(*this) : std::make_unique<GooglePurchasesBridge>(*this);
}

void InAppPurchasesManager::Init(const std::optional<std::string>& key) {
    // Passing the key on does not set initialized; the bridge does that when it is ready. Until
    // then a repeated Init reaches the bridge again.
    if (!initialized) purchasesBridge->init(key);
}

void InAppPurchasesManager::SetPurchaseables(const std::vector<std::string>& skus) {
    purchasesBridge->setPurchasePackages(skus);
}

void InAppPurchasesManager::QueryInventory(const std::vector<std::string>& skus) {
    purchasesBridge->queryInventory(skus);
}

void InAppPurchasesManager::Purchase(const std::string& sku) {
    PurchaseModel purchase;
    purchase.Id = sku;
    Purchase(std::move(purchase));
}

void InAppPurchasesManager::Purchase(PurchaseModel purchase) {
    if (!initialized) {
        // Only the error listeners hear of this; a model kept from an earlier request stays as it
        // was.
        notify(false, NativePurchase(NativePurchaseErrorCode::Not_Initialized, ""));
        return;
    }
    purchase.PurchasePoint = static_cast<std::int32_t>(currentPurchasePoint);
    engine::log::Info("InAppPurchasesManager.Purchase(). Params = " + purchase.ToString());
    // A local copy, because the next line moves the model away and a listener may already have
    // taken currentPurchase when the intent is tracked below.
    const std::string sku = purchase.Id;
    // Stored before the bridge is called: the base bridge delivers inside that call, and a
    // listener using TakeCurrentPurchase must find the model.
    currentPurchase = std::move(purchase);
    purchasesBridge->Purchase(sku);
    TrackerManager::Instance().track(Events::PURCHASE_INTENT, engine::JsonObject{{"sku", sku}});
}

std::optional<PurchaseModel> InAppPurchasesManager::TakeCurrentPurchase(const std::string& sku) {
    if (!currentPurchase || currentPurchase->Id != sku) return std::nullopt;
    std::optional<PurchaseModel> taken = std::move(currentPurchase);
    // A moved-from optional still holds a value, so without this reset a second call could hand
    // out an emptied model.
    currentPurchase.reset();
    return taken;
}

void InAppPurchasesManager::RestorePreviousPurchases() {
    purchasesBridge->RestorePreviousTransactions();
}

void InAppPurchasesManager::Add(std::vector<Listener>& list, ListenerId id, Callback callback) {
    const bool present = std::any_of(list.begin(), list.end(),
                                     [id](const Listener& listener) { return listener.id == id; });
    // The first registration of an id in a list wins: a later callback under the same id is
    // dropped, as is an empty one. To replace a callback, remove the id first.
    if (!present && callback) list.push_back({id, std::move(callback)});
}

void InAppPurchasesManager::Remove(std::vector<Listener>& list, ListenerId id) {
    std::erase_if(list, [id](const Listener& listener) { return listener.id == id; });
}

void InAppPurchasesManager::addPurchaseListener(ListenerId id, Callback success, Callback failure) {
    Add(successCallbacks, id, std::move(success));
    Add(errorCallbacks, id, std::move(failure));
}

void InAppPurchasesManager::addSubscriptionListener(ListenerId id, Callback success) {
    Add(subscriptionsSuccessCallbacks, id, std::move(success));
}

void InAppPurchasesManager::RemovePurchaseListeners(ListenerId id) {
    Remove(successCallbacks, id);
    Remove(errorCallbacks, id);
    Remove(subscriptionsSuccessCallbacks, id);
}

// Over a copy: a listener may register or remove listeners while it is told.
void InAppPurchasesManager::Call(const std::vector<Listener>& list,
                                 const NativePurchase& purchase) {
    // A callback removed during the round is still called in it, and one added is first called in
    // the next round.
    std::vector<Callback> callbacks;
    callbacks.reserve(list.size());
    for (const Listener& listener : list) callbacks.push_back(listener.callback);
    for (const Callback& callback : callbacks) callback(purchase);
}

void InAppPurchasesManager::notify(bool success, const NativePurchase& purchase) {
    Call(success ? successCallbacks : errorCallbacks, purchase);
}

void InAppPurchasesManager::notifySubscription(bool success, const NativePurchase& purchase) {
    // Failed subscriptions go to the same error list as failed purchases; there is no separate
    // one.
    Call(success ? subscriptionsSuccessCallbacks : errorCallbacks, purchase);
}

void InAppPurchasesManager::Logging(bool value) {
    logging = value;
    purchasesBridge->setLogging(value);
}

void InAppPurchasesManager::Log(const std::string& text) const {
    if (logging) engine::log::Info(text);
}

}  // namespace zentorra
