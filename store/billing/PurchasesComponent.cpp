/*
 * Wires the purchase system together on the main thread and asks for the store's inventory a
 * little later. Initialisation sets up the handler, the grant check and the tracking sources
 * before it starts the manager, because a delivery may need them. The delayed query is a small
 * behaviour placed on the handler's game object, which calls back into this component once and
 * then removes itself.
 */
#include "store/billing/PurchasesComponent.h"

#include "app/App.h"
#include "app/CompanyDevices.h"
#include "app/config/ApplicationConfig.h"
#include "app/tracking/TrackingHandler.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "store/PurchasesHandler.h"
#include "store/SpecialPurchases.h"
#include "store/StoreConfig.h"
#include "store/billing/InAppPurchasesManager.h"

namespace zentorra {
namespace {

// Runs the component's inventory query once, after the delay.
class InventoryQuery : public engine::Behaviour {
public:
    // Set by the code that adds this behaviour and not owned, so the component must still exist
    // when the delay ends.
    PurchasesComponent* component = nullptr;

protected:
    void Start() override {
        Invoke("Query", &InventoryQuery::Query, PurchasesComponent::kInventoryDelaySeconds);
    }

private:
    void Query() {
        if (component != nullptr) component->QueryInventory();
        engine::Destroy(*this);
    }
};

}  // namespace

PurchasesComponent::PurchasesComponent(std::string gameName, std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("PurchasesComponent");
}

void PurchasesComponent::initializeOnMainThread() {
    engine::log::Info("InitPurchasing!");
    InAppPurchasesManager& manager = InAppPurchasesManager::Instance();
    PurchasesHandler* handler = PurchasesHandler::Instance();
    SpecialPurchaseManager::MakeStandard();
    // Must be in place before Init: the manager's default accepts every product, and the bridge
    // asks this check before it consumes a purchase.
    manager.canGrant = &PurchasesHandler::CanGrant;
    if (TrackingHandler* tracking = TrackingHandler::Instance()) {
        // The sources are callbacks, so tracking reads the purchase point and the price when it
        // needs them and not as they stand now.
        tracking->sources.currentPurchasePoint = [] {
            return static_cast<std::int32_t>(
                InAppPurchasesManager::Instance().CurrentPurchasePoint());
        };
        tracking->sources.priceByPackageId = [](const std::string& id) -> std::optional<double> {
            return PurchasesHandler::GetPriceByPackageId(id);
        };
    }
    const ApplicationConfig* config = App::Config();
    // A missing configuration passes no key, and the manager is initialised all the same.
    manager.Init(config != nullptr ? config->Key("googlePlayKey") : std::nullopt);
    manager.Logging(true);
    manager.SetPurchaseables(StoreConfig::Current().PurchasePackages());
    // The query needs the handler's game object to run on; without a handler it is not scheduled.
    if (handler != nullptr) {
        handler->gameObject().AddComponent<InventoryQuery>().component = this;
    }
}

void PurchasesComponent::QueryInventory() {
    const std::vector<std::string>& skus = StoreConfig::Current().PurchasePackages();
    InAppPurchasesManager::Instance().QueryInventory(skus);
    CompanyDevices* devices = CompanyDevices::Instance();
    // The product list is logged on company devices only; the query above has already been made
    // for every device.
    if (devices != nullptr && devices->CompanyDevice()) {
        engine::JsonArray list(skus.begin(), skus.end());
        engine::log::Info("SKUS " + engine::Json(std::move(list)).Write());
    }
}

}  // namespace zentorra
