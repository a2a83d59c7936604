#pragma once
// What the store's logic asks of the store's screens and of the windows it opens. The store
// screen installs its own; until then the store keeps QueuedStoreView, which holds what was
// asked for, in order, and logs it.

#include <memory>
#include <string>
#include <vector>

#include "app/server/Awards.h"
#include "app/tracking/PurchaseRecords.h"

namespace zentorra {

class StoreView {
public:
    virtual ~StoreView() = default;
    virtual void OpenStore(Consumable tab, const std::string& specialMode) = 0;
    virtual bool IsStoreOpen() const = 0;
    virtual void RefreshTabs() = 0;
    // The store's window queue; a receipt of a gift from outside the store leaves it closed.
    virtual void QueueReceipts(const std::vector<ConsumableAmountPair>& lines,
                               bool showStoreAfter) = 0;
    virtual void QueueClubReceipt(std::int32_t clubPoints) = 0;
    // The server's awards; collecting one's receipt cashes it out (ServerHandler::CashOutAward).
    virtual void QueueAwardReceipts(const std::vector<Award>& awards, int receiptPriority,
                                    bool showStoreAfter, int windowPriority) = 0;
    virtual void QueueVipStatus(const PurchaseModel& purchase) = 0;
    virtual void QueueScratchCard(const PurchaseModel& purchase, ScratchCardType type) = 0;
    virtual void ShowPurchaseFailed(const NativePurchase& failure) = 0;
    virtual void ShowOutOfCreditsMessage() = 0;
    virtual void ShowVipWindow() = 0;
    virtual void ShowNotification(const std::string& message, int prompt, bool isKey) = 0;
    // Windows of the app's queue, at their priorities (lower shows first).
    virtual void OpenOutOfCreditsBanner(int priority) = 0;
    virtual void OpenStorePlaceholder(int priority) = 0;
    virtual void OpenConsolationPopup(std::int32_t credits, int priority) = 0;
};

class QueuedStoreView : public StoreView {
public:
    void OpenStore(Consumable tab, const std::string& specialMode) override;
    bool IsStoreOpen() const override { return open; }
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

    // What was asked for, one line each, as "ReceiptLine credits 3600" (then
    // "ReceiptsKeepStoreShut" when the store is not to open after them).
    std::vector<std::string> asked;
    bool open = false;

private:
    void Record(std::string line);
};

}  // namespace zentorra
