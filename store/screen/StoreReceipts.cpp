/*
 * Shows receipts through two linked queues. StoreReceiptTrigger keeps server awards sorted in
 * shared state and hands them to the store view one at a time. StoreReceiptQueue feeds its lines
 * to one panel, watching the panel's active flag to learn that a line was collected. When its last
 * line is gone it posts OnLastReceiptClosed, and the trigger answers with the next award or
 * closes.
 */
#include "store/screen/StoreReceipts.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/ServerHandler.h"
#include "appui/screens/LocalizedText.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UILabel.h"
#include "store/Awards.h"
#include "store/screen/ItemDisplay.h"
#include "store/screen/StoreViewUI.h"
#include "store/screen/StoreWindowManager.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra {
namespace {

// Rewards are kept in ascending RewardPriority and no queued wrapper is empty. Ids stay in the set
// after their award is shown, which is what stops a repeated server list from queuing it again.
struct TriggerState {
    std::vector<StoreReceiptTrigger::RewardWrapper> orderedRewards;
    std::set<std::string, std::less<>> existingIds;
};

TriggerState& Trigger() {
    // Stands in when the engine has no state to give, so callers get a usable reference either
    // way.
    static TriggerState none;
    TriggerState* state = engine::StaticState<TriggerState>();
    return state != nullptr ? *state : none;
}

void Post(engine::Behaviour& sender, NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(sender.Self(), name);
    }
}

}  // namespace

void StoreReceiptDisplay::Show(Consumable consumable, const engine::Decimal& amount,
                               std::int32_t scale, ReceiptType receiptType) {
    gameObject().SetActive(true);
    if (itemDisplay) {
        itemDisplay->SetSprite(consumable, scale);
        itemDisplay->SetValue(amount.Format("#,##0"));
    }
    if (receiptTitle) receiptTitle->SetText(TranslateReceiptTypeToTitle(receiptType));
}

std::string StoreReceiptDisplay::TranslateReceiptTypeToTitle(ReceiptType type) {
    switch (type) {
        // Both kinds share the title: the game's name, then a fallback text that starts with a
        // line break, so the name stands on its own line.
        case ReceiptType::AWARD:
        case ReceiptType::GIFT: {
            const ApplicationConfig* config = App::Config();
            return fmt::format("{}{}", config != nullptr ? config->gameName : std::string(),
                               LocalizedText("has_given_you_lower", "\nHas Given You"));
        }
        case ReceiptType::PURCHASE:
            break;
    }
    return LocalizedText("Great Purchase!");
}

void StoreReceiptQueue::Awake() {
    if (storeReceiptDisplay) storeReceiptDisplay->gameObject().SetActive(false);
}

void StoreReceiptQueue::ShowStoreReceipts(const std::vector<ConsumableAmountPair>& receipts) {
    for (const ConsumableAmountPair& line : receipts) {
        if (line.Value > engine::Decimal()) queue.push_back(line);
    }
    // Joining with no lines still matters: the window's first Update then closes it and posts
    // OnLastReceiptClosed, which a waiting trigger needs to go on.
    if (StoreWindowManager* manager = StoreWindowManager::Instance()) manager->Add(gameObject());
}

void StoreReceiptQueue::ShowNextReceipt() {
    if (queue.empty()) return;
    // Copied, because the erase would leave a reference to the front dangling.
    const ConsumableAmountPair line = queue.front();
    queue.erase(queue.begin());
    ShowStoreReceipt(line.Key, line.Value, line.Scale, line.receiptType);
}

void StoreReceiptQueue::ShowStoreReceipt(Consumable consumable, const engine::Decimal& amount,
                                         std::int32_t scale, ReceiptType receiptType) {
    if (storeReceiptDisplay) storeReceiptDisplay->Show(consumable, amount, scale, receiptType);
}

void StoreReceiptQueue::Update() {
    const bool panelUp = storeReceiptDisplay && storeReceiptDisplay->gameObject().ActiveSelf();
    if (!queue.empty() && !panelUp) ShowNextReceipt();
    // Asked again because ShowNextReceipt may just have raised the panel. With two lines, the
    // first Update shows one, the Update after its collect shows the other, and the Update after
    // that finds nothing left and closes.
    if (storeReceiptDisplay && storeReceiptDisplay->gameObject().ActiveSelf()) return;
    // Hidden before the posts below: an observer of OnLastReceiptClosed may queue new receipts,
    // and hiding afterwards would close the window over them.
    gameObject().SetActive(false);
    if (!queue.empty()) return;
    Post(*this, notification::UpdatePlayerVIPBar);
    Post(*this, notification::OnLastReceiptClosed);
}

void StoreReceiptQueue::OnDisable() {
    Post(*this, notification::UpdatePlayerStats);
    // Lines still queued survive the closing; with the panel down, the next showing starts at the
    // first of them.
    if (storeReceiptDisplay) storeReceiptDisplay->gameObject().SetActive(false);
}

void StoreClubReceiptDisplay::ShowPointsGained(std::int32_t clubPoints) {
    if (clubPointsAmount) {
        clubPointsAmount->TickTo(engine::Decimal(clubPoints), engine::Decimal(), "#,##0",
                                 countUpDelay, TickOptions::TickUpOnly);
    }
    if (StoreWindowManager* manager = StoreWindowManager::Instance()) manager->Add(gameObject());
}

const std::vector<StoreReceiptTrigger::RewardWrapper>& StoreReceiptTrigger::OrderedRewards() {
    return Trigger().orderedRewards;
}

const std::set<std::string, std::less<>>& StoreReceiptTrigger::ExistingIds() {
    return Trigger().existingIds;
}

void StoreReceiptTrigger::QueueStoreReceipt(const std::vector<Award>& rewardList,
                                            int receiptPriority, bool showStoreAfter,
                                            int windowPriority) {
    if (rewardList.empty()) return;
    TriggerState& state = Trigger();
    RewardWrapper wrapper{{}, receiptPriority, showStoreAfter};
    for (const Award& award : rewardList) {
        if (!state.existingIds.contains(award.id)) wrapper.RewardList.push_back(award);
    }
    if (!wrapper.RewardList.empty()) {
        // Ids are recorded before the wrapper is moved into the queue, as the move takes its list
        // away.
        for (const Award& award : wrapper.RewardList) state.existingIds.insert(award.id);
        // Lower numbers come first and equal ones keep their arrival order: a 5 added to 1, 5, 9
        // lands between the 5 and the 9.
        const auto at =
            std::upper_bound(state.orderedRewards.begin(), state.orderedRewards.end(),
                             receiptPriority, [](int priority, const RewardWrapper& queued) {
                                 return priority < queued.RewardPriority;
                             });
        state.orderedRewards.insert(at, std::move(wrapper));
    }
    // Also when every award was queued before: a scene change may have dropped their window.
    // One already queued or on screen is left as it is.
    if (!state.orderedRewards.empty()) {
        ConnectionlessPopupManager::EnableWindow<StoreReceiptTrigger>(windowPriority);
    }
}

void StoreReceiptTrigger::Awake() {
    ObserveNotification(*this, notification::OnLastReceiptClosed,
                        &StoreReceiptTrigger::OnLastReceiptClosed);
}

void StoreReceiptTrigger::OnEnable() {
    ShowAward();
}

void StoreReceiptTrigger::ShowAward() {
    std::vector<RewardWrapper>& rewards = Trigger().orderedRewards;
    while (!rewards.empty()) {
        RewardWrapper& wrapper = rewards.front();
        Award award = wrapper.RewardList.front();
        wrapper.RewardList.erase(wrapper.RewardList.begin());
        // Read before the erase below, which can destroy the wrapper this reference points to.
        const bool showStoreAfter = wrapper.ShowStoreAfter;
        if (wrapper.RewardList.empty()) rewards.erase(rewards.begin());
        const std::optional<ConsumableAmountPair> line =
            AwardController::GeneratePairFromAward(award);
        // The award has already left the queue, so skipping it moves the loop on to the next one.
        if (!line) {
            engine::log::Warning("Award " + award.id + " skipped: no receipt shows " + award.kind);
            continue;
        }
        if (StoreViewUI* view = StoreViewUI::GetInstance())
            view->ShowReceipts({*line}, showStoreAfter);
        if (ServerHandler* server = ServerHandler::Instance()) server->CashOutAward(award.id);
        // Saved after the cash-out, so the save includes what that call has changed in the record
        // by then.
        if (zentorra::Player* record = Player()) record->SaveState();
        // One award per call; the next waits for OnLastReceiptClosed.
        return;
    }
    gameObject().SetActive(false);
}

void StoreReceiptTrigger::OnLastReceiptClosed() {
    // Ordinary purchase receipts post this too. A hidden trigger ignores it and leaves its awards
    // for OnEnable.
    if (!gameObject().ActiveInHierarchy()) return;
    if (Trigger().orderedRewards.empty()) {
        gameObject().SetActive(false);
        return;
    }
    ShowAward();
}

void PurchaseReceipt::OnEnable() {
    // ClassName is virtual, so the log names the derived receipt: a KeysReceipt with amount 5 logs
    // "KeysReceipt - 5 ".
    engine::log::Error(fmt::format("{} - {} ", ClassName(), amount));
    gameObject().SetActive(false);
}

}  // namespace zentorra
