/*
 * Ties the store to the screens around it. The open-store buttons follow the spin notifications,
 * going dead at a spin's start and live again at its end. The placeholder asks the store
 * controller every frame whether the store is still open and hides itself once it is not, and the
 * context handler resets its context when the store's closing is posted.
 */
#include "store/screen/StoreQueuePlaceHolder.h"

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/UIButton.h"
#include "store/OutOfCreditsFlow.h"
#include "store/StoreController.h"
#include "ui/BackKeyHooks.h"

namespace zentorra {
namespace {

bool StoreOpen() {
    StoreController* controller = StoreController::GetInstance();
    return controller != nullptr && controller->View().IsStoreOpen();
}

}  // namespace

void ButtonOpenStore::Awake() {
    // A tap on the button's object opens the store.
    Answers("OnClick", &ButtonOpenStore::OnClick);
    // Outside play the button still answers clicks but does not follow spins.
    if (!engine::Application::IsPlaying()) return;
    ObserveNotification(*this, notification::OnSpinStarted, &ButtonOpenStore::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &ButtonOpenStore::OnSpinEnded);
}

engine::ui::UIButton* ButtonOpenStore::button() {
    // The flag, not the ref, marks the lookup as done, so an object without a UIButton is searched
    // only once.
    if (!looked_) {
        button_ = gameObject().GetComponent<engine::ui::UIButton>();
        looked_ = true;
    }
    return button_.Get();
}

void ButtonOpenStore::OnClick() {
    if (StoreController* controller = StoreController::GetInstance()) {
        controller->ShowBuyWindow(category, "none");
    }
    if (TrackerManager* tracker = App::Tracker()) tracker->track(Events::BUY_BUTTON);
}

void ButtonOpenStore::OnSpinStarted() {
    if (engine::ui::UIButton* own = button()) own->SetIsEnabled(false);
}

void ButtonOpenStore::OnSpinEnded() {
    const auto& specialSpinQueued = GetBackKeyHooks().specialSpinQueued;
    // The hook may be unset, which counts as no special spin. When one is queued the button stays
    // disabled, to be enabled by a later spin end or EnableAll.
    if (specialSpinQueued && specialSpinQueued()) return;
    if (engine::ui::UIButton* own = button()) own->SetIsEnabled(true);
}

void ButtonOpenStore::SetActiveAll(bool state) {
    for (ButtonOpenStore* opener : engine::FindObjectsOfType<ButtonOpenStore>()) {
        if (engine::ui::UIButton* own = opener->button()) {
            own->SetIsEnabled(state);
        } else {
            engine::log::Error("ButtonOpenStore without a button on " + opener->gameObject().Name(),
                               opener->gameObject().Name());
        }
    }
}

void StoreQueuePlaceHolder::OnEnable() {
    // Opens the store only for the out-of-credits flow. Otherwise, if the store is closed, the
    // next Update hides this window again.
    if (StoreOpen() || !OOCFlow::Showing()) return;
    if (StoreController* controller = StoreController::GetInstance()) {
        controller->ShowBuyWindow(Consumable::credits, "none");
    }
}

void StoreQueuePlaceHolder::Update() {
    if (!StoreOpen()) gameObject().SetActive(false);
}

void StoreClosedContextHandler::Awake() {
    ObserveNotification(*this, notification::OnStoreClose,
                        &StoreClosedContextHandler::OnStoreClose);
}

void StoreClosedContextHandler::OnSceneLoaded(const std::string& /*sceneName*/) {
    // Awake does not run again for an object kept across scenes, so the observer is registered
    // here too.
    ObserveNotification(*this, notification::OnStoreClose,
                        &StoreClosedContextHandler::OnStoreClose);
}

}  // namespace zentorra
