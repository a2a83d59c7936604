/*
 * Runs the quit dialogue: QuitConfirmButton opens the popup through ConnectionlessPopupManager,
 * and QuitGameButton sends its tracking events before it requests the quit. Show reaches the popup
 * through a cached reference. Tracking is optional, and without a tracker the app still quits.
 */
#include "ui/QuitConfirmPopup.h"

#include "app/App.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Application.h"
#include "engine/loop/Engine.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {

namespace {
struct CachedPopup {
    engine::Ref<QuitConfirmPopup> instance;
};

// The game's loop ends after this frame and the engine quits then, not in the middle of the
// frame that pressed the button.
void QuitApp() {
    engine::Application::RequestQuit();
}

// Both steps of a quit send the same event; only the name of the property tells them apart.
void TrackQuit(const char* property) {
    if (TrackerManager* tracker = App::Tracker()) {
        engine::JsonObject data;
        data.Set(property, engine::Json());
        tracker->track(Events::GAMEPLAY_QUIT, data);
    }
}
}  // namespace

QuitConfirmPopup* QuitConfirmPopup::Instance() {
    auto* cache = engine::StaticState<CachedPopup>();
    if (cache == nullptr) return nullptr;
    // A lookup that finds nothing leaves the reference empty, so the next call tries again.
    if (!cache->instance)
        cache->instance = ConnectionlessPopupManager::GetWindow<QuitConfirmPopup>();
    return cache->instance.Get();
}

void QuitConfirmPopup::Enable() {
    if (tween) tween->PlayForward();
    ConnectionlessPopupManager::EnableWindow<QuitConfirmPopup>(0, true);
}

void QuitConfirmPopup::OnEnable() {
    if (tween) tween->PlayForward();
}

void QuitConfirmPopup::Hide() {
    // Touches only the tween and makes no call to the popup manager.
    if (tween) tween->PlayReverse();
}

void QuitConfirmPopup::Show(bool doShow) {
    QuitConfirmPopup* popup = Instance();
    if (popup == nullptr) return;
    if (doShow) {
        popup->Enable();
    } else {
        popup->Hide();
    }
}

void QuitConfirmButton::Awake() {
    Answers("OnClick", &QuitConfirmButton::OnClick);
}

void QuitConfirmButton::OnClick() {
    ConnectionlessPopupManager::EnableWindow<QuitConfirmPopup>();
}

void QuitGameButton::Awake() {
    Answers("OnClick", &QuitGameButton::OnClick);
}

void QuitGameButton::OnClick() {
    if (App::Tracker() == nullptr) {
        QuitApp();
        return;
    }
    // With a tracker, one press sends two events in order: YesButtonPressed here, then AppClosed
    // just before the quit request.
    TrackQuit("YesButtonPressed");
    OnQuitGamePressed();
}

void QuitGameButton::OnQuitGamePressed() {
    TrackQuit("AppClosed");
    QuitApp();
}

}  // namespace zentorra
