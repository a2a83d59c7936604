/*
 * Turns a completed purchase into tracking calls. ProcessPurchase stores copies of the purchase
 * and the store's record, lets the club step work on the copy, and then DoTrackPurchase sends the
 * general events, revenue counters and charge before TrackSpecificGameLogic adds those for the
 * place and kind of goods. All of these go through the TrackerManager. DoTrackValidatedPurchase is
 * a separate path that reports revenue straight to the analytics back end, using the package's
 * listed price and not the stored purchase.
 */
#include "app/tracking/TrackingHandler.h"

#include <cmath>

#include "app/App.h"
#include "app/CompanyDevices.h"
#include "app/player/Player.h"
#include "app/tracking/AmplitudePlugin.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "app/tracking/TrackingComponent.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"

namespace zentorra {
namespace {

// Kept per engine, so a new engine starts without an instance and with initialized false.
struct Statics {
    engine::Ref<TrackingHandler> instance;
    bool initialized = false;
};

bool OnRegisteredDevice() {
    CompanyDevices* devices = CompanyDevices::Instance();
    // With no device list the device counts as an ordinary one, and purchases are tracked.
    return devices != nullptr && devices->CompanyDevice();
}

std::string DollarsText(double dollars) {
    // Written as a JSON number, so the decimal sign is a point whatever the device's language.
    return engine::Json(dollars).Write();
}

engine::Decimal Minus(const engine::Decimal& a, const engine::Decimal& b) {
    // A subtraction that gives no result becomes the default Decimal, so the event is still sent.
    return engine::Decimal::TrySubtract(a, b).value_or(engine::Decimal());
}

std::int64_t Whole(const engine::Decimal& amount) {
    // Drops the fraction, so 12.9 becomes 12; an amount that does not fit in 64 bits becomes 0.
    return amount.Truncate().ToInt64().value_or(0);
}

}  // namespace

TrackingHandler* TrackingHandler::Instance() {
    Statics* state = engine::StaticState<Statics>();
    if (state == nullptr) return nullptr;
    // Looks for a handler already in the scene before making one, so that a second is not created
    // beside it. Null comes back only when there is no engine state to keep it in.
    if (!state->instance) state->instance = engine::FindObjectOfType<TrackingHandler>();
    if (!state->instance) {
        state->instance =
            &engine::GameObject::Create("TrackingHandler").AddComponent<TrackingHandler>();
    }
    return state->instance.Get();
}

bool TrackingHandler::initialized() {
    Statics* state = engine::StaticState<Statics>();
    return state != nullptr && state->initialized;
}

void TrackingHandler::Awake() {
    // Detached first, so that the object does not depend on a parent that may go away when the
    // scene changes.
    gameObject().Detach();
    engine::DontDestroyOnLoad(gameObject());
    engine::StaticState<Statics>()->initialized = true;
}

engine::Json TrackingHandler::PurchaseInfo(const NativePurchase& purchase) {
    return engine::JsonObject{{"Sku", purchase.Sku}};
}

void TrackingHandler::ProcessPurchase(const PurchaseModel& currentPurchase,
                                      const NativePurchase& purchaseInfo) {
    // Needed besides the manager's own check, which does not cover superProperty, increment and
    // peopleIncrement. Returning here also skips the club points and leaves the previously stored
    // purchase as it was.
    if (OnRegisteredDevice()) return;
    currentPurchase_ = currentPurchase;
    currentNativePurchase_ = purchaseInfo;
    // Runs on the stored copy before any event is built, so the events read the purchase as this
    // step leaves it and the caller's object stays unchanged.
    sources.contributeClubPoints(currentPurchase_);
    DoTrackPurchase();
}

// Works back from the present balance, so the goods must have been granted already: a player who
// now has 1500 credits after buying 500 had 1000. Granting later would make the figure too low by
// the bought amount. Without a player, and for kinds not listed here, the answer is a plain 1.
engine::Json TrackingHandler::PreviousBalance() const {
    const Player* player = App::Player();
    if (player == nullptr) return 1;
    switch (currentPurchase_.PurchaseType) {
        case Consumable::credits:
        case Consumable::coupons:
        case Consumable::sale:
            return Minus(player->credits(), currentPurchase_.Amount());
        case Consumable::keys:
            return Minus(engine::Decimal(player->Properties().keys), currentPurchase_.Amount());
        case Consumable::eggs:
            return Minus(
                engine::Decimal(static_cast<std::int64_t>(player->Properties().Eggs().size())),
                currentPurchase_.Amount());
        default:
            return 1;
    }
}

void TrackingHandler::DoTrackPurchase() {
    TrackerManager& tracker = TrackerManager::Instance();
    const PurchaseModel& purchase = currentPurchase_;
    // Read once, so the purchase date and the transaction's timestamp come from the same moment
    // even around midnight.
    const engine::DateTime now = engine::Clock::Current().UtcNow();
    tracker.track(Events::REAL_PURCHASE, engine::JsonObject{{"Item Purchased", purchase.Id},
                                                            {"Dollars Spent", purchase.SalePrice},
                                                            {"Quantity", purchase.Credits()}});
    tracker.superProperty(Events::MOST_RECENT_PURCHASE, now.Format("MM/dd/yyyy"));
    // Revenue is raised twice on purpose of the interface: increment and peopleIncrement are
    // separate calls of a back end, and each gets the same amount.
    tracker.increment(Events::LIFETIME_REVENUE, DollarsText(purchase.SalePrice));
    tracker.peopleIncrement(Events::LIFETIME_REVENUE, DollarsText(purchase.SalePrice));
    tracker.trackCharge(
        DollarsText(purchase.SalePrice),
        engine::JsonObject{{"Item Purchased", purchase.Id},
                           {"Quantity", purchase.Credits()},
                           {"Purchase_Info", PurchaseInfo(currentNativePurchase_)}});
    const Player* player = App::Player();
    tracker.track(Events::TRANSACTION,
                  engine::JsonObject{
                      {"game type", sources.blackjackIsPlaying() ? "BlackJack" : "None"},
                      {"price", purchase.SalePrice},
                      {"amount", purchase.Amount()},
                      {"package", purchase.Id},
                      {"timestamp", now.ToString()},
                      {"type", ConsumableName(purchase.PurchaseType)},
                      {"previous_balance", PreviousBalance()},
                      {"entry_point", sources.currentPurchasePoint()},
                      {"1st Time Buyer", player != nullptr && player->NumPurchase() == 1},
                  });
    TrackSpecificGameLogic(currentPurchase_);
}

void TrackingHandler::TrackSpecificGameLogic(const PurchaseModel& currentPurchase) {
    std::string location = sources.lastLevelName();
    // No level name is taken to mean the lobby, so the event names below always end in a place.
    if (location.empty()) location = "Lobby";
    engine::log::Info("TRACKING PURCHASE MADE IN LOCATION NAMED: " + location);
    TrackerManager& tracker = TrackerManager::Instance();
    tracker.track(std::string(Events::LOCATION_PURCHASE_CASH_SPENT) + " " + location,
                  engine::JsonObject{
                      {"Amount", static_cast<std::int64_t>(std::ceil(currentPurchase.SalePrice))}});
    tracker.track(std::string(Events::LOCATION_PURCHASE_COUNT) + " " + location,
                  engine::JsonObject{{"Amount", 1}});

    // These starting values serve credits, sales and every kind without a case below. Coupons and
    // bundles replace only the event name and keep the whole credits as their quantity.
    const char* event = Events::PURCHASE_CREDITS;
    std::int64_t quantity = Whole(currentPurchase.Credits());
    switch (currentPurchase.PurchaseType) {
        case Consumable::powerups:
            event = Events::PURCHASE_POWERUPS;
            quantity = currentPurchase.Powerups();
            break;
        case Consumable::keys:
            event = Events::PURCHASE_KEYS;
            quantity = currentPurchase.Keys();
            break;
        case Consumable::eggs:
            event = Events::PURCHASE_EGGS;
            quantity = currentPurchase.Eggs();
            break;
        case Consumable::powerspins:
            event = Events::PURCHASE_POWERSPIN;
            break;
        case Consumable::coupons:
            event = Events::PURCHASE_COUPON;
            break;
        case Consumable::bundles:
            event = Events::PURCHASE_BUNDLE;
            break;
        default:
            break;
    }
    tracker.track(event, engine::JsonObject{{"Item Purchased", currentPurchase.Id},
                                            {"Dollars Spent", currentPurchase.SalePrice},
                                            {"Quantity", quantity}});
}

void TrackingHandler::DoTrackValidatedPurchase(const NativePurchase& purchase) {
    // Each failure logs one warning with the product id and ends the method; nothing is sent and
    // the caller is not told.
    const auto failed = [&purchase](const std::string& why) {
        engine::log::Warning("DoTrackValidatedPurchase :: Tracking of purchase failed :: " +
                             purchase.Sku + " :: " + why);
    };
    // The price comes from the package list, looked up by the store's product id, because
    // NativePurchase itself carries no price.
    const auto price = sources.priceByPackageId(purchase.Sku);
    if (!price) return failed("no price for the package");
    auto* component = App::GetComponent<TrackingComponent>();
    // Both can be missing before set-up: the component may not be there yet, and its back end is
    // null until initializeOnMainThread has made it.
    if (component == nullptr || component->Amplitude() == nullptr) {
        return failed("tracking is not set up");
    }
    component->Amplitude()->TrackRevenue(
        DollarsText(*price), engine::JsonObject{{"Purchase_Info", PurchaseInfo(purchase)}});
}

}  // namespace zentorra
