#pragma once
// The store's logic facade: other features open the store through it, the purchase handler
// hands it every finished and failed purchase, and offers ask it which packages to show for a
// price. It draws nothing: it drives the store's screens through a StoreView.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Screen.h"
#include "store/StoreView.h"

namespace zentorra {

enum class PackagePreference { LAST_PURCHASE = 0 };

class StoreController : public engine::Behaviour {
public:
    static constexpr double minimumPreferredPurchase = 19.99;
    static constexpr const char* FREE_PACKAGE_ID = "FREE_PACKAGE_1";
    static constexpr const char* kGotFreeItemKey = "player_got_free_item";

    // The controller on the store's root object: asking for it builds the store screen. When
    // the store cannot be built ("Failed to instantiate Store. :(" is logged) the controller
    // stands on an object of its own, driving the queued stand-in. Kept across scenes.
    static StoreController* GetInstance();

    // The screen takes that orientation and auto-rotation is off in every direction.
    static void ForceOrientation(engine::ui::ScreenOrientation orientation);
    // In a scene whose name contains "main" (any case), auto-rotation is allowed again.
    static void ResetAutorotation();

    // The screens the controller drives; a QueuedStoreView until the store screen sets its own.
    StoreView& View() { return *view; }
    void SetView(std::shared_ptr<StoreView> newView) { view = std::move(newView); }

    bool ShowBuyWindowAfterOOC = false;
    bool ShouldShowFreeItem() const { return false; }

    void ShowBuyWindow(Consumable tab, const std::string& specialMode);
    static void UpdateStore();
    void ShowOutOfCreditsMessage();
    void ResumeAfterOutOfCredits();
    void ShowVipWindow() { view->ShowVipWindow(); }

    static void HandlePurchased(const PurchaseModel& purchase);
    static void HandlePurchaseFailed(const NativePurchase& nativePurchase);
    void DoHandlePurchase(const PurchaseModel& purchase);
    void NotifyPurchaseCompleted();
    void DisplayReceipts(const PurchaseModel& purchase);
    // The new player's free package: its credits and the taken flag in one save, the receipts,
    // a sync. Refused, with a log line, once the package was taken.
    void RedeemFreePackage(const PurchaseModel& freebie);

    // Package picks, in catalogue order (ascending price).
    static std::vector<PurchaseModel> TranslatePackages(Consumable kind);
    static std::vector<PurchaseModel> GetDisplayPurchases(Consumable kind, std::size_t count,
                                                          PackagePreference preference);
    static std::vector<PurchaseModel> GetNearestPackagesToPrice(Consumable kind, double priceTarget,
                                                                std::size_t count);
    // The window of `count` packages around the first at or above the target (the nearest when
    // none is), that one last; the whole list when it is not longer; empty for an empty list.
    static std::vector<PurchaseModel> PullNearestPackagesFromList(
        std::vector<PurchaseModel> packages, double priceTarget, std::size_t count,
        bool preferredIsCheapestPackage);
    static std::optional<PurchaseModel> GetTargetPackageToPrice(Consumable kind,
                                                                double priceTarget);
    static std::optional<PurchaseModel> GetNearestPackageToAmount(const engine::Decimal& credits);
    static std::vector<double> GetAvailablePricePoints(Consumable kind);
    // The catalogue package of the player's last purchase; nothing for the blank id or one the
    // catalogue lacks.
    static std::optional<PurchaseModel> FindLastPurchase();

protected:
    void Awake() override;

private:
    std::shared_ptr<StoreView> view = std::make_shared<QueuedStoreView>();
};

}  // namespace zentorra
