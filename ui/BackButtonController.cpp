/*
 * Turns a released back key into a click on one button. Start() lists the button classes in order
 * of precedence, Update() polls the key, and triggerTask() picks the target: the open window's way
 * out, else the first listed class that has an object. Blocked() is asked first and stops both
 * paths.
 */
#include "ui/BackButtonController.h"

#include "engine/core/Lifetime.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/BackKeyHooks.h"
#include "ui/LoadSceneButton.h"
#include "ui/QuitConfirmPopup.h"

namespace zentorra {

namespace {
// The search runs at each key press, not here, so the entry holds no pointer that a scene change
// could leave dangling.
template <class T>
BackButtonController::ButtonClass ClassOf() {
    return {engine::TypeName<T>(), [] {
                T* found = engine::FindObjectOfType<T>();
                return found != nullptr ? &found->gameObject() : nullptr;
            }};
}

// The first active object under `parent` (itself included) with that name, depth first.
engine::GameObject* FindActive(engine::GameObject& parent, std::string_view name) {
    // An inactive object hides its whole subtree, so nothing below it can match.
    if (!parent.ActiveInHierarchy()) return nullptr;
    if (parent.Name() == name) return &parent;
    for (engine::GameObject* child : parent.Children()) {
        if (engine::GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* WayOut(engine::GameObject& window) {
    // Each name is searched through the whole window before the next: a deeply nested CloseButton
    // wins over a NoButton near the top.
    for (std::string_view name : BackButtonController::kWindowWaysOut) {
        if (engine::GameObject* found = FindActive(window, name)) return found;
    }
    return nullptr;
}
}  // namespace

bool BackButtonController::backButtonPressed() {
    return engine::ui::UIInput::GetBackKeyUp();
}

void BackButtonController::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void BackButtonController::Start() {
    // Emptied first so that a second run would not list each class twice.
    buttons.clear();
    buttons.push_back(ClassOf<QuitConfirmButton>());
    buttons.push_back({"ButtonBackToMenu", [] {
                           // The hook is read at each press, so one installed after Start() still
                           // takes effect.
                           const auto& find = GetBackKeyHooks().findLeaveMachineButton;
                           return find ? find() : nullptr;
                       }});
    buttons.push_back(ClassOf<LoadSceneButton>());
}

void BackButtonController::Update() {
    if (backButtonPressed()) triggerTask();
}

bool BackButtonController::Blocked() const {
    // Until Start() has filled the list the key does nothing, even with a window open.
    if (buttons.empty()) return true;
    const BackKeyHooks& hooks = GetBackKeyHooks();
    if (hooks.blackjackIsPlaying && hooks.blackjackIsPlaying()) return true;
    return hooks.specialSpinQueued && hooks.specialSpinQueued();
}

void BackButtonController::triggerTask() {
    if (Blocked()) return;
    // No queue at all counts as no window open.
    if (OpenWindowCount() > 0) {
        engine::GameObject* window = OpenWindow();
        engine::GameObject* wayOut = window != nullptr ? WayOut(*window) : nullptr;
        // A window without a way out still swallows the key, so the buttons behind it are not
        // pressed.
        if (wayOut == nullptr) return;
        // A window's button may hold its click on a sprite under the named object; a disabled
        // button ignores the click.
        wayOut->BroadcastMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
        return;
    }
    for (const ButtonClass& buttonClass : buttons) {
        engine::GameObject* found =
            buttonClass.findFirstActive ? buttonClass.findFirstActive() : nullptr;
        if (found == nullptr) continue;
        const auto* button = found->GetComponent<engine::ui::UIButton>();
        // An object without a UIButton gets the click too. A disabled button gets none, yet it
        // uses up the press: the return below keeps later classes from being tried.
        if (button == nullptr || button->isEnabled()) {
            found->SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
        }
        return;
    }
}

}  // namespace zentorra
