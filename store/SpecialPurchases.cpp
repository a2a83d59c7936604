/*
 * Applies purchases that switch something on or give a one-off reward. MakeStandard puts the
 * handlers and the manager on one object kept across scenes; on initialisation the manager
 * collects the handlers beside it, then routes a purchased id to the first one that claims it. A
 * failure carries no product id, so it goes to the whole list instead. The effects leave here
 * through StoreServices, a preference or the store controller.
 */
#include "store/SpecialPurchases.h"

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/NotificationCenter.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "store/PackagesManager.h"
#include "store/StoreController.h"
#include "store/StoreServices.h"

namespace zentorra {

// The manager is added last because InitMonoSingleton collects the handlers present on the object
// at that moment; one added afterwards would not be in SPHs.
SpecialPurchaseManager& SpecialPurchaseManager::MakeStandard() {
    if (SpecialPurchaseManager* existing = Instance()) return *existing;
    auto& object = engine::GameObject::Create("SpecialPurchaseManager");
    engine::DontDestroyOnLoad(object);
    object.AddComponent<RemoveAdsPurchasedHandler>();
    object.AddComponent<LevelUpDualRewardHandler>();
    object.AddComponent<HalfBonusTimePurchasedHandler>();
    object.AddComponent<ChestHandler>();
    object.AddComponent<GeneralPurchaseFailedHandler>();
    return object.AddComponent<SpecialPurchaseManager>();
}

void SpecialPurchaseManager::InitMonoSingleton() {
    ObserveNotification(*this, notification::OnDataReady, &SpecialPurchaseManager::OnDataReady);
    for (SpecialPurchaseHandler* handler : gameObject().GetComponents<SpecialPurchaseHandler>()) {
        SPHs.emplace_back(handler);
    }
}

void SpecialPurchaseManager::HandlePurchased(const PurchaseModel& purchase) {
    DelegatePurchaseToHandler(purchase.Id);
}

void SpecialPurchaseManager::DelegatePurchaseToHandler(const std::string& purchased) {
    engine::log::Warning(std::string(64, '~'));
    engine::log::Warning("PURCHASED SPECIAL, ID: " + purchased);
    // An id that no handler claims leaves only the log lines above.
    if (SpecialPurchaseHandler* handler = GetHandler(purchased)) handler->HandlePurchase(purchased);
}

SpecialPurchaseHandler* SpecialPurchaseManager::GetHandler(const std::string& id) const {
    for (const auto& handler : SPHs) {
        if (handler && handler->CanHandlePurchase(id)) return handler.Get();
    }
    return nullptr;
}

void SpecialPurchaseManager::ErrorInPurchase(const std::string& errorMessage) {
    engine::log::Error("FAILED: " + errorMessage);
    for (const auto& handler : SPHs) {
        if (handler) handler->HandlePurchaseFailed();
    }
}

// Read from the configuration on each call rather than kept. Without a configuration or the key
// the result is empty, which matches no real product id.
std::string RemoveAdsPurchasedHandler::PackageId() const {
    const ApplicationConfig* config = App::Config();
    return config != nullptr ? config->Key("noAdsUpgrade").value_or("") : std::string();
}

void RemoveAdsPurchasedHandler::HandlePurchase(const std::string& /*id*/) {
    StoreServices::Current().removeAds();
}

void LevelUpDualRewardHandler::HandlePurchase(const std::string& /*id*/) {
    StoreServices::Current().giveBothLevelUpRewards();
}

// Reached for any failed special purchase, not just this product, since ErrorInPurchase does not
// ask who claims it.
void LevelUpDualRewardHandler::HandlePurchaseFailed() {
    StoreServices::Current().setLevelUpButtonsActive(true);
}

// Compares with the in-game product id, not with PackageId(), which here returns the preference
// key.
bool HalfBonusTimePurchasedHandler::CanHandlePurchase(const std::string& id) const {
    return id == InGamePurchasesConstants::kDoubler;
}

void HalfBonusTimePurchasedHandler::HandlePurchase(const std::string& /*id*/) {
    TrackerManager::Instance().track(Events::BONUS_DOUBLER_PURCHASED);
    // Committed by the purchase's own save, in the same flush as the rest of the purchase.
    engine::Prefs::Current().SetInt(kPreference, 1);
}

// This handler claims no id, so it acts only on failures. The message given to ErrorInPurchase
// stays in the log; the window gets this fixed error.
void GeneralPurchaseFailedHandler::HandlePurchaseFailed() {
    StoreController::HandlePurchaseFailed(
        NativePurchase(NativePurchaseErrorCode::Unknown, "special purchase failed"));
}

}  // namespace zentorra
