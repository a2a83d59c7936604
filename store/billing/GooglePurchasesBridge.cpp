/*
 * Turns billing events into granted goods, using a journal of what was paid for and what was
 * granted. A new purchase is checked, journaled and consumed, and its goods are granted when the
 * consume answer arrives. At start, init leads to the billing-supported event, which asks for the
 * purchase history; purchases found there are queued and consumed one at a time, each answer
 * starting the next. Journaled purchases that the store no longer lists are granted directly. The
 * SKUs must be set before billing is reported as supported, or the history is not requested.
 */
#include "store/billing/GooglePurchasesBridge.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "app/CompanyDevices.h"
#include "app/tracking/TrackingHandler.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "store/billing/GoogleIAP.h"

namespace zentorra {
namespace {

using QMR::Billing::GoogleIAP;
using QMR::Billing::GoogleIAPManager;
using QMR::Billing::GooglePurchase;

bool OnRegisteredDevice() {
    CompanyDevices* devices = CompanyDevices::Instance();
    return devices != nullptr && devices->CompanyDevice();
}

}  // namespace

// Wraps a handler so that it does nothing once the bridge is gone. The event lists outlive the
// bridge and its listeners are not removed, so a bare capture of this could be called after
// destruction. The weak pointer expires together with alive_.
template <class... Args, class Handler>
std::function<void(Args...)> GooglePurchasesBridge::WhileAlive(Handler handler) {
    return [alive = std::weak_ptr<char>(alive_), handler](Args... args) {
        if (!alive.expired()) handler(std::forward<Args>(args)...);
    };
}

GooglePurchasesBridge::GooglePurchasesBridge(InAppPurchasesManager& owner)
    : PurchasesBridge(owner) {
    Log("GooglePurchases!");
    observerRegistration = PluginObserverManager::Instance().AddObserver(*this);
    GoogleIAPManager::Events& events = GoogleIAPManager::events();
    events.billingSupportedEvent.emplace_back(WhileAlive<>([this] { OnBillingSupported(); }));
    // Inventory answers are accepted but change nothing in the bridge; restoring relies on the
    // history answer.
    events.queryInventorySucceededEvent.emplace_back([](const auto&) {});
    events.queryHistorySucceededEvent.emplace_back(WhileAlive<const std::vector<GooglePurchase>&>(
        [this](const std::vector<GooglePurchase>& list) { OnQueryHistorySucceeded(list); }));
    events.queryInventoryFailedEvent.emplace_back([](const std::string& error) {
        engine::log::Info("Google queryInventoryFailedEvent: " + error);
    });
    events.purchaseSucceededEvent.emplace_back(WhileAlive<const GooglePurchase&>(
        [this](const GooglePurchase& purchase) { OnPurchaseSucceeded(purchase); }));
    events.purchaseFailedEvent.emplace_back(WhileAlive<int, const std::string&>(
        [this](int code, const std::string& message) { OnPurchaseFailed(code, message); }));
    events.consumePurchaseSucceededEvent.emplace_back(WhileAlive<const GooglePurchase&>(
        [this](const GooglePurchase& purchase) { OnConsumeSucceeded(purchase); }));
    events.consumePurchaseFailedEvent.emplace_back(WhileAlive<const std::string&>(
        [this](const std::string& error) { OnConsumeFailed(error); }));
}

void GooglePurchasesBridge::init(const std::optional<std::string>& newKey) {
    // After a successful start later calls are ignored, even with another key. A missing key or an
    // exception leaves the flag false, so init can be tried again.
    if (initialized) return;
    key = newKey;
    if (!key || key->empty()) {
        OnBillingNotSupported("GooglePurchasesBridge: Invalid GoogleIAB key");
        return;
    }
    try {
        GoogleIAP::init(*key);
        initialized = true;
    } catch (const std::exception&) {
        engine::log::Error("GooglePurchasesBridge.Init(). Wasn't able to initialize purchases.");
    }
}

void GooglePurchasesBridge::setPurchasePackages(const std::vector<std::string>& skus) {
    // Only fills an empty list, so it never replaces SKUs given earlier; queryInventory below
    // always replaces them.
    if (currentSKUs.empty()) currentSKUs = skus;
}

void GooglePurchasesBridge::queryInventory(const std::vector<std::string>& skus) {
    currentSKUs = skus;
    GoogleIAP::queryInventory(skus, {});
}

void GooglePurchasesBridge::Purchase(const std::string& sku) {
    GoogleIAP::purchaseProduct(sku, "");
}

void GooglePurchasesBridge::Consume(const NativePurchase& purchase) {
    Log("GooglePurchasesBridge Trying to consume " + purchase.Sku);
    // The store is asked by SKU, not by token; the answer's own token is what later ties it to a
    // journal entry.
    GoogleIAP::consumeProduct(purchase.Sku);
}

std::optional<NativePurchase> GooglePurchasesBridge::BuildPurchase(const std::string& data) {
    auto purchase = GooglePurchase::Parse(data);
    if (!purchase) return std::nullopt;
    // Keeps the caller's exact text as the original JSON, whatever the text itself holds under
    // that key.
    purchase->originalJson = data;
    return BuildPurchase(*purchase);
}

NativePurchase GooglePurchasesBridge::BuildPurchase(const GooglePurchase& purchase) {
    NativePurchase built(purchase.productId);
    built.packageName = purchase.packageName;
    built.signature = purchase.signature;
    built.token = purchase.purchaseToken;
    built.originalJson = purchase.originalJson;
    return built;
}

// Looks for a known code anywhere in the message, so "failed (-1005)" maps to User_Cancelled.
// Should a message contain several codes, the one earliest in the table wins, not the one earliest
// in the text.
NativePurchaseErrorCode GooglePurchasesBridge::ErrorCodeFromMessage(const std::string& message) {
    constexpr std::pair<const char*, NativePurchaseErrorCode> kCodes[] = {
        {"-1000", NativePurchaseErrorCode::Error_Base},
        {"-1001", NativePurchaseErrorCode::Remote_Exception},
        {"-1002", NativePurchaseErrorCode::Bad_Response},
        {"-1003", NativePurchaseErrorCode::Verification_Failed},
        {"-1004", NativePurchaseErrorCode::Send_Intent_Failed},
        {"-1005", NativePurchaseErrorCode::User_Cancelled},
        {"-1006", NativePurchaseErrorCode::Unkown_Purchase_Response},
        {"-1007", NativePurchaseErrorCode::Missing_Token},
    };
    for (const auto& [text, code] : kCodes) {
        if (message.find(text) != std::string::npos) return code;
    }
    return NativePurchaseErrorCode::Unknown;
}

std::string GooglePurchasesBridge::errorMessage() const {
    if (!initialized) return "Not initialized!";
    if (manager.Initialized()) return "Bridge working correctly.";
    return "Failed to query the inventory, service not working.";
}

void GooglePurchasesBridge::OnBillingSupported() {
    Log("Google billingSupportedEvent");
    // Without SKUs the handler stops before the history query and before the manager is marked as
    // initialized.
    if (currentSKUs.empty()) {
        engine::log::Info("Can't query inventory items since you gave none to update!!!");
        return;
    }
    GoogleIAP::queryHistory();
    manager.Initialized(true);
}

void GooglePurchasesBridge::OnBillingNotSupported(const std::string& error) {
    engine::log::Info("Google billingNotSupportedEvent: " + error);
}

// Gives the reason a purchase must not be consumed, or nothing when it may be. Consuming takes the
// purchase out of the store, so one that could not be granted or tracked by token has to stay
// there.
std::optional<std::string> GooglePurchasesBridge::Refusal(const GooglePurchase& purchase) const {
    if (purchase.productId.empty()) return "it names no product";
    if (purchase.purchaseToken.empty()) return "it carries no purchase token";
    if (!manager.canGrant(purchase.productId)) return "nothing can grant it";
    return std::nullopt;
}

// Settles the journal against what the store still holds, then queues the rest. With A and B
// journaled and ungranted, and the store listing B and C, A is granted at once, while B and C are
// queued for consumption in the store's order.
void GooglePurchasesBridge::OnQueryHistorySucceeded(const std::vector<GooglePurchase>& purchases) {
    Log("GooglePurchasesBridge.queryHistorySucceededEvent()");
    manager.Initialized(true);
    // A token being restored or a non-empty queue means an earlier history is still in progress;
    // handling a second one would queue the same purchases again.
    if (restoringToken || !pendingPurchases.empty()) {
        engine::log::Warning(
            "GooglePurchasesBridge: a purchase history came while the last one "
            "is being restored; ignored");
        return;
    }
    std::set<std::string> held;
    // Tokens are collected before any refusal check, so a journaled purchase that is refused below
    // still counts as held and is not mistaken for a consumed one.
    for (const GooglePurchase& purchase : purchases) held.insert(purchase.purchaseToken);
    // Journaled purchases the store no longer holds were consumed: their answer never came.
    for (const PurchaseJournal::Entry& entry : journal.Entries()) {
        if (held.count(entry.token) != 0) continue;
        engine::log::Info("GooglePurchasesBridge: granting " + entry.sku +
                          ", consumed in an earlier run");
        auto purchase = GooglePurchase::Parse(entry.json);
        // If the journaled text cannot be parsed, the SKU alone is enough to grant, though the
        // signature and package name then stay empty.
        NativePurchase native = purchase ? BuildPurchase(*purchase) : NativePurchase(entry.sku);
        // Grant marks the journal by token, so the entry's own token is used whichever way the
        // purchase was built.
        native.token = entry.token;
        Grant(native);
    }
    std::set<std::string> queued;
    for (const GooglePurchase& purchase : purchases) {
        if (const auto refusal = Refusal(purchase)) {
            engine::log::Error("GooglePurchasesBridge: restored purchase of \"" +
                               purchase.productId + "\" left unconsumed: " + *refusal);
            continue;
        }
        // insert reports false for a token already seen, so a purchase listed twice is queued
        // once.
        if (!queued.insert(purchase.purchaseToken).second) continue;
        pendingPurchases.push_back(purchase);
    }
    ConsumeNextPendingPurchase();
}

void GooglePurchasesBridge::OnPurchaseSucceeded(const GooglePurchase& purchase) {
    Log("Google purchaseSucceededEvent: " + purchase.ToString() +
        " productID: " + purchase.productId);
    if (const auto refusal = Refusal(purchase)) {
        engine::log::Error("GooglePurchasesBridge: purchase of \"" + purchase.productId +
                           "\" (order " + purchase.orderId + ") left unconsumed: " + *refusal);
        return;
    }
    // A token that is granted or already journaled has been handled or is waiting for its consume
    // answer, so a repeated report must not start a second consumption.
    if (journal.Granted(purchase.purchaseToken) || journal.Find(purchase.purchaseToken)) {
        engine::log::Warning("GooglePurchasesBridge: purchase of " + purchase.productId +
                             " (order " + purchase.orderId + ") reported again; ignored");
        return;
    }
    // Journaled before consuming: if the app stops after the store has consumed the purchase but
    // before the answer arrives, this entry is what lets the next history check grant it.
    if (!journal.Add({purchase.purchaseToken, purchase.productId, purchase.originalJson})) {
        engine::log::Error("GooglePurchasesBridge: purchase of " + purchase.productId +
                           " cannot be journaled; left unconsumed for the next start");
        return;
    }
    Consume(BuildPurchase(purchase));
}

void GooglePurchasesBridge::OnPurchaseFailed(int code, const std::string& message) {
    Log("Google purchaseFailedEvent: " + message);
    // The sentinel means the failure text was not a JSON object, so it is not searched for codes.
    // Otherwise the message decides, and the numeric code is not used.
    const NativePurchaseErrorCode mapped = code == GoogleIAPManager::kUnreadableFailure
                                               ? NativePurchaseErrorCode::Unknown
                                               : ErrorCodeFromMessage(message);
    manager.notify(false, NativePurchase(mapped, message));
    // Does nothing while a restored purchase is still waiting for its answer; otherwise the queue
    // moves on.
    ConsumeNextPendingPurchase();
}

void GooglePurchasesBridge::OnConsumeSucceeded(const GooglePurchase& purchase) {
    Log("Google consumePurchaseSucceededEvent: " + purchase.ToString());
    const std::string& token = purchase.purchaseToken;
    // Only the answer for the purchase being restored frees the queue; the answer to a fresh
    // purchase made meanwhile leaves the marker in place.
    if (restoringToken == token) restoringToken.reset();
    // Granted is checked first so that a repeated answer grants nothing. A token that is neither
    // granted nor journaled was not consumed at this bridge's request and is refused too.
    if (journal.Granted(token)) {
        engine::log::Warning("GooglePurchasesBridge: consumption of " + purchase.productId +
                             " (order " + purchase.orderId + ") reported again; not granted twice");
    } else if (!journal.Find(token)) {
        engine::log::Error("GooglePurchasesBridge: consumption of \"" + purchase.productId +
                           "\" that was never asked for; not granted");
    } else {
        const NativePurchase native = BuildPurchase(purchase);
        Grant(native);
        // Purchases made on a registered company device are granted but not reported to tracking.
        if (!OnRegisteredDevice()) {
            if (TrackingHandler* tracking = TrackingHandler::Instance()) {
                tracking->DoTrackValidatedPurchase(native);
            }
        }
    }
    ConsumeNextPendingPurchase();
}

void GooglePurchasesBridge::OnConsumeFailed(const std::string& error) {
    Log("Google consumePurchaseFailedEvent: " + error);
    // The error carries no token, so the marker is cleared without a comparison. The journal entry
    // is left alone and is settled when a later history is processed.
    restoringToken.reset();
    ConsumeNextPendingPurchase();
}

// The journal's change waits for the grant's own save, so goods and journal reach the store in
// one flush; the flush after covers a grant that saved nothing.
void GooglePurchasesBridge::Grant(const NativePurchase& purchase) {
    journal.MarkGranted(purchase.token);
    manager.notify(true, purchase);
    engine::Prefs::Current().Flush();
}

// Starts at most one consumption: restoringToken acts as the lock, and the handlers for consume
// answers release it and call this again.
void GooglePurchasesBridge::ConsumeNextPendingPurchase() {
    if (restoringToken || pendingPurchases.empty()) return;
    GooglePurchase head = std::move(pendingPurchases.front());
    pendingPurchases.pop_front();
    if (journal.Granted(head.purchaseToken)) {
        // Granted already; consuming it again only clears it from the store.
        engine::log::Warning("GooglePurchasesBridge: restored purchase of " + head.productId +
                             " was granted before");
    }
    // A token already granted skips the journal and is consumed anyway; its answer then takes the
    // "reported again" path, so the goods are not given twice.
    if (!journal.Granted(head.purchaseToken) &&
        !journal.Add({head.purchaseToken, head.productId, head.originalJson})) {
        engine::log::Error("GooglePurchasesBridge: restored purchase of " + head.productId +
                           " cannot be journaled; left for the next start");
        // Moves on to the next purchase, since no answer will come for this one. Each call has
        // already removed an entry, so the recursion ends with the queue.
        ConsumeNextPendingPurchase();
        return;
    }
    // Set before the consume call: if the answer came back during that call, setting it afterwards
    // would leave the lock on and stall the queue.
    restoringToken = head.purchaseToken;
    Consume(BuildPurchase(head));
}

}  // namespace zentorra
