/*
 * Two paths by which credits reach the player outside a purchase. Gifts passed to AwardController
 * go to the server handler first, and the awards it holds are then queued as receipts, with a set
 * of ids keeping out repeats. ConsolationAward keeps one gift in the preferences: purchases raise
 * it, a popup offers it, and only collecting clears it. The controller's instance and the flag
 * that delays an offer to the end of a spin share one engine-wide state, so code here tests that
 * state for null before using it.
 */
#include "store/Awards.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/ServerHandler.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "store/OutOfCreditsFlow.h"
#include "store/StoreController.h"
#include "store/StoreServices.h"
#include "store/billing/InAppPurchasesManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

struct AwardState {
    engine::Ref<AwardController> instance;
    bool waitingToShowAtSpinEnd = false;
};

StoreView* View() {
    StoreController* controller = StoreController::GetInstance();
    return controller != nullptr ? &controller->View() : nullptr;
}

}  // namespace

AwardController* AwardController::Instance() {
    AwardState* state = engine::StaticState<AwardState>();
    if (state == nullptr) return nullptr;
    if (!state->instance) state->instance = engine::FindObjectOfType<AwardController>();
    if (!state->instance) {
        state->instance =
            &engine::GameObject::Create("AwardController").AddComponent<AwardController>();
    }
    return state->instance.Get();
}

void AwardController::DoAwake() {
    AwardState* state = engine::StaticState<AwardState>();
    // A second controller removes its whole object and stops here, so the registered one keeps its
    // set of queued ids and two controllers never queue the same award.
    if (state != nullptr && state->instance && state->instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    if (state != nullptr) state->instance = this;
    gameObject().Detach();
    engine::DontDestroyOnLoad(gameObject());
}

void AwardController::OnSceneLoaded(const std::string& /*sceneName*/) {
    // The ids must be forgotten before the retrieval. Otherwise each held award would count as
    // already queued and get no receipt in the new scene.
    queued_.clear();
    TryRetrieveAwards();
}

void AwardController::AddAward(const std::vector<ConsumableAmountPair>& someAwards) {
    ServerHandler* server = ServerHandler::Instance();
    if (server == nullptr) return;
    std::vector<Award> awards;
    awards.reserve(someAwards.size());
    for (const ConsumableAmountPair& pair : someAwards) {
        // Each generated award gets a fresh local id, so two equal pairs stay two awards and both
        // pass the duplicate check in TryRetrieveAwards.
        awards.push_back(GenerateAwardFromPair(pair));
    }
    server->AddAwards(std::move(awards));
    TryRetrieveAwards();
}

void AwardController::TryRetrieveAwards() {
    ServerHandler* server = ServerHandler::Instance();
    StoreView* view = View();
    // Leaving before any id is marked matters: without a store view nothing is queued, and a later
    // call can still pick up the same awards.
    if (server == nullptr || view == nullptr) return;
    std::vector<Award> fresh;
    for (const Award& award : server->Awards()) {
        // insert reports true only for an id not yet in the set, so this one call both tests and
        // marks the award.
        if (queued_.insert(award.id).second) fresh.push_back(award);
    }
    if (!fresh.empty()) view->QueueAwardReceipts(fresh, kReceiptPriority, false, kWindowPriority);
}

std::optional<ConsumableAmountPair> AwardController::GeneratePairFromAward(Award& award) {
    // The default is written into the caller's award, which is why the parameter is a non-const
    // reference.
    if (award.kind.empty()) award.kind = ConsumableName(Consumable::credits);
    const std::optional<Consumable> kind = ConsumableFromName(award.kind);
    if (!kind) {
        engine::log::Error("Award " + award.id + " has a kind no receipt can show: " + award.kind);
        return std::nullopt;
    }
    return ConsumableAmountPair{*kind, award.amount, 4, ReceiptType::AWARD};
}

Award AwardController::GenerateAwardFromPair(const ConsumableAmountPair& cap) {
    return Award{AwardList::NewLocalId(), ConsumableName(cap.Key), cap.Value, {}};
}

float ConsolationAward::StoredLowCreditsAward() {
    const std::optional<engine::PrefValue> stored = engine::Prefs::Current().GetValue(kStoredKey);
    if (!stored) return 0.0f;
    // Only a value stored as a float is accepted. One stored under the key with another type takes
    // the warning path, while a missing key gives 0 silently.
    const float* value = std::get_if<float>(&*stored);
    if (value == nullptr || !std::isfinite(*value) || *value < 0.0f) {
        engine::log::Warning(
            std::string("The stored consolation gift does not read; none is offered: ") +
            kStoredKey);
        return 0.0f;
    }
    return *value;
}

// Sets the value without flushing. Callers write it out: UpdateFromLastPurchase flushes at once,
// and the popup relies on the player's save.
void ConsolationAward::StoredLowCreditsAward(float credits) {
    engine::Prefs::Current().SetFloat(kStoredKey, credits);
}

bool ConsolationAward::TryShowConsolation() {
    engine::log::Warning("TRY SHOW CONSOLATION");
    const float gift = StoredLowCreditsAward();
    // Both conditions are checked before the view is touched. The return value tells OOCFlow
    // whether to end its run in favour of the gift.
    if (!StoreServices::Current().playerIsWhale() || gift <= 0.0f) return false;
    StoreView* view = View();
    if (view == nullptr) return false;
    engine::log::Warning("... SHOWING!");
    // The cast drops the fraction, so a stored 2500.25 is offered as 2500.
    view->OpenConsolationPopup(static_cast<std::int32_t>(gift), ConsolationAwardPopup::kPriority);
    return true;
}

bool ConsolationAward::GetReadyToGrantLowCreditAward() {
    if (StoredLowCreditsAward() <= 0.0f) return false;
    // Only sets a flag; OnSpinEnded makes the offer and checks again whether the player qualifies.
    if (AwardState* state = engine::StaticState<AwardState>()) state->waitingToShowAtSpinEnd = true;
    return true;
}

void ConsolationAward::UpdateFromLastPurchase() {
    const std::optional<PurchaseModel> last = StoreController::FindLastPurchase();
    if (!last) return;
    // Capped before the cast, because converting a double outside the int32 range is undefined
    // behaviour. The resulting gift is at most 536,870,912, which fits an int32 when it is read
    // back.
    const double credits =
        std::min(last->Credits().ToDouble(), double{std::numeric_limits<std::int32_t>::max()});
    // For 10,001 credits this gives 2500.25; the fraction is kept in the preferences.
    const float gift = static_cast<float>(static_cast<std::int32_t>(credits) * 0.25);
    // The gift only grows here: 2500.25 replaces a stored 2000 but leaves a stored 3000 alone.
    if (gift > StoredLowCreditsAward()) {
        StoredLowCreditsAward(gift);
        engine::Prefs::Current().Flush();
    }
}

void ConsolationAward::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &ConsolationAward::OnDataReady);
    Answers("OnSpinEnded", &ConsolationAward::OnSpinEnded);
    // The out-of-credits run offers the gift itself where it runs.
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    if (center != nullptr && engine::FindObjectOfType<OOCFlow>() == nullptr) {
        center->AddObserver(Self(), notification::OnSpinEnded);
    }
}

void ConsolationAward::OnDestroy() {
    // The listener exists only after OnDataReady has run. The state check keeps a teardown without
    // a running engine from reaching for the purchases manager.
    if (isInitialized && engine::StaticState<AwardState>() != nullptr) {
        InAppPurchasesManager::Instance().RemovePurchaseListeners(this);
    }
}

void ConsolationAward::OnDataReady() {
    // The notification may arrive more than once; the flag keeps the purchase listener from being
    // added twice.
    if (isInitialized) return;
    isInitialized = true;
    InAppPurchasesManager::Instance().addPurchaseListener(
        this, [](const NativePurchase&) { UpdateFromLastPurchase(); },
        [](const NativePurchase&) {});
}

void ConsolationAward::OnSpinEnded() {
    AwardState* state = engine::StaticState<AwardState>();
    if (state == nullptr || !state->waitingToShowAtSpinEnd) return;
    TryShowConsolation();
    // Cleared whether or not the popup opened, so each GetReadyToGrantLowCreditAward leads to one
    // attempt at most.
    state->waitingToShowAtSpinEnd = false;
}

void ConsolationAwardPopup::Show(std::int32_t creditsAmount) {
    creditsToGive = creditsAmount;
    creditsGrantedLabel = engine::Decimal(creditsAmount).Format("#,##0");
    if (creditsLabel) creditsLabel->SetText(creditsGrantedLabel);
    ConnectionlessPopupManager::EnableWindow<ConsolationAwardPopup>(kPriority);
}

void ConsolationAwardPopup::collectButtonPressed() {
    Player* player = App::Player();
    const auto stored = static_cast<std::int32_t>(ConsolationAward::StoredLowCreditsAward());
    // The stored gift is read again, since it may have changed while the popup waited. With 2500
    // shown and 2500.25 stored it pays 2500; if the gift was cleared meanwhile it pays nothing.
    const std::int32_t paid = std::min(creditsToGive, stored);
    if (player != nullptr && paid > 0) {
        player->AddCredits(paid, "");
        // Cleared in full, fraction included, and before SaveState, so that no save holds the paid
        // credits together with a gift that can still be collected.
        ConsolationAward::StoredLowCreditsAward(0.0f);
        // The credits and the cleared gift reach the store in one flush.
        player->SaveState();
        if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
            center->PostNotification(Self(), notification::UpdatePlayerStats);
        }
    }
    // A second press finds 0 here and pays nothing. This also runs without a player, in which case
    // the stored gift is left for a later offer.
    creditsToGive = 0;
    gameObject().SetActive(false);
}

}  // namespace zentorra
