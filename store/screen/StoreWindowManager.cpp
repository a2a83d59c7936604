/*
 * Shows the store's popups one after another, driven by Update while the store camera is active.
 * Add merely appends to the queue; a later Update hides the main window and activates the front
 * entry. A popup ends by deactivating its own object, which Update notices and answers with
 * CloseCurrentWindow, moving the queue on or asking for the main window back.
 * ExternalStoreWindowControl supplies copies of outside windows that can go through the same
 * queue.
 */
#include "store/screen/StoreWindowManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIWidget.h"
#include "store/screen/StoreViewUI.h"

namespace zentorra {
namespace {

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::GameObject* child : object.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace

StoreWindowManager* StoreWindowManager::Instance() {
    StoreViewUI* view = StoreViewUI::Instance();
    if (view == nullptr) return nullptr;
    if (!view->windowManager) {
        view->windowManager = view->gameObject().GetComponentInChildren<StoreWindowManager>(true);
    }
    return view->windowManager.Get();
}

// Windows created after this point, such as the copies from GetDuplicateWindow, are not in this
// list. Update therefore has to look at the queue as well before it decides that nothing is on
// show.
void StoreWindowManager::Awake() {
    for (StoreWindow* marker : gameObject().GetComponentsInChildren<StoreWindow>(true)) {
        StoreWindowChildren.emplace_back(marker->gameObject());
    }
}

void StoreWindowManager::Add(engine::GameObject& window) {
    queuedWindows.emplace_back(window);
}

void StoreWindowManager::Update() {
    StoreViewUI* view = StoreViewUI::Instance();
    // The screen stays up for the camera's close delay after the store has closed.
    if (view == nullptr || !view->StoreCameraActive()) return;
    // Entries whose object is gone are dropped first, so front() below refers to a live window.
    std::erase_if(queuedWindows, [](const engine::Ref<engine::GameObject>& w) { return !w; });
    if (!queuedWindows.empty()) {
        view->ShowStoreWindowUI(false);
        // Activates a window just once, when it reaches the front. Doing it on each frame would
        // reopen a popup that had closed itself, and the check below would never see it closed.
        if (currentWindow != queuedWindows.front()) {
            currentWindow = queuedWindows.front();
            ShowWindow(*currentWindow);
        }
    }
    // CloseCurrentWindow resets currentWindow, so a window queued twice in a row differs from it
    // again on the next Update and is shown a second time.
    if (currentWindow && !currentWindow->ActiveSelf()) CloseCurrentWindow();
    if (AnyStoreWindowActive()) return;
    // Between two popups nothing is active for the rest of this frame, and the waiting entry keeps
    // the store open.
    if (queuedWindows.empty()) {
        engine::log::Warning("NO STORE WINDOWS ACTIVE. CLOSING UP THE STORE BAG.");
        view->CloseStore();
    }
}

bool StoreWindowManager::AnyStoreWindowActive() const {
    return std::any_of(
        StoreWindowChildren.begin(), StoreWindowChildren.end(),
        [](const engine::Ref<engine::GameObject>& w) { return w && w->ActiveInHierarchy(); });
}

void StoreWindowManager::CloseCurrentWindow() {
    if (!queuedWindows.empty()) {
        // The front entry may already be inactive, when Update calls this, or still on show, when
        // another caller ends it early.
        if (queuedWindows.front()) queuedWindows.front()->SetActive(false);
        queuedWindows.erase(queuedWindows.begin());
    }
    currentWindow.Reset();
    if (queuedWindows.empty()) {
        if (StoreViewUI* view = StoreViewUI::Instance()) {
            view->ShowStoreWindowUI(StoreViewUI::ShowStoreWindowAfterReceipts());
        }
    }
}

// The waiting windows were never activated by the queue, so just the current one needs hiding. The
// main window is not brought back here; if nothing else is on show, the next Update closes the
// store.
void StoreWindowManager::CloserAndClearWindows() {
    if (currentWindow) currentWindow->SetActive(false);
    currentWindow.Reset();
    queuedWindows.clear();
}

// Gives the front entry even if Update has not activated it yet.
engine::GameObject* StoreWindowManager::GetCurrentWindow() const {
    return queuedWindows.empty() ? nullptr : queuedWindows.front().Get();
}

std::size_t StoreWindowManager::GetQueuedWindowCount() const {
    return queuedWindows.size() + (currentWindow ? 1 : 0);
}

void StoreWindowManager::FadeInBackground() {
    FadeBackground(1, kFadeInSeconds, true);
}

void StoreWindowManager::FadeOutBackground() {
    FadeBackground(0, kFadeOutSeconds, false);
}

void StoreWindowManager::FadeBackground(float alpha, float seconds, bool catchTouches) {
    engine::ui::UIWidget* panel = background.Get();
    if (panel == nullptr) return;
    if (auto* collider = panel->gameObject().GetComponent<engine::ui::BoxCollider>()) {
        // Switches at the start of the fade, so touches are caught before the background is fully
        // visible and let through as soon as it begins to fade out.
        collider->SetEnabled(catchTouches);
    }
    const engine::Ref<engine::ui::UIWidget> target(panel);
    engine::tween::Value(target, {.from = panel->alpha(),
                                  .to = alpha,
                                  .timing = {.duration = seconds},
                                  .onUpdate = [target](float value) {
                                      // The widget can be destroyed while the fade still runs.
                                      if (target) target->SetAlpha(value);
                                  }});
}

engine::GameObject* ExternalStoreWindowControl::GetDuplicateWindow(engine::GameObject& window) {
    if (const auto found = windowDuplicates.find(window.Name());
        found != windowDuplicates.end() && found->second) {
        return found->second.Get();
    }
    // A copy's own name misses the lookup above: the copy of "Help" is stored under "Help" but is
    // called "Help (store copy)". Comparing objects catches it and prevents a copy of a copy.
    for (const auto& [name, copy] : windowDuplicates) {
        if (copy == &window) {
            engine::log::Error(
                "You tried to make a duplicate of something that is already a duplicate, you "
                "sicko. :) It's okay. Not making a duplicate -- just returning your existing "
                "duplicate (" +
                window.Name() + ")");
            return &window;
        }
    }
    engine::GameObject& copy = engine::Instantiate(window, externalWindowsParent.Get());
    copy.SetName(fmt::format("{} (store copy)", window.Name()));
    SetLayerRecursively(copy, gameObject().Layer());
    // Keyed by the source's name, which the next lookup uses; this also replaces an entry whose
    // copy has been destroyed. Two windows with the same name share one copy.
    windowDuplicates[window.Name()] = copy;
    return &copy;
}

}  // namespace zentorra
