/*
 * Loads the scripted debug panel after a delay and then moves its window between parked and
 * centred. The loader waits in a coroutine on a shared deadline, then instantiates the template
 * with its own object passed along. The panel has its content generate the controls on waking,
 * notes the window's resting position in Start, and from then on opens and parks through
 * WindowPlacement. The background behind the window doubles as the open flag.
 */
#include "debug/scripted/ScriptedDebugPanel.h"

#include <algorithm>

#include "debug/Hierarchy.h"
#include "debug/scripted/ScriptedDebugPanelContent.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "ui/text/Localization.h"

namespace zentorra::debug {
namespace {

// Kept in the engine's state, so the current panel is found without a search each time.
struct PanelInstance {
    engine::Ref<ScriptedDebugPanel> instance;
};

}  // namespace

ScriptedDebugPanelInstantiator::Switches& ScriptedDebugPanelInstantiator::switches() {
    return engine::EngineState<Switches>();
}

// Zero lies in the past for any running clock, so a waiting Load leaves its loop at the next
// check.
void ScriptedDebugPanelInstantiator::LoadInstantly() {
    switches().loadAtTime = 0;
}

// With the switch set, the loader removes its own object and no load is started.
void ScriptedDebugPanelInstantiator::Start() {
    switches().loadAtTime = 0;
    if (switches().dontShow) {
        engine::Destroy(gameObject());
        return;
    }
    StartCoroutine(Load(kLoadDelay));
}

engine::Routine ScriptedDebugPanelInstantiator::Load(double delayTime) {
    // A loader started at time 10 with a delay of 2 waits until 12. The loop reads the shared
    // value again each frame, which is how LoadInstantly can cut the wait short.
    switches().loadAtTime = engine::Time::time() + delayTime;
    while (engine::Time::time() < switches().loadAtTime) co_await engine::WaitForFrames{1};
    if (!engine::HasTemplate(kPanelPath)) {
        engine::log::Error("The scripted debug panel's template is missing", gameObject().Name());
        co_return;
    }
    engine::Instantiate(kPanelPath, &gameObject());
}

void ScriptedDebugPanelInstantiator::DontShow(bool state) {
    switches().dontShow = state;
    if (state) DestroyChildren(gameObject());
}

// Searches only when no panel is recorded, and keeps what it finds. May return nullptr.
ScriptedDebugPanel* ScriptedDebugPanel::Instance() {
    PanelInstance& state = engine::EngineState<PanelInstance>();
    if (!state.instance) state.instance = engine::FindObjectOfType<ScriptedDebugPanel>(true);
    return state.instance.Get();
}

// The first panel to wake becomes the instance. The controls are generated before the contents are
// switched off, and the background starts off, so IsOpen begins as false.
void ScriptedDebugPanel::AwakeOnRegisteredDevice() {
    PanelInstance& state = engine::EngineState<PanelInstance>();
    if (!state.instance) state.instance = this;
    if (content) content->generate();
    if (cancelBG) {
        cancelBG->SetActive(false);
        const engine::Ref<ScriptedDebugPanel> self(this);
        engine::ui::UIEventListener::Get(*cancelBG).onClick.Add([self](engine::GameObject& sender) {
            if (self) self->CancelBGOnClick(sender);
        });
    }
    if (draggablePanel) draggablePanel->SetActive(false);
}

// The resting position must be read before the window is first moved, since parking returns to it.
// Showing here activates the root and camera without centring the window.
void ScriptedDebugPanel::Start() {
    if (draggableRoot) {
        draggableDefaultPosition = engine::ui::Transform::Of(*draggableRoot).localPosition();
    }
    ShowDebugTweakPanel(true);
}

// Clears the record only if it points here, so a second panel going away leaves the first one
// registered.
void ScriptedDebugPanel::OnDestroy() {
    PanelInstance& state = engine::EngineState<PanelInstance>();
    if (state.instance.Get() == this) state.instance = nullptr;
}

// The result refers to this panel's fields, so use it at once and do not keep it beyond the panel.
WindowPlacement ScriptedDebugPanel::Window() const {
    return {draggableRoot, camera, cancelBG, draggableDefaultPosition};
}

// True only makes the window visible where it stands; opening it is CenterWindowPosition's work.
// False parks it.
void ScriptedDebugPanel::ShowDebugTweakPanel(bool state) {
    if (state) {
        Window().Show();
    } else {
        ResetWindowPosition();
    }
}

void ScriptedDebugPanel::CenterWindowPosition() {
    if (draggablePanel) draggablePanel->SetActive(true);
    Window().Centre(draggableCenterPositionX);
}

// The contents stay visible for kHideContentsDelay after parking. Cancelling first means that a
// repeated call restarts the delay instead of adding a second one.
void ScriptedDebugPanel::ResetWindowPosition() {
    Window().Park();
    CancelInvoke("HideContents");
    Invoke("HideContents", &ScriptedDebugPanel::HideContents, kHideContentsDelay);
}

void ScriptedDebugPanel::HideContents() {
    if (draggablePanel) draggablePanel->SetActive(false);
}

bool ScriptedDebugPanel::IsOpen() const {
    return cancelBG && cancelBG->ActiveSelf();
}

void ScriptedDebugPanel::CancelBGOnClick(engine::GameObject& /*sender*/) {
    ResetWindowPosition();
}

void ScriptedDebugPanel::OnDebugTweakPanelDontShowClicked() {
    if (auto* loader = engine::FindObjectOfType<ScriptedDebugPanelInstantiator>()) {
        loader->DontShow(true);
    }
}

void ScriptedDebugPanel::NextLanguage() {
    Localization* localization = Localization::isActive() ? Localization::instance() : nullptr;
    if (localization == nullptr || localization->languages.empty()) return;
    const auto& languages = localization->languages;
    const auto current = std::find_if(languages.begin(), languages.end(), [&](const auto& table) {
        return table.name == localization->currentLanguage();
    });
    // Wraps to the first language after the last, and also starts there when the current name is
    // not in the list. With three languages, the third leads to the first. The end test comes
    // first because the end iterator must not be advanced.
    const auto next = current == languages.end() || std::next(current) == languages.end()
                          ? languages.begin()
                          : std::next(current);
    localization->SetCurrentLanguage(next->name);
    engine::log::Info("Set Language to " + next->name);
}

}  // namespace zentorra::debug
