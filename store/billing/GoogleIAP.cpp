/*
 * Carries calls to the Android billing plugin and turns its text answers into events. Outgoing
 * calls that name a receiver first make sure the GoogleIAPManager object exists, because the
 * plugin addresses its answers to that object by name. Incoming answers land on the methods
 * registered in Awake, which parse the JSON and raise the matching event. The event lists live
 * apart from the object, so listeners can subscribe before there is a receiver.
 */
#include "store/billing/GoogleIAP.h"

#include "engine/log/Log.h"
#include "platform/NativeBridge.h"

namespace zentorra::QMR::Billing {
namespace {

// Works on a copy of the list, since adding to the original during the loop could invalidate its
// iterators. A listener added by another listener is therefore first told at the next event.
template <class Event, class... A>
void Raise(const Event& event, const A&... args) {
    const Event listeners(event.begin(), event.end());  // a listener may subscribe while told
    for (const auto& listener : listeners) listener(args...);
}

// The receiver's name, making the receiver when there is none; empty when none can be made.
std::string Receiver() {
    GoogleIAPManager* receiver = GoogleIAPManager::Instance();
    return receiver != nullptr ? receiver->gameObject().Name() : std::string();
}

// With no plugin for the class the call is dropped silently, and the caller gets neither a result
// nor an event.
void CallPlugin(const char* method, const std::vector<platform::NativeArg>& args) {
    if (platform::NativePlugin* plugin =
            platform::NativeBridge::Instance(GoogleIAP::kPluginClass)) {
        plugin->Call(method, args);
    }
}

// Fills name and returns true only when there is an object to answer to; on false the callers
// return without reaching the plugin.
bool NeedReceiver(std::string& name) {
    name = Receiver();
    if (name.empty()) {
        engine::log::Error("GoogleIAP: GoogleIAPManager.Instance event callback listener is null");
        return false;
    }
    return true;
}

const char* kUnreadable = " refused: the text is not what the plugin sends";

}  // namespace

void GoogleIAP::init(const std::string& publicKey) {
    std::string receiver;
    if (!NeedReceiver(receiver)) return;
    engine::log::Info("GoogleIAP gameObject:" + receiver);
    // The receiver comes last here but first in the purchase, subscribe and consume calls, so the
    // argument lists cannot be swapped around alike.
    CallPlugin("init", {publicKey, receiver});
}

void GoogleIAP::purchaseProduct(const std::string& sku, const std::string& developerPayload) {
    std::string receiver;
    if (!NeedReceiver(receiver)) return;
    engine::log::Info("GoogleIAP purchaseProduct:" + sku);
    CallPlugin("purchaseProduct", {receiver, sku, developerPayload});
}

void GoogleIAP::subscribe(const std::string& sku, const std::string& developerPayload) {
    std::string receiver;
    if (!NeedReceiver(receiver)) return;
    engine::log::Info("GoogleIAP Subscribe:" + sku);
    CallPlugin("subscribe", {receiver, sku, developerPayload});
}

void GoogleIAP::consumeProduct(const std::string& sku) {
    std::string receiver;
    if (!NeedReceiver(receiver)) return;
    CallPlugin("consumeProduct", {receiver, sku});
}

// Neither query passes a receiver name or creates the receiver, so an earlier call such as init
// must have done both for the answer to arrive.
void GoogleIAP::queryInventory(const std::vector<std::string>& products,
                               const std::vector<std::string>& subscriptions) {
    CallPlugin("queryInventory", {products, subscriptions});
}

void GoogleIAP::queryHistory() {
    CallPlugin("queryHistory", {});
}

GoogleIAPManager::Events& GoogleIAPManager::events() {
    return engine::EngineState<Events>();
}

void GoogleIAPManager::Awake() {
    // These strings are the names the plugin calls, including the lower-case start of
    // queryInventoryFailed. Renaming a method is harmless, but changing its string cuts off that
    // answer.
    Answers("BillingSupported", &GoogleIAPManager::BillingSupported);
    Answers("QueryInventorySucceeded", &GoogleIAPManager::QueryInventorySucceeded);
    Answers("queryInventoryFailed", &GoogleIAPManager::queryInventoryFailed);
    Answers("QueryHistorySucceeded", &GoogleIAPManager::QueryHistorySucceeded);
    Answers("PurchaseSucceeded", &GoogleIAPManager::PurchaseSucceeded);
    Answers("PurchaseFailed", &GoogleIAPManager::PurchaseFailed);
    Answers("ConsumePurchaseSucceeded", &GoogleIAPManager::ConsumePurchaseSucceeded);
    Answers("ConsumePurchaseFailed", &GoogleIAPManager::ConsumePurchaseFailed);
    // The plugin keeps addressing this object by name, so it has to survive scene changes.
    engine::DontDestroyOnLoad(gameObject());
}

void GoogleIAPManager::BillingSupported(const std::string& /*ignored*/) {
    engine::log::Info("GoogleIAPManager BillingSupported ");
    Raise(events().billingSupportedEvent);
}

void GoogleIAPManager::QueryInventorySucceeded(const std::string& json) {
    engine::log::Info("GoogleIAPManager QueryInventorySucceeded ");
    const auto parsed = engine::Json::Parse(json);
    // An empty array is a valid answer and raises the event with an empty list; anything other
    // than an array raises no event at all.
    if (!parsed || !parsed->IsArray()) {
        engine::log::Warning(std::string("GoogleIAPManager QueryInventorySucceeded") + kUnreadable);
        return;
    }
    Raise(events().queryInventorySucceededEvent, GoogleSkuInfo::fromList(*parsed->AsArray()));
}

void GoogleIAPManager::queryInventoryFailed(const std::string& error) {
    Raise(events().queryInventoryFailedEvent, error);
}

void GoogleIAPManager::QueryHistorySucceeded(const std::string& json) {
    engine::log::Info("GoogleIAPManager QueryHistorySucceeded ");
    const auto parsed = engine::Json::Parse(json);
    if (!parsed || !parsed->IsArray()) {
        engine::log::Warning(std::string("GoogleIAPManager QueryHistorySucceeded") + kUnreadable);
        return;
    }
    Raise(events().queryHistorySucceededEvent, GooglePurchase::fromList(*parsed->AsArray()));
}

void GoogleIAPManager::PurchaseSucceeded(const std::string& json) {
    auto purchase = GooglePurchase::Parse(json);
    if (!purchase) {
        engine::log::Warning(std::string("GoogleIAPManager PurchaseSucceeded") + kUnreadable);
        return;
    }
    // Set after parsing so that the exact text received replaces any "originalJson" key inside it;
    // the bridge stores this text in its journal.
    purchase->originalJson = json;
    engine::log::Info("GoogleIAPManager PurchaseSucceeded " + purchase->ToString());
    Raise(events().purchaseSucceededEvent, *purchase);
}

// Raises the event whatever the text looks like. An object such as {"message":"no","errorCode":7}
// gives code 7 and "no"; text that is not a JSON object gives kUnreadableFailure with the whole
// text as the message.
void GoogleIAPManager::PurchaseFailed(const std::string& json) {
    engine::log::Error("GoogleIAPManager PurchaseFailed " + json);
    int code = kUnreadableFailure;
    std::string message = json;
    const auto parsed = engine::Json::Parse(json);
    if (parsed && parsed->IsObject()) {
        message.clear();
        code = 0;
        if (const engine::Json* value = parsed->Find("message")) {
            message = std::string(value->Text().value_or(""));
        }
        if (const engine::Json* value = parsed->Find("errorCode")) {
            const auto number = value->AsInt64();
            // A number outside the 32-bit range would change in the cast, so it is left at 0, the
            // same code as for a missing errorCode.
            if (number && *number >= INT32_MIN && *number <= INT32_MAX) {
                code = static_cast<int>(*number);
            }
        }
    }
    Raise(events().purchaseFailedEvent, code, message);
}

void GoogleIAPManager::ConsumePurchaseSucceeded(const std::string& json) {
    // Unlike PurchaseSucceeded, an unreadable text still raises an event here, because the bridge
    // holds back its restore queue until a consume answer arrives.
    auto purchase = GooglePurchase::Parse(json);
    if (!purchase) {
        engine::log::Warning(std::string("GoogleIAPManager ConsumePurchaseSucceeded") +
                             kUnreadable);
        // The consume may have gone through: the journal keeps the purchase for the next start.
        Raise(events().consumePurchaseFailedEvent, std::string("unreadable consume answer"));
        return;
    }
    purchase->originalJson = json;
    Raise(events().consumePurchaseSucceededEvent, *purchase);
}

void GoogleIAPManager::ConsumePurchaseFailed(const std::string& error) {
    Raise(events().consumePurchaseFailedEvent, error);
}

}  // namespace zentorra::QMR::Billing
