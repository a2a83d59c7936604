/*
 * Turns the store screen on and off and feeds its window queue. StoreScreenView is handed to the
 * StoreController during initialisation, and most of its calls forward to StoreViewUI if the
 * screen still exists. Most requests to show something first run EnableStoreCamera, which settles
 * orientation, camera and the opened notification, then fill the window with data and pass it to
 * StoreWindowManager. CloseStore undoes the camera and orientation part. The flag deciding whether
 * the store window follows receipts is shared static state, set before the receipts are shown.
 */
#include "store/screen/StoreViewUI.h"

#include <algorithm>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "appui/screens/ScreenRecognizer.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "store/Awards.h"
#include "store/Offers.h"
#include "store/OutOfCreditsFlow.h"
#include "store/StoreController.h"
#include "store/StoreServices.h"
#include "store/screen/StoreQueuePlaceHolder.h"
#include "store/screen/StoreReceipts.h"
#include "store/screen/StoreTabs.h"
#include "store/screen/StoreWindowManager.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/layout/UISavedLayoutsManager.h"
#include "ui/numbers/StatViewReplicator.h"
#include "ui/screen/CameraManager.h"

namespace zentorra {
namespace {

using engine::ui::Screen;
using engine::ui::ScreenOrientation;

struct ReceiptsFlag {
    // Stays true until a caller sets it, so receipts lead back to the store window by default.
    bool showStoreWindowAfterReceipts = true;
};

// If StaticState returns null, reads and writes fall back to one function-local object. Callers
// can therefore always dereference the result, and a value set through the fallback is kept for
// later fallback reads.
ReceiptsFlag& Flag() {
    static ReceiptsFlag none;
    ReceiptsFlag* flag = engine::StaticState<ReceiptsFlag>();
    return flag != nullptr ? *flag : none;
}

}  // namespace

// The store is instantiated as a child of this object, which has already been marked to survive
// scene loads. If the template cannot be instantiated, this root stays alive without a store under
// it.
void StoreRootOnDemand::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    engine::GameObject* store = engine::Instantiate(kTemplate, &gameObject());
    if (store == nullptr) return;
    store->SetName("Store (instanced)");
}

// Keeps a single root: an instance that finds another one destroys its own game object and leaves
// the existing one alone.
void StoreRoot::Awake() {
    for (StoreRoot* other : engine::FindObjectsOfType<StoreRoot>()) {
        if (other != this) {
            engine::Destroy(gameObject());
            return;
        }
    }
    // Only a parentless root marks itself to survive scene loads; a nested one leaves its lifetime
    // to its parent.
    if (gameObject().Parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
}

void StoreSpawner::Awake() {
    StartCoroutine(AskForMonolith());
}

// Waits for four ends of frame before asking for the Monolith, so objects that start up during
// those frames are not reported as absent. A null result is only logged.
engine::Routine StoreSpawner::AskForMonolith() {
    for (int i = 0; i < 4; ++i) co_await engine::WaitForEndOfFrame{};
    if (Monolith::Instance() == nullptr) engine::log::Error("MONOLITH IS NULL");
}

// Returns null, after logging, when either the on-demand root or the view itself is unavailable,
// so callers must check the result.
StoreViewUI* StoreViewUI::GetInstance() {
    if (StoreRootOnDemand::Instance() == nullptr) {
        engine::log::Error("Failed to instantiate Store. :(");
        return nullptr;
    }
    StoreViewUI* view = Instance();
    if (view == nullptr) engine::log::Error("Failed to instantiate Store. :(");
    return view;
}

bool StoreViewUI::ShowStoreWindowAfterReceipts() {
    return Flag().showStoreWindowAfterReceipts;
}

void StoreViewUI::SetShowStoreWindowAfterReceipts(bool show) {
    Flag().showStoreWindowAfterReceipts = show;
}

void StoreViewUI::InitMonoSingleton() {
    if (statViewReplicator) statViewReplicator->SetStatViewActive(false, true);
    if (auto* controller = gameObject().GetComponent<StoreController>()) {
        // The controller is looked up on this same game object; without one there, no view is
        // attached.
        controller->SetView(std::make_shared<StoreScreenView>(*this));
    }
}

void StoreViewUI::OpenStore(Consumable tab) {
    EnableStoreCamera();
    ShowStoreWindowUI(true);
    if (storeTabs) storeTabs->SwitchToTab(tab);
    StoreController::ForceOrientation(ScreenOrientation::LandscapeLeft);
}

// Safe to call repeatedly: camera work is skipped while the store camera is active. The opened
// notification is still posted on each call, so showing a popup over an open store posts it again,
// and listeners must not assume one post per opening.
void StoreViewUI::EnableStoreCamera() {
    if (UISavedLayoutsManager* layouts = UISavedLayoutsManager::Instance()) {
        // A portrait layout is switched to landscape left together with the screen. If the layout
        // is not portrait and the screen is already landscape, its current side is kept, so
        // landscape right is not flipped.
        if (UISavedLayoutsManager::currentLayoutType() == UISavedLayoutType::Portrait) {
            Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
            layouts->ToggleLayouts(UISavedLayoutType::Landscape);
        } else if (Screen::orientation() == ScreenOrientation::LandscapeLeft ||
                   Screen::orientation() == ScreenOrientation::LandscapeRight) {
            StoreController::ForceOrientation(Screen::orientation());
        }
    } else {
        engine::log::Error(kNoLayoutsManager);
    }
    if (!StoreCameraActive()) {
        // A popup asked for while the closed store's screen still fades out keeps the screen.
        CameraManager* cameras = CameraManager::Instance();
        if (cameras != nullptr && camOperator) cameras->CancelClose(camOperator->gameObject());
        if (camOperator) camOperator->TurnOn();
        if (StoreCamera) StoreCamera->gameObject().SetActive(true);
    }
    NotifyStoreOpened();
}

void StoreViewUI::NotifyStoreOpened() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnStoreOpened);
    }
}

// Showing the window also hides the stat view, while hiding the window leaves the stat view as it
// is. SetActive is skipped when the state already matches.
void StoreViewUI::ShowStoreWindowUI(bool isActive) {
    if (isActive && statViewReplicator) statViewReplicator->SetStatViewActive(false, false);
    if (storeWindow && storeWindow->ActiveSelf() != isActive) storeWindow->SetActive(isActive);
}

bool StoreViewUI::StoreCameraActive() const {
    return StoreCamera && StoreCamera->gameObject().ActiveInHierarchy();
}

// The operator is cached once found; a failed lookup is tried again on the next call.
CameraOperator* StoreViewUI::StoreCameraOperator() {
    if (!storeCameraOperator_ && StoreCamera) {
        storeCameraOperator_ = StoreCamera->gameObject().GetComponentInParent<CameraOperator>(true);
    }
    return storeCameraOperator_.Get();
}

// The special mode is reset even when nothing is closed. If there is no operator, or TurnOff
// returns false, the method stops there, with no close notification and no orientation change.
void StoreViewUI::CloseStore() {
    specialMode = "none";
    CameraOperator* cameraOperator = StoreCameraOperator();
    if (cameraOperator == nullptr || !cameraOperator->TurnOff()) return;
    // The store is closed from here on; the screen itself goes after the camera's close delay.
    if (StoreCamera) StoreCamera->gameObject().SetActive(false);
    // Runs after the camera object is inactive, so close listeners that ask StoreCameraActive
    // already get false.
    StoreController::ResetAutorotation();
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnStoreClose);
    }
    if (engine::SceneManager::ActiveSceneName() == "MainScene") {
        ScreenRecognizer::RestorePreferredOrientation();
    }
}

// A null window is ignored, which lets callers pass an unset window reference directly. Those that
// enabled the camera first still leave it on.
void StoreViewUI::AddToStoreQueue(engine::GameObject* window) {
    if (window == nullptr) return;
    if (StoreWindowManager* manager = StoreWindowManager::Instance()) manager->Add(*window);
}

void StoreViewUI::ShowOutOfCredits() {
    EnableStoreCamera();
    AddToStoreQueue(OutOfCreditsMessageWindow.Get());
}

void StoreViewUI::ShowNotification(const std::string& message, int prompt,
                                   bool messageIsLocalizationKey) {
    EnableStoreCamera();
    if (MessagePopup) {
        if (auto* popup = MessagePopup->GetComponent<GeneralStoreMessagePopup>()) {
            // The text is set on the popup before it is queued, because the queue receives only
            // the object.
            popup->Setup(message, static_cast<PromptType>(prompt), messageIsLocalizationKey);
        }
    }
    AddToStoreQueue(MessagePopup.Get());
}

void StoreViewUI::ShowVipWindow() {
    EnableStoreCamera();
    StoreServices::Current().initVipHelp();
    AddToStoreQueue(vipHelpWindow.Get());
}

void StoreViewUI::ShowPurchaseFailed() {
    EnableStoreCamera();
    AddToStoreQueue(purchaseFailedMessage.Get());
}

void StoreViewUI::QueueWindow(engine::GameObject& window) {
    EnableStoreCamera();
    // The queue gets the duplicate made by externalWindowControl, not the caller's window.
    if (externalWindowControl) AddToStoreQueue(externalWindowControl->GetDuplicateWindow(window));
}

void StoreViewUI::ClearStoreWindows() {
    if (StoreWindowManager* manager = StoreWindowManager::Instance()) {
        manager->CloserAndClearWindows();
    }
}

void StoreViewUI::RefreshTabs() {
    if (storeTabs) storeTabs->RefreshTabContents();
}

void StoreViewUI::ShowReceipts(const std::vector<ConsumableAmountPair>& ezAmounts,
                               bool showStoreAfter) {
    // Returns before touching the camera, the stat view or the flag, so an empty list does not
    // open the store.
    if (ezAmounts.empty()) return;
    if (statViewReplicator) statViewReplicator->SetStatViewActive(true, true);
    SetShowStoreWindowAfterReceipts(showStoreAfter);
    EnableStoreCamera();
    if (storeReceiptQueue) storeReceiptQueue->ShowStoreReceipts(ezAmounts);
}

void StoreViewUI::ShowClubPointsGained(std::int32_t amount) {
    if (clubPointsReceipt) clubPointsReceipt->ShowPointsGained(amount);
}

void StoreViewUI::ShowVipStatusWindow(const PurchaseModel& purchased) {
    EnableStoreCamera();
    StoreServices::Current().setUpVipStatus(purchased);
    AddToStoreQueue(vipStatusWindow.Get());
}

// The purchase is registered with the scratcher even when the card is already queued; only the
// second queue entry is skipped. The camera is not enabled here.
void StoreViewUI::ShowScratchCard(const PurchaseModel& purchase, ScratchCardType scratchCardType) {
    StoreServices::Current().setUpScratcher(purchase, scratchCardType);
    // The card offers the waiting cards one after another: a second purchase's card follows the
    // first one's closing rather than showing the first card again.
    const StoreWindowManager* manager = StoreWindowManager::Instance();
    if (manager != nullptr &&
        std::find(manager->queuedWindows.begin(), manager->queuedWindows.end(), scratchCard) !=
            manager->queuedWindows.end()) {
        return;
    }
    AddToStoreQueue(scratchCard.Get());
}

void StoreViewUI::OpenStoreReceiptTest() {
    for (std::size_t i = 0; i < testStoreReceipts.size(); ++i) {
        // Each amount is its index times 1000, so three entries show 0, 1000 and 2000.
        // ShowReceipts is bypassed, leaving the flag and camera untouched.
        testStoreReceipts[i].Value = engine::Decimal(static_cast<std::int64_t>(i) * 1000);
    }
    if (storeReceiptQueue) storeReceiptQueue->ShowStoreReceipts(testStoreReceipts);
}

void StoreScreenView::OpenStore(Consumable tab, const std::string& specialMode) {
    if (!screen_) return;
    // Set before opening so that code run during the opening sees the new mode; CloseStore puts it
    // back to "none".
    screen_->specialMode = specialMode;
    screen_->OpenStore(tab);
}

bool StoreScreenView::IsStoreOpen() const {
    return screen_ && screen_->StoreCameraActive();
}

void StoreScreenView::RefreshTabs() {
    if (screen_) screen_->RefreshTabs();
}

void StoreScreenView::QueueReceipts(const std::vector<ConsumableAmountPair>& lines,
                                    bool showStoreAfter) {
    if (screen_) screen_->ShowReceipts(lines, showStoreAfter);
}

void StoreScreenView::QueueClubReceipt(std::int32_t clubPoints) {
    if (screen_) screen_->ShowClubPointsGained(clubPoints);
}

// Goes through the receipt trigger without consulting screen_, so it does not depend on the screen
// being alive.
void StoreScreenView::QueueAwardReceipts(const std::vector<Award>& awards, int receiptPriority,
                                         bool showStoreAfter, int windowPriority) {
    StoreReceiptTrigger::QueueStoreReceipt(awards, receiptPriority, showStoreAfter, windowPriority);
}

void StoreScreenView::QueueVipStatus(const PurchaseModel& purchase) {
    if (screen_) screen_->ShowVipStatusWindow(purchase);
}

void StoreScreenView::QueueScratchCard(const PurchaseModel& purchase, ScratchCardType type) {
    if (screen_) screen_->ShowScratchCard(purchase, type);
}

// The failure's details are not used; the same popup is queued for every failure.
void StoreScreenView::ShowPurchaseFailed(const NativePurchase& /*failure*/) {
    if (screen_) screen_->ShowPurchaseFailed();
}

void StoreScreenView::ShowOutOfCreditsMessage() {
    if (screen_) screen_->ShowOutOfCredits();
}

void StoreScreenView::ShowVipWindow() {
    if (screen_) screen_->ShowVipWindow();
}

void StoreScreenView::ShowNotification(const std::string& message, int prompt, bool isKey) {
    if (screen_) screen_->ShowNotification(message, prompt, isKey);
}

// Requested from ConnectionlessPopupManager with a priority, rather than added to the store's own
// window queue.
void StoreScreenView::OpenOutOfCreditsBanner(int priority) {
    ConnectionlessPopupManager::EnableWindow<OutOfCreditsMessage>(priority);
}

void StoreScreenView::OpenStorePlaceholder(int priority) {
    ConnectionlessPopupManager::EnableWindow<StoreQueuePlaceHolder>(priority);
}

// The priority is ignored, since the popup is fetched and shown directly. Nothing happens if the
// manager has no such window.
void StoreScreenView::OpenConsolationPopup(std::int32_t credits, int /*priority*/) {
    if (auto* popup = ConnectionlessPopupManager::GetWindow<ConsolationAwardPopup>()) {
        popup->Show(credits);
    }
}

}  // namespace zentorra
