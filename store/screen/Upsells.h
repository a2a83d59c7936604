#pragma once
// The upsell windows: the scaled upsell, a row of package buttons nearest to what the player
// last paid, and the upsell window that holds one with its videos group beside it.

#include <cstdint>
#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "store/Offers.h"

namespace engine::ui {
class UIGrid;
}

namespace zentorra {

class StoreItemButton;

// Marks the upsell's purchase group.
class ScalePurchaseOnShow : public engine::Behaviour {};

class ScaledUpsell : public engine::Behaviour {
public:
    // The template its package buttons are made from (a StoreItemButton).
    std::string buttonTemplate;
    std::size_t numberOfButtonsToDisplay = 3;
    engine::Ref<engine::ui::UIGrid> displayNode;
    Consumable consumableType = Consumable::credits;
    PackagePreference upsellTargetPreference = PackagePreference::LAST_PURCHASE;
    PackageOrder OrderButtonsBy = PackageOrder::PRICE;
    // Hides itself after a click.
    bool isIndependentWindow = false;
    std::vector<engine::Ref<StoreItemButton>> actualButtons;
    // A package button was clicked; the button buys its package itself.
    engine::ui::Callbacks<ScaledUpsell&> PurchaseClicked;

protected:
    void OnEnable() override;

private:
    void CreateButtons();
    void Clicked();

    bool buttonsCreated = false;
};

class Upsell : public engine::Behaviour {
public:
    static constexpr const char* kTimesLookedKey = "times_looked_at_upsell";

    // The template of the videos group, added beside the purchase group at the first wake.
    std::string videosGroupTemplate;
    engine::Ref<engine::GameObject> OmniPurchaseGroup;
    engine::Ref<engine::GameObject> EarnMoreVideosGroup;

    // A social invite was received: the upsell shows again.
    void HandleSocialReceiptInviteSucceeded();
    std::int32_t TimesOpened() const { return timesOpened; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowStep();

    bool hasInitialized = false;
    std::int32_t timesOpened = 0;
};

}  // namespace zentorra
