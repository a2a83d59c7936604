#pragma once
// The advert removal, bought as a special product: its stored state, the event the no-ads
// toggles follow, and the toggles and button themselves.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"

namespace zentorra {

class RemoveAdsPurchasedHandler {
public:
    static constexpr const char* noAdsKey = "player_no_ads";

    // Applies the purchase: stored, in the player record, synced, told, confirmed.
    static void HandlePurchase();
    // "player_no_ads" above 1; setting it stores 2 or 0.
    static bool PurchasedRemoveAds();
    static void PurchasedRemoveAds(bool bought);
    // False before the storage exists or while the "ADS" feature is locked (default level 9);
    // otherwise whether interstitials are on for this player.
    static bool PlayerSeesAds();

    using Subscribers = engine::ui::Callbacks<>;
    static Subscribers::Id SubscribeRemoveAdsPurchased(Subscribers::Function callback);
    static void UnsubscribeRemoveAdsPurchased(Subscribers::Id id);
};

// Shows or hides its object by the no-ads state: when enabled, and at once when the removal is
// bought (no scene change needed).
class NoAdsToggle : public engine::Behaviour {
protected:
    // activeWithAds: the object shows while the player sees adverts; applyOnWake: the state is
    // also applied when the behaviour wakes.
    NoAdsToggle(bool activeWithAds, bool applyOnWake)
        : activeWithAds_(activeWithAds), applyOnWake_(applyOnWake) {}
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply();

    bool activeWithAds_;
    bool applyOnWake_;
    engine::ui::Callbacks<>::Id subscription_ = 0;
};

// Shows its object exactly when the player sees no adverts.
class EnableOnNoAds : public NoAdsToggle {
public:
    EnableOnNoAds() : NoAdsToggle(false, true) {}
};

// Hides its object once the player sees no adverts.
class DisableOnNoAds : public NoAdsToggle {
public:
    DisableOnNoAds() : NoAdsToggle(true, false) {}
};

// Buys the configuration's "noAdsUpgrade" product.
class NoAdsPopupButton : public engine::Behaviour {
public:
    void OnClick();
};

}  // namespace zentorra
