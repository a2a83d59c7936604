/*
 * Runs the sequence that starts when the player has no credits left: a banner, then either the
 * consolation gift or a video offer, then the store, and finally an interstitial or the more-games
 * prompt. OOCFlow holds the state of the run, and the callbacks from videos, the store and adverts
 * move it on, doing nothing when no run is showing. Each run compares credits with the amount at
 * its start, and a rise ends it early. OutOfCreditsMessage is the banner; its first update after
 * being shown makes the video offer.
 */
#include "store/OutOfCreditsFlow.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "appui/progress/ProgressHooks.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "store/Awards.h"
#include "store/PackagesManager.h"
#include "store/StoreController.h"
#include "store/StoreServices.h"

namespace zentorra {
namespace {

struct FlowState {
    engine::Ref<OOCFlow> instance;
};

engine::Decimal CurrentCredits() {
    const Player* player = App::Player();
    return player != nullptr ? player->credits() : engine::Decimal();
}

StoreView* View() {
    StoreController* controller = StoreController::GetInstance();
    return controller != nullptr ? &controller->View() : nullptr;
}

}  // namespace

OOCFlow* OOCFlow::Instance() {
    FlowState* state = engine::StaticState<FlowState>();
    if (state == nullptr) return nullptr;
    // The flow is only looked up, never created, so in a scene without one Show does nothing and
    // Showing is false.
    if (!state->instance) state->instance = engine::FindObjectOfType<OOCFlow>();
    return state->instance.Get();
}

void OOCFlow::Show() {
    if (OOCFlow* flow = Instance()) flow->StartRun();
}

bool OOCFlow::Showing() {
    const OOCFlow* flow = Instance();
    return flow != nullptr && flow->showing;
}

void OOCFlow::OnRewardedVideoClose() {
    OOCFlow* flow = Instance();
    if (flow == nullptr || !flow->showing) return;
    // A video that paid out ends the run; one closed without a gain leads on to the store.
    if (flow->CreditsRose()) {
        flow->CancelFlow();
        return;
    }
    flow->OpenStorePlaceholder();
}

void OOCFlow::OnVideoUnavailable() {
    OOCFlow* flow = Instance();
    if (flow == nullptr || !flow->showing) return;
    flow->Log("No video to offer, on to the store");
    flow->OpenStorePlaceholder();
}

void OOCFlow::OnInterstitialClose() {
    OOCFlow* flow = Instance();
    if (flow == nullptr || !flow->showing) return;
    // The last step of a run that OnStoreClose left open for the interstitial.
    flow->ShowMoreGamesIfAllowed();
    flow->showing = false;
}

void OOCFlow::CancelFlow() {
    showing = false;
    OOCFlowWaitingForStoreClose = false;
}

void OOCFlow::Awake() {
    ObserveNotification(*this, notification::OnStoreClose, &OOCFlow::OnStoreClose);
    ObserveNotification(*this, notification::OnSalesClosed, &OOCFlow::OnSalesClosed);
}

void OOCFlow::OnDestroy() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnStoreClose);
        center->RemoveObserver(Self(), notification::OnSalesClosed);
    }
}

void OOCFlow::StartRun() {
    // One run at a time: a second request must not reset the starting amount of the first.
    if (showing) return;
    StoreView* view = View();
    if (view == nullptr) return;
    showing = true;
    view->OpenOutOfCreditsBanner(priority_OutOfCreditsMessage);
    if (ConsolationAward::TryShowConsolation()) {
        Log("Purchaser is Whale with consolation. Aborting.");
        // Ending the run here also stops the banner from offering a video, since its step asks
        // Showing first.
        showing = false;
        return;
    }
    // The baseline for CreditsRose. It must be set before any store or video callback can compare
    // against it.
    initialPlayerAmount = CurrentCredits();
    Log(std::string("FLOW TO SHOW= ") +
        (StoreServices::Current().isPurchaser() ? "PurchaserFlow" : "NonPurchaserFlow"));
    OOCFlowWaitingForStoreClose = true;
}

void OOCFlow::OpenStorePlaceholder() {
    if (StoreView* view = View()) view->OpenStorePlaceholder(priority_StoreQueuePlaceHolder);
}

void OOCFlow::OnStoreClose() {
    if (!showing) return;
    // Checked first, so a player who bought credits sees neither the interstitial nor the prompt.
    if (CreditsRose()) {
        CancelFlow();
        return;
    }
    // The flag is already down when the store closes again while the run waits for an
    // interstitial; the run then ends without a second prompt.
    if (!OOCFlowWaitingForStoreClose) {
        showing = false;
        return;
    }
    Log("Showing network bonus prompt");
    // Lowered before the interstitial is requested, so the closing steps happen once per run.
    OOCFlowWaitingForStoreClose = false;
    // An interstitial on screen keeps the run until it goes away.
    if (StoreServices::Current().showOutOfCreditsInterstitial()) return;
    ShowMoreGamesIfAllowed();
    CancelFlow();
}

void OOCFlow::OnSalesClosed() {
    // Without a gain the run carries on, unlike after the store closes.
    if (showing && CreditsRose()) CancelFlow();
}

bool OOCFlow::CreditsRose() const {
    // Strictly greater: a run started at 50 credits ends early at 51 but not at 50.
    return CurrentCredits() > initialPlayerAmount;
}

void OOCFlow::ShowMoreGamesIfAllowed() {
    const StoreServices& services = StoreServices::Current();
    if (services.canShowMoreGames()) services.showMoreGames();
}

void OOCFlow::Log(const std::string& line) const {
    // These are trace lines, written at error level only when logDebug is on; they do not signal
    // failures.
    if (logDebug) engine::log::Error(line);
}

void OutOfCreditsMessage::Setup(const std::string& messageKey) {
    header = Localize(messageKey.empty() ? "out_of_credits" : messageKey);
    if (headerLabel) headerLabel->SetText(header);
}

void OutOfCreditsMessage::Awake() {
    Setup({});
}

void OutOfCreditsMessage::Update() {
    // Done in Update rather than Awake, because the same banner can be shown again and needs a new
    // step each time.
    if (!reset) StartStep();
}

// The step runs once per showing: `reset` is cleared only when the banner goes away, so the
// banner that is still on screen never offers the video a second time.
void OutOfCreditsMessage::StartStep() {
    // Drops a hide still pending, which could otherwise cut this showing short.
    CancelInvoke();
    reset = true;
    // The order of the test matters: outside a run no video is offered at all. Inside one, a
    // refused offer goes straight on to the store.
    if (OOCFlow::Showing() && !StoreServices::Current().offerCreditsVideo()) {
        OOCFlow::OnVideoUnavailable();
    }
    Invoke("HideStep", &OutOfCreditsMessage::HideStep, timeToDisableSelf);
}

void OutOfCreditsMessage::HideStep() {
    gameObject().SetActive(false);
}

void OutOfCreditsMessage::OnDisable() {
    // Lets the next showing run its step again. The text also returns to the default, so a custom
    // message lasts for one showing.
    reset = false;
    if (isQuitting) return;
    CancelInvoke();
    Setup({});
}

void OutOfCreditsMessage::OnApplicationQuit() {
    // Tells a later OnDisable to skip the localization and label work while the application shuts
    // down.
    isQuitting = true;
    reset = false;
    CancelInvoke();
}

std::string WhaleRewardLabel() {
    const std::optional<Package> first =
        PackagesManager::GetPackageByIndex(PackagesManager::CREDITS, 0);
    // Without a first credits package the amount is 0. A package of 12000 credits gives "+12,000".
    const double amount = first ? first->credits : 0.0;
    // Formatted through fmt: GCC 12's -O3 sees a false overlap in "+" + text (-Wrestrict).
    return fmt::format(
        "+{}", engine::Decimal::FromDouble(amount).value_or(engine::Decimal()).Format("#,##0"));
}

}  // namespace zentorra
