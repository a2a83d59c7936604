/*
 * Turns a finished native purchase into rewards and records. The listener set up in Awake starts
 * the run: words in the id choose the kind, the matching grant method pays the player and writes
 * rewards and prices into a purchase model, and that model then passes through the service steps,
 * the purchase history, tracking and the store. The order matters, because the history reads the
 * price the grant wrote. A failure takes a shorter path that drops the pending purchase. The live
 * instance of each handler type is held in engine state.
 */
#include "store/PurchasesHandler.h"

#include <algorithm>
#include <cctype>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/tracking/TrackingHandler.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"
#include "store/SpecialPurchases.h"
#include "store/StoreConfig.h"
#include "store/StoreController.h"
#include "store/StoreServices.h"
#include "store/billing/InAppPurchasesManager.h"

namespace zentorra {
namespace {

template <class T>
struct HandlerState {
    engine::Ref<T> instance;
};

// Tries the held instance, then one already in the scene, and creates a named object last, so a
// handler placed in the scene is preferred to a new one. Returns null when the engine has no
// static state to give.
template <class T>
T* LiveOrNew(const char* name) {
    auto* state = engine::StaticState<HandlerState<T>>();
    if (state == nullptr) return nullptr;
    if (!state->instance) state->instance = engine::FindObjectOfType<T>();
    if (!state->instance) state->instance = &engine::GameObject::Create(name).AddComponent<T>();
    return state->instance.Get();
}

// A second handler that wakes removes its object; the first is kept across scenes.
template <class T>
bool BecomeInstance(T& handler) {
    auto* state = engine::StaticState<HandlerState<T>>();
    // The identity test is needed because LiveOrNew may have stored this handler before it wakes;
    // without it the handler would destroy itself.
    if (state->instance && state->instance.Get() != &handler) {
        engine::Destroy(handler.gameObject());
        return false;
    }
    state->instance = &handler;
    handler.gameObject().Detach();
    engine::DontDestroyOnLoad(handler.gameObject());
    return true;
}

bool Listed(const std::vector<std::string>& list, const std::string& sku) {
    return std::find(list.begin(), list.end(), sku) != list.end();
}

}  // namespace

void DefaultHandler::RewardPlayer(Consumable kind, std::int64_t amount) {
    zentorra::Player* player = Player();
    if (player == nullptr || amount <= 0) return;
    switch (kind) {
        case Consumable::credits:
            player->AddCredits(engine::Decimal(amount), "");
            break;
        case Consumable::keys:
            // The sum is made in 64 bits and then capped: 2,000,000,000 keys plus 1,000,000,000
            // stop at 2,147,483,647 instead of wrapping.
            player->Properties().keys = static_cast<std::int32_t>(
                std::min<std::int64_t>(std::int64_t{player->Properties().keys} + amount,
                                       std::numeric_limits<std::int32_t>::max()));
            break;
        case Consumable::eggs:
            for (std::int64_t i = 0; i < amount; ++i) player->Properties().AddEgg();
            break;
        default:
            break;
    }
}

// Credits keep their decimal amount. Other kinds are counted in whole units, so 7.9 becomes 7, and
// an amount with no 64-bit form becomes 0, which the integer overload ignores.
void DefaultHandler::RewardPlayer(Consumable kind, const engine::Decimal& amount) {
    if (kind == Consumable::credits) {
        if (zentorra::Player* player = Player()) player->AddCredits(amount, "purchase");
        return;
    }
    RewardPlayer(kind, amount.Truncate().ToInt64().value_or(0));
}

std::optional<Package> DefaultHandler::GetPackage(const std::string& id) {
    return PackagesManager::GetPackageById(id);
}

zentorra::Player* DefaultHandler::Player() const {
    return App::Player();
}

PurchasesHandler* PurchasesHandler::Instance() {
    return LiveOrNew<PurchasesHandler>("PurchasesHandler");
}

void PurchasesHandler::Awake() {
    // A duplicate leaves before it registers; otherwise two handlers would listen and one purchase
    // could be paid twice.
    if (!BecomeInstance(*this)) return;
    InAppPurchasesManager::Instance().addPurchaseListener(
        this, [this](const NativePurchase& purchase) { OnPurchaseComplete(purchase); },
        [this](const NativePurchase& purchase) { OnPurchaseFailed(purchase); });
}

void PurchasesHandler::OnDestroy() {
    // Both callbacks capture `this`, so they must not outlive the object.
    InAppPurchasesManager::Instance().RemovePurchaseListeners(this);
}

// An id passes two gates: it must be listed in the store configuration or among the in-game
// purchases, and the grant for its kind must have something to give. Keys, eggs and powerups have
// no catalogue list, so ids of those kinds are refused, as are coupons and chests.
bool PurchasesHandler::CanGrant(const std::string& sku) {
    if (sku.empty()) return false;
    if (!Listed(StoreConfig::Current().PurchasePackages(), sku) &&
        !Listed(InGamePurchasesConstants::GetInGamePurchases(), sku)) {
        return false;
    }
    switch (DeterminePackageType(sku)) {
        case Consumable::credits:
        case Consumable::keys:
        case Consumable::eggs:
        case Consumable::powerups:
            return PackagesManager::GetPackageById(sku).has_value();
        case Consumable::bundles:
            return PackagesManager::GetBundleById(sku).has_value();
        case Consumable::powerspins:
            // PurchasedPowerspins builds its key from this last character. The cast keeps isdigit
            // defined where char is signed and the value negative.
            return std::isdigit(static_cast<unsigned char>(sku.back())) != 0;
        case Consumable::special: {
            const SpecialPurchaseManager* specials = SpecialPurchaseManager::Instance();
            return specials != nullptr && specials->GetHandler(sku) != nullptr;
        }
        default:
            return false;
    }
}

double PurchasesHandler::GetPriceByPackageId(const std::string& id) {
    switch (DeterminePackageType(id)) {
        case Consumable::coupons:
        case Consumable::special:
        case Consumable::chest:
            return 1.99;
        default:
            break;
    }
    const auto package = PackagesManager::GetPackageById(id);
    return package ? package->salePrice : 1.99;
}

void PurchasesHandler::OnPurchaseComplete(const NativePurchase& nativePurchase) {
    const std::string& sku = nativePurchase.Sku;
    // The buy call's model lends its buying context only: its rewards are the catalogue's
    // display, and the receipts must show what this grant gives.
    PurchaseModel purchase;
    if (const auto bought = InAppPurchasesManager::Instance().TakeCurrentPurchase(sku)) {
        purchase.PurchasePoint = bought->PurchasePoint;
        purchase.DefaultPackage = bought->DefaultPackage;
        purchase.IsCoupon = bought->IsCoupon;
        purchase.TypeOfCoupon = bought->TypeOfCoupon;
    }
    purchase.PurchaseType = DeterminePackageType(sku);
    purchase.Id = sku;
    currentNativePurchase = nativePurchase;

    // Comes first because it fills in the rewards and prices. The scratch card, VIP and clubs
    // steps run before RegisterPurchase, so this purchase is not yet in the player's totals when
    // they start.
    ExecutePurchaseFunction(purchase);
    StoreServices& services = StoreServices::Current();
    services.scratchCard(purchase);
    services.vip(purchase);
    services.clubs(purchase);
    RegisterPurchase(purchase);
    if (TrackingHandler* tracking = TrackingHandler::Instance()) {
        tracking->ProcessPurchase(purchase, nativePurchase);
    }
    services.dailyGoals(purchase);
    // Saved after the grant, the history and the service steps, so that the saved state takes in
    // what they changed on the player.
    if (zentorra::Player* player = Player()) player->SaveState();
    engine::log::Info("The current purchase " + purchase.ToString());
    currentPurchaseModel = purchase;
    StoreController::HandlePurchased(purchase);
}

void PurchasesHandler::ExecutePurchaseFunction(PurchaseModel& purchase) {
    switch (purchase.PurchaseType) {
        case Consumable::credits:
            PurchasedPackage(purchase, Consumable::credits, CREDITS);
            break;
        case Consumable::powerups:
            PurchasedPackage(purchase, Consumable::powerups, POWERUPS);
            break;
        case Consumable::keys:
            PurchasedPackage(purchase, Consumable::keys, KEYS);
            break;
        case Consumable::eggs:
            PurchasedPackage(purchase, Consumable::eggs, EGGS);
            break;
        case Consumable::powerspins:
            PurchasedPowerspins(purchase);
            break;
        case Consumable::bundles:
            if (BundlesHandler* bundles = BundlesHandler::Instance())
                bundles->ProcessPurchase(purchase);
            break;
        case Consumable::special:
            PurchasedSpecial(purchase);
            break;
        default:
            break;
    }
}

void PurchasesHandler::PurchasedPackage(PurchaseModel& purchase, Consumable kind, const char* key) {
    const auto package = GetPackage(purchase.Id);
    if (!package) {
        engine::log::Error("PurchasesHandler: nothing to grant for " + purchase.Id);
        return;
    }
    // One amount is both paid and recorded, so the receipt shows what was granted:
    // blackjack_credits1 without a collect bonus gives 3000, with 1.99 as its price.
    const std::int64_t amount = PackagesManager::GetTotalAmountByPackage(*package, key);
    RewardPlayer(kind, amount);
    purchase.AddReward(key, amount);
    purchase.SalePrice = package->salePrice;
    purchase.FalsePrice = package->regularPrice;
}

void PurchasesHandler::PurchasedPowerspins(const PurchaseModel& purchase) {
    zentorra::Player* player = Player();
    if (player == nullptr || purchase.Id.empty()) return;
    // An id ending in 3 adds one to the entry pu3x.
    ++player->Properties().powerups["pu" + std::string(1, purchase.Id.back()) + "x"];
}

void PurchasesHandler::PurchasedSpecial(PurchaseModel& purchase) {
    // Set before the special handler runs, and even when there is no manager, because
    // RegisterPurchase reads SalePrice either way.
    purchase.SalePrice = purchase.FalsePrice =
        PackagesManager::GetPriceForSpecialPurchase(purchase.Id);
    if (SpecialPurchaseManager* specials = SpecialPurchaseManager::Instance()) {
        specials->HandlePurchased(purchase);
    } else {
        engine::log::Error("PurchasesHandler: no special purchase manager for " + purchase.Id);
    }
}

// Call once per purchase, after the grant: it adds SalePrice to the running total and counts one
// more purchase. A total of 10 becomes 14.99 after a 4.99 purchase.
void PurchasesHandler::RegisterPurchase(const PurchaseModel& purchase) {
    zentorra::Player* player = Player();
    if (player == nullptr) return;
    player->MaxItemPurchased(purchase.Id);
    player->last_purchase = engine::Clock::Current().UtcNow();
    player->TotalPurchase(player->TotalPurchase() + static_cast<float>(purchase.SalePrice));
    player->LastPurchasePrice(static_cast<float>(purchase.SalePrice));
    player->NumPurchase(player->NumPurchase() + 1);
}

void PurchasesHandler::OnPurchaseFailed(const NativePurchase& nativePurchase) {
    engine::log::Error(std::string("Failed purchase ") + ErrorCodeName(nativePurchase.errorCode) +
                       " Original Error Message: " + nativePurchase.RawError());
    InAppPurchasesManager& manager = InAppPurchasesManager::Instance();
    // The handler is chosen by the pending purchase's id, not by the failed one's sku, so the
    // pending purchase must be read before it is cleared below.
    if (const auto& current = manager.CurrentPurchase();
        current && DeterminePackageType(current->Id) == Consumable::special) {
        if (SpecialPurchaseManager* specials = SpecialPurchaseManager::Instance()) {
            if (SpecialPurchaseHandler* handler = specials->GetHandler(current->Id)) {
                handler->HandlePurchaseFailed();
            }
        }
    }
    manager.ClearCurrentPurchase();
    StoreController::HandlePurchaseFailed(nativePurchase);
}

BundlesHandler* BundlesHandler::Instance() {
    return LiveOrNew<BundlesHandler>("BundlesHandler");
}

void BundlesHandler::Awake() {
    BecomeInstance(*this);
}

// The bundle is looked up when the purchase completes, so its credits follow the collect bonus of
// that moment and not that of the buy call.
void BundlesHandler::ProcessPurchase(PurchaseModel& purchase) {
    const auto bundle = PackagesManager::GetBundleById(purchase.Id);
    if (!bundle) {
        engine::log::Error("BundlesHandler: no bundle " + purchase.Id);
        return;
    }
    GiveRewardsToPlayer(*bundle, purchase);
    purchase.SalePrice = bundle->salePrice;
    purchase.FalsePrice = bundle->regularPrice;
}

void BundlesHandler::GiveRewardsToPlayer(const Package& bundle, PurchaseModel& purchase) {
    // A fraction of a credit is dropped, and the whole number serves both the grant and the
    // receipt. Bundles don't go through GetTotalAmountByPackage, so a `bonus` percentage set on
    // one would have no effect here.
    const auto credits = static_cast<std::int64_t>(bundle.credits);
    RewardPlayer(Consumable::credits, credits);
    RewardPlayer(Consumable::eggs, std::int64_t{bundle.eggs});
    RewardPlayer(Consumable::powerups, std::int64_t{bundle.powerups});
    RewardPlayer(Consumable::keys, std::int64_t{bundle.keys});
    purchase.AddReward(CREDITS, credits);
    purchase.AddReward(EGGS, bundle.eggs);
    purchase.AddReward(POWERUPS, bundle.powerups);
    purchase.AddReward(KEYS, bundle.keys);
}

}  // namespace zentorra
