/*
 * Holds the layout type for the whole process and raises the change event, either from the
 * per-frame size check or from a toggle. Each route sets the type first and raises the event
 * second, so that a handler asking for currentLayoutType gets the new one. The shared state comes
 * from StaticState and may be null, which every function using it checks for. Listeners come in
 * through LayoutListener, which finds the manager by Instance and registers with Listen.
 */
#include "ui/layout/UISavedLayoutsManager.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/Screen.h"

namespace zentorra {
namespace {

struct ManagerState {
    UISavedLayoutType currentLayoutType = UISavedLayoutType::Landscape;
    engine::Ref<UISavedLayoutsManager> instance;
    bool warnedOnce = false;
    // No frame has the number -1, so the first search is never skipped.
    long long lastSearchFrame = -1;
};

ManagerState* State() {
    return engine::StaticState<ManagerState>();
}

}  // namespace

UISavedLayoutType UISavedLayoutsManager::currentLayoutType() {
    const ManagerState* state = State();
    return state != nullptr ? state->currentLayoutType : UISavedLayoutType::Landscape;
}

void UISavedLayoutsManager::SetCurrentLayoutType(UISavedLayoutType type) {
    if (ManagerState* state = State()) state->currentLayoutType = type;
}

UISavedLayoutsManager* UISavedLayoutsManager::Instance() {
    ManagerState* state = State();
    if (state == nullptr) return nullptr;
    if (state->instance) return state->instance.Get();
    // Per-frame callers would otherwise scan the scene on every access while there is none.
    const long long frame = engine::Time::frameCount();
    // A second call in the same frame gets null without a search, and the next frame searches
    // again. A manager that wakes later in this frame is still found, because Awake sets the
    // instance tested above.
    if (state->lastSearchFrame == frame) return nullptr;
    state->lastSearchFrame = frame;
    state->instance = engine::FindObjectOfType<UISavedLayoutsManager>();
    if (!state->instance && !state->warnedOnce) {
        state->warnedOnce = true;
        engine::log::Warning("No UISavedLayoutsManager...");
    }
    return state->instance.Get();
}

void UISavedLayoutsManager::Awake() {
    ManagerState* state = State();
    if (state == nullptr) return;
    // A duplicate leaves before it touches the shared state, so the first manager stays
    // registered.
    if (state->instance && state->instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    state->instance = this;
    numberOfLayouts = 2;
    // Detached first so that the kept object does not hang under a parent belonging to the scene
    // it was made in.
    gameObject().Detach();
    engine::DontDestroyOnLoad(gameObject());
}

void PlaceSavedLayoutsManager() {
    engine::GameObject::Create("UISavedLayoutsManager").AddComponent<UISavedLayoutsManager>();
}

void UISavedLayoutsManager::OnDestroy() {
    ManagerState* state = State();
    // The test matters for duplicates: one destroyed by Awake must not clear the reference to the
    // manager that stays.
    if (state != nullptr && state->instance.Get() == this) state->instance.Reset();
}

void UISavedLayoutsManager::ToggleLayouts() {
    // Landscape (0) gives 1, Portrait; Portrait (1) gives 2, which wraps to Landscape. The bound 2
    // must grow with the enum. A toggled type lasts until the screen size next changes, when
    // CheckScreenSize chooses by shape again.
    const auto next = static_cast<std::int32_t>(currentLayoutType()) + 1;
    SetCurrentLayoutType(next >= 2 ? UISavedLayoutType::Landscape
                                   : static_cast<UISavedLayoutType>(next));
    RaiseOnLayoutChanged();
}

void UISavedLayoutsManager::ToggleLayouts(UISavedLayoutType layout) {
    SetCurrentLayoutType(layout);
    RaiseOnLayoutChanged();
}

void UISavedLayoutsManager::RaiseOnLayoutChanged() {
    if (engine::EventDispatcher* events = engine::Events()) {
        // Dispatched on the manager's own object, the same one Listen registers for; the two must
        // match or no handler is reached.
        events->Dispatch(gameObject(), OnLayoutChangedEvent);
    }
}

engine::EventDispatcher::ListenerId UISavedLayoutsManager::Listen(
    engine::Ref<engine::Object> listener, std::function<void()> handler) {
    engine::EventDispatcher* events = engine::Events();
    // 0 stands for no registration, and LayoutListener::Unregister relies on that.
    if (events == nullptr) return 0;
    return events->AddListener(std::move(listener), OnLayoutChangedEvent, &gameObject(),
                               engine::EventHandler::Plain(std::move(handler)));
}

void UISavedLayoutsManager::StopListening(engine::EventDispatcher::ListenerId id) {
    if (engine::EventDispatcher* events = engine::Events()) events->RemoveListener(id);
}

void UISavedLayoutsManager::CheckScreenSize() {
    const int width = engine::ui::Screen::width();
    const int height = engine::ui::Screen::height();
    if (width == lastScreenSizeX && height == lastScreenSizeY) return;
    lastScreenSizeX = width;
    lastScreenSizeY = height;
    // 1920 by 1080 gives Landscape, while a square 1080 by 1080 gives Portrait.
    SetCurrentLayoutType(width > height ? UISavedLayoutType::Landscape
                                        : UISavedLayoutType::Portrait);
    RaiseOnLayoutChanged();
}

void LayoutListener::Register(engine::Behaviour& owner, std::function<void()> handler) {
    // Without a manager the handler is dropped and not retried, and id_ stays 0. There is room for
    // one id, so unregister before registering again.
    if (UISavedLayoutsManager* manager = UISavedLayoutsManager::Instance()) {
        id_ = manager->Listen(owner.Self(), std::move(handler));
    }
}

void LayoutListener::Unregister() {
    if (id_ == 0) return;
    UISavedLayoutsManager::StopListening(id_);
    id_ = 0;
}

}  // namespace zentorra
