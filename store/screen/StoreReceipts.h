#pragma once
// What the player is shown after goods reach the record, before the counters move: one store
// receipt per currency, one after another inside the store, then the club points; and the
// server's awards, shown through the same receipts one showing at a time from a window of the
// app's queue (StoreReceiptTrigger).

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/server/Awards.h"
#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "store/PurchasesHandler.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

class ItemDisplay;
class TickUpLabel;

// The receipt panel: one line at a time; its collect button hides it.
class StoreReceiptDisplay : public engine::Behaviour {
public:
    engine::Ref<ItemDisplay> itemDisplay;
    engine::Ref<engine::GameObject> collectButton;
    engine::Ref<engine::ui::UILabel> receiptTitle;

    void Show(Consumable consumable, const engine::Decimal& amount, std::int32_t scale,
              ReceiptType receiptType);
    static std::string TranslateReceiptTypeToTitle(ReceiptType type);
    void Collect() { gameObject().SetActive(false); }
};

// A window of the store's queue that shows its lines one after another on the receipt panel.
// Closing it refreshes the player's displays; closing it with nothing left refreshes the VIP bar
// and tells that the last receipt is closed.
class StoreReceiptQueue : public engine::Behaviour {
public:
    engine::Ref<StoreReceiptDisplay> storeReceiptDisplay;
    std::vector<ConsumableAmountPair> queue;

    // Lines of 0 or less are dropped; the queue's window joins the store's queue either way.
    void ShowStoreReceipts(const std::vector<ConsumableAmountPair>& receipts);
    void ShowNextReceipt();
    void ShowStoreReceipt(Consumable consumable, const engine::Decimal& amount, std::int32_t scale,
                          ReceiptType receiptType);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

class StoreClubReceiptDisplay : public engine::Behaviour {
public:
    engine::Ref<TickUpLabel> clubPointsAmount;
    engine::Ref<engine::GameObject> collectButton;
    float countUpDelay = 1;

    // Counts the points up from 0 and queues the club receipt in the store.
    void ShowPointsGained(std::int32_t clubPoints);
    void Collect() { gameObject().SetActive(false); }
};

// A window of the app's queue that holds it while server awards are shown in the store.
class StoreReceiptTrigger : public DefaultHandler {
public:
    struct RewardWrapper {
        std::vector<Award> RewardList;
        int RewardPriority = 0;
        bool ShowStoreAfter = false;
    };

    // Each award id is queued once per process; the trigger window opens at windowPriority.
    static void QueueStoreReceipt(const std::vector<Award>& rewardList, int receiptPriority,
                                  bool showStoreAfter, int windowPriority);
    static const std::vector<RewardWrapper>& OrderedRewards();
    static const std::set<std::string, std::less<>>& ExistingIds();

    // Shows the next award that a receipt can show and cashes it; an award of a kind no receipt
    // line names is skipped (logged) and left with the server handler. Closes the trigger when
    // nothing is left to show.
    void ShowAward();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnLastReceiptClosed();
};

// Stand-ins of an older receipt: one that shows logs itself and hides.
class PurchaseReceipt : public engine::Behaviour {
public:
    std::int32_t amount = 0;
    engine::Ref<engine::ui::UILabel> amountLabel;

protected:
    void OnEnable() override;
    virtual const char* ClassName() const { return "PurchaseReceipt"; }
};

class CreditsReceipt : public PurchaseReceipt {
protected:
    const char* ClassName() const override { return "CreditsReceipt"; }
};
class KeysReceipt : public PurchaseReceipt {
protected:
    const char* ClassName() const override { return "KeysReceipt"; }
};
class EggsReceipt : public PurchaseReceipt {
protected:
    const char* ClassName() const override { return "EggsReceipt"; }
};

}  // namespace zentorra
