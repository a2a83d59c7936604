/*
 * Stands in for the store's screens by turning each request into one line of text. Every request
 * goes through Record, which logs the line and appends it to the asked list, so the list keeps the
 * order of the calls. Opening the store also raises the open flag and posts a notification; no
 * method here lowers the flag again.
 */
#include "store/StoreView.h"

#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"

namespace zentorra {

// The line is logged before it is moved into the list; after the move its content can no longer be
// relied on.
void QueuedStoreView::Record(std::string line) {
    engine::log::Info("Store: " + line);
    asked.push_back(std::move(line));
}

void QueuedStoreView::OpenStore(Consumable tab, const std::string& specialMode) {
    // Set before the notification goes out, so a listener that asks IsStoreOpen() during the post
    // already gets true.
    open = true;
    Record(std::string("OpenStore ") + ConsumableName(tab) + " " + specialMode);
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, notification::OnStoreOpened);
    }
}

void QueuedStoreView::RefreshTabs() {
    Record("RefreshTabs");
}

// Two pairs with showStoreAfter false leave three lines; an empty list leaves only the closing
// marker, or nothing at all when showStoreAfter is true.
void QueuedStoreView::QueueReceipts(const std::vector<ConsumableAmountPair>& lines,
                                    bool showStoreAfter) {
    for (const ConsumableAmountPair& line : lines) {
        Record(std::string("ReceiptLine ") + ConsumableName(line.Key) + " " +
               line.Value.ToString());
    }
    if (!showStoreAfter) Record("ReceiptsKeepStoreShut");
}

void QueuedStoreView::QueueClubReceipt(std::int32_t clubPoints) {
    Record("ClubReceipt " + std::to_string(clubPoints));
}

void QueuedStoreView::QueueAwardReceipts(const std::vector<Award>& awards, int receiptPriority,
                                         bool showStoreAfter, int windowPriority) {
    for (const Award& award : awards) {
        // Priorities and the store flag are repeated in every award's line, as in "AwardReceipt a1
        // credits 500 3 nostore 7" for receipt priority 3 and window priority 7.
        Record("AwardReceipt " + award.id + " " + award.kind + " " + award.amount.ToString() + " " +
               std::to_string(receiptPriority) + " " + (showStoreAfter ? "store" : "nostore") +
               " " + std::to_string(windowPriority));
    }
}

void QueuedStoreView::QueueVipStatus(const PurchaseModel& purchase) {
    Record("VipStatus " + purchase.Id);
}

void QueuedStoreView::QueueScratchCard(const PurchaseModel& purchase, ScratchCardType type) {
    Record("ScratchCard " + purchase.Id + " " + std::to_string(static_cast<int>(type)));
}

void QueuedStoreView::ShowPurchaseFailed(const NativePurchase& failure) {
    Record(std::string("PurchaseFailed ") + ErrorCodeName(failure.errorCode));
}

void QueuedStoreView::ShowOutOfCreditsMessage() {
    Record("OutOfCreditsMessage");
}

void QueuedStoreView::ShowVipWindow() {
    Record("VipWindow");
}

void QueuedStoreView::ShowNotification(const std::string& message, int prompt, bool isKey) {
    Record("Notification " + message + " " + std::to_string(prompt) + (isKey ? " key" : ""));
}

void QueuedStoreView::OpenOutOfCreditsBanner(int priority) {
    Record("OutOfCreditsBanner " + std::to_string(priority));
}

void QueuedStoreView::OpenStorePlaceholder(int priority) {
    Record("StorePlaceholder " + std::to_string(priority));
}

void QueuedStoreView::OpenConsolationPopup(std::int32_t credits, int priority) {
    Record("ConsolationPopup " + std::to_string(credits) + " " + std::to_string(priority));
}

}  // namespace zentorra
