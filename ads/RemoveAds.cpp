/*
 * Records a bought advert removal and switches the objects that depend on it. HandlePurchase
 * writes the preference and the player record, asks the server for a flush, then runs a subscriber
 * list held once per engine. A NoAdsToggle joins that list on waking, leaves it on destruction,
 * and reads the advert state again when enabled.
 */
#include "ads/RemoveAds.h"

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/AdsWrapper.h"
#include "app/player/Player.h"
#include "app/server/ServerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "progression/features/FeatureLocker.h"
#include "store/Offers.h"
#include "store/StoreController.h"
#include "store/billing/InAppPurchasesManager.h"

namespace zentorra {
namespace {

RemoveAdsPurchasedHandler::Subscribers& RemoveAdsPurchased() {
    return engine::EngineState<RemoveAdsPurchasedHandler::Subscribers>();
}

}  // namespace

// State is written before the subscribers run, so a callback that reads it already finds the
// removal.
void RemoveAdsPurchasedHandler::HandlePurchase() {
    engine::log::Info("PURCHASED NO ADS");
    PurchasedRemoveAds(true);
    engine::Prefs::Current().Flush();
    if (Player* player = App::Player()) {
        player->no_ads = 2;
        player->MaxItemPurchased("removeads1");
    }
    if (ServerHandler* server = ServerHandler::Instance()) server->RequestDataFlush();
    RemoveAdsPurchased()();
    if (StoreController* store = StoreController::GetInstance()) {
        store->View().ShowNotification("no_longer_ads", static_cast<int>(PromptType::OK), false);
    }
}

bool RemoveAdsPurchasedHandler::PurchasedRemoveAds() {
    // The purchase stores 2, which passes; a missing key reads as 0, and a stored 1 does not count
    // as bought.
    return engine::Prefs::Current().GetInt(noAdsKey, 0) > 1;
}

void RemoveAdsPurchasedHandler::PurchasedRemoveAds(bool bought) {
    engine::Prefs::Current().SetInt(noAdsKey, bought ? 2 : 0);
}

bool RemoveAdsPurchasedHandler::PlayerSeesAds() {
    if (App::Storage() == nullptr || !FeatureLocker::IsFeatureUnlocked("ADS", 9)) return false;
    return AdsWrapper::InterstitialAdsEnabled();
}

RemoveAdsPurchasedHandler::Subscribers::Id RemoveAdsPurchasedHandler::SubscribeRemoveAdsPurchased(
    Subscribers::Function callback) {
    return RemoveAdsPurchased().Add(std::move(callback));
}

void RemoveAdsPurchasedHandler::UnsubscribeRemoveAdsPurchased(Subscribers::Id id) {
    RemoveAdsPurchased().Remove(id);
}

void NoAdsToggle::Awake() {
    if (applyOnWake_) Apply();
    const engine::Ref<NoAdsToggle> self(this);
    subscription_ = RemoveAdsPurchasedHandler::SubscribeRemoveAdsPurchased([self] {
        // Uses the known outcome without asking PlayerSeesAds: activeWithAds_ false shows the
        // object, true hides it.
        if (self) self->gameObject().SetActive(!self->activeWithAds_);
    });
}

void NoAdsToggle::OnEnable() {
    Apply();
}

void NoAdsToggle::OnDestroy() {
    RemoveAdsPurchasedHandler::UnsubscribeRemoveAdsPurchased(subscription_);
}

void NoAdsToggle::Apply() {
    // Equality covers both kinds of toggle: with adverts seen, activeWithAds_ true gives shown and
    // false gives hidden.
    gameObject().SetActive(RemoveAdsPurchasedHandler::PlayerSeesAds() == activeWithAds_);
}

void NoAdsPopupButton::OnClick() {
    const ApplicationConfig* config = App::Config();
    const auto product = config != nullptr ? config->Key("noAdsUpgrade") : std::nullopt;
    // Without a configuration or its product key the press does nothing.
    if (product) InAppPurchasesManager::Instance().Purchase(*product);
}

}  // namespace zentorra
