/*
 * Switches advert-related scene objects on and off as the game's state changes. The tag handler
 * collects its objects once in Awake and applies a single policy answer to them whenever a
 * notification, a resume or its own enabling calls for it. The button manager does the same for
 * its two buttons from its own flag.
 */
#include "ads/AdsStateObjects.h"

#include "app/core/NotificationCenter.h"
#include "app/player/AdsWrapper.h"
#include "engine/core/GameObject.h"

namespace zentorra {
namespace {

// Walks the whole subtree, the root included, and goes on below a tagged object, so nested tagged
// objects are listed too.
void AddTagged(engine::GameObject& object, std::vector<engine::Ref<engine::GameObject>>& into) {
    if (object.CompareTag(SlotsRemoveAdsTagHandler::kTag)) into.emplace_back(&object);
    for (engine::GameObject* child : object.Children()) AddTagged(*child, into);
}

}  // namespace

void SlotsRemoveAdsTagHandler::Awake() {
    objects_.clear();
    // Listed once: objects added or tagged under the handler later are not switched.
    AddTagged(gameObject(), objects_);
}

void SlotsRemoveAdsTagHandler::OnEnable() {
    ObserveNotification(*this, notification::OnDataReady, &SlotsRemoveAdsTagHandler::Check);
    ObserveNotification(*this, notification::OnLevelUp, &SlotsRemoveAdsTagHandler::Check);
    // Catches up with changes announced while the handler was disabled and not listening.
    Check();
}

void SlotsRemoveAdsTagHandler::OnDisable() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnDataReady);
        center->RemoveObserver(Self(), notification::OnLevelUp);
    }
}

void SlotsRemoveAdsTagHandler::OnApplicationPause(bool paused) {
    if (!paused) Check();
}

void SlotsRemoveAdsTagHandler::Check() {
    const bool show = AdsWrapper::CanShowAds();
    for (const auto& object : objects_) {
        // The test skips a reference whose object no longer exists.
        if (object) object->SetActive(show);
    }
}

// These observers stay until OnDestroy; OnDataReady arrives through the base class instead, as
// DoOnDataReady.
void EarnMoreBuyMoreManager::DoAwake() {
    ObserveNotification(*this, notification::OnPurchaseCompleted, &EarnMoreBuyMoreManager::Check);
    ObserveNotification(*this, notification::OnServerResponded, &EarnMoreBuyMoreManager::Check);
    ObserveNotification(*this, notification::OnLevelUp, &EarnMoreBuyMoreManager::Check);
}

void EarnMoreBuyMoreManager::OnDestroy() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnPurchaseCompleted);
        center->RemoveObserver(Self(), notification::OnServerResponded);
        center->RemoveObserver(Self(), notification::OnLevelUp);
    }
}

void EarnMoreBuyMoreManager::Check() {
    if (BuyMoreButton) BuyMoreButton->SetActive(showBuyMoreForNonPurchasers);
    if (EarnMoreButton) EarnMoreButton->SetActive(false);
}

}  // namespace zentorra
