#pragma once
// The store screen: built once per process from the template "prefabs/StoreRoot" and kept
// across scenes. It has a camera of its own that takes over the display while the store is open
// (the store counts as open exactly while that camera's object is active), forces a landscape
// layout, and shows its popups through its own window queue (StoreWindowManager).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "app/tracking/PurchaseRecords.h"
#include "store/StoreView.h"

namespace engine::ui {
class UICamera;
class UILabel;
}  // namespace engine::ui

namespace zentorra {

class CameraOperator;
class StatViewReplicator;
class StoreClubReceiptDisplay;
class StoreReceiptQueue;
class StoreTabs;
class StoreWindowManager;
class ExternalStoreWindowControl;

// Asking for it builds the store: it keeps itself across scenes and makes the store template's
// copy, "Store (instanced)", its child.
class StoreRootOnDemand : public MonoSingletonSelfGenerating<StoreRootOnDemand> {
public:
    static constexpr const char* kTemplate = "prefabs/StoreRoot";

protected:
    void Awake() override;
};

// The template's root; a second one removes its own object.
class StoreRoot : public engine::Behaviour {
protected:
    void Awake() override;
};

// Asks for the persistent UI root four frames after it wakes.
class StoreSpawner : public engine::Behaviour {
protected:
    void Awake() override;

private:
    engine::Routine AskForMonolith();
};

class StoreViewUI : public MonoSingleton<StoreViewUI> {
public:
    static constexpr const char* kNoLayoutsManager =
        "Can't force landscape for store because UISavedLayoutsManager.Instance is null.";

    // Builds the store on first use; none (logged) when it cannot be built.
    static StoreViewUI* GetInstance();

    // Whether the main store window comes back when the store's queue runs empty; each receipt
    // showing sets it. True until then.
    static bool ShowStoreWindowAfterReceipts();
    static void SetShowStoreWindowAfterReceipts(bool show);

    engine::Ref<StoreReceiptQueue> storeReceiptQueue;
    engine::Ref<StoreClubReceiptDisplay> clubPointsReceipt;
    engine::Ref<engine::GameObject> vipHelpWindow;
    engine::Ref<engine::GameObject> vipStatusWindow;
    engine::Ref<engine::GameObject> purchaseFailedMessage;
    engine::Ref<engine::GameObject> OutOfCreditsMessageWindow;
    engine::Ref<engine::GameObject> MessagePopup;
    engine::Ref<engine::ui::UICamera> StoreCamera;
    engine::Ref<StoreTabs> storeTabs;
    engine::Ref<engine::GameObject> storeWindow;
    engine::Ref<CameraOperator> camOperator;
    engine::Ref<ExternalStoreWindowControl> externalWindowControl;
    engine::Ref<StatViewReplicator> statViewReplicator;
    std::string specialMode = "none";
    engine::Ref<engine::GameObject> scratchCard;
    std::vector<ConsumableAmountPair> testStoreReceipts;
    engine::Ref<StoreWindowManager> windowManager;

    void OpenStore(Consumable tab);
    void EnableStoreCamera();
    void NotifyStoreOpened();
    void ShowStoreWindowUI(bool isActive);
    void CloseStore();
    bool StoreCameraActive() const;

    void ShowOutOfCredits();
    void ShowNotification(const std::string& message, int prompt, bool messageIsLocalizationKey);
    void ShowVipWindow();
    void ShowPurchaseFailed();
    void QueueWindow(engine::GameObject& window);
    void ClearStoreWindows();
    void RefreshTabs();

    // Receipts.
    void ShowReceipts(const std::vector<ConsumableAmountPair>& ezAmounts, bool showStoreAfter);
    void ShowClubPointsGained(std::int32_t amount);
    void ShowVipStatusWindow(const PurchaseModel& purchased);
    void ShowScratchCard(const PurchaseModel& purchase, ScratchCardType scratchCardType);
    void OpenStoreReceiptTest();

    CameraOperator* StoreCameraOperator();

    void InitMonoSingleton() override;

private:
    void AddToStoreQueue(engine::GameObject* window);
    engine::Ref<CameraOperator> storeCameraOperator_;
};

// What the store controller drives, on the store screen.
class StoreScreenView : public StoreView {
public:
    explicit StoreScreenView(StoreViewUI& screen) : screen_(screen) {}

    void OpenStore(Consumable tab, const std::string& specialMode) override;
    bool IsStoreOpen() const override;
    void RefreshTabs() override;
    void QueueReceipts(const std::vector<ConsumableAmountPair>& lines,
                       bool showStoreAfter) override;
    void QueueClubReceipt(std::int32_t clubPoints) override;
    void QueueAwardReceipts(const std::vector<Award>& awards, int receiptPriority,
                            bool showStoreAfter, int windowPriority) override;
    void QueueVipStatus(const PurchaseModel& purchase) override;
    void QueueScratchCard(const PurchaseModel& purchase, ScratchCardType type) override;
    void ShowPurchaseFailed(const NativePurchase& failure) override;
    void ShowOutOfCreditsMessage() override;
    void ShowVipWindow() override;
    void ShowNotification(const std::string& message, int prompt, bool isKey) override;
    void OpenOutOfCreditsBanner(int priority) override;
    void OpenStorePlaceholder(int priority) override;
    void OpenConsolationPopup(std::int32_t credits, int priority) override;

private:
    engine::Ref<StoreViewUI> screen_;
};

}  // namespace zentorra
