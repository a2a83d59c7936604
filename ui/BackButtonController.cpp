#include "ui/BackButtonController.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/BackKeyHooks.h"
#include "ui/LoadSceneButton.h"
#include "ui/QuitConfirmPopup.h"

namespace zentorra {

namespace {
template <class T>
BackButtonController::ButtonClass ClassOf() {
    return {engine::TypeName<T>(), [] {
                T* found = engine::FindObjectOfType<T>();
                return found != nullptr ? &found->gameObject() : nullptr;
            }};
}
}  // namespace

bool BackButtonController::backButtonPressed() {
    return engine::ui::UIInput::GetBackKeyUp();
}

void BackButtonController::Start() {
    buttons.clear();
    buttons.push_back(ClassOf<QuitConfirmButton>());
    buttons.push_back({"ButtonBackToMenu", [] {
                           const auto& find = GetBackKeyHooks().findLeaveMachineButton;
                           return find ? find() : nullptr;
                       }});
    buttons.push_back(ClassOf<LoadSceneButton>());
}

void BackButtonController::Update() {
    if (backButtonPressed()) triggerTask();
}

bool BackButtonController::Blocked() const {
    if (buttons.empty()) return true;
    const BackKeyHooks& hooks = GetBackKeyHooks();
    if (hooks.blackjackIsPlaying && hooks.blackjackIsPlaying()) return true;
    // No queue at all counts as no window open.
    if (OpenWindowCount() > 0) return true;
    return hooks.specialSpinQueued && hooks.specialSpinQueued();
}

void BackButtonController::triggerTask() {
    if (Blocked()) return;
    for (const ButtonClass& buttonClass : buttons) {
        engine::GameObject* found =
            buttonClass.findFirstActive ? buttonClass.findFirstActive() : nullptr;
        if (found == nullptr) continue;
        const auto* button = found->GetComponent<engine::ui::UIButton>();
        if (button == nullptr || button->isEnabled()) {
            found->SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
        }
        return;
    }
}

}  // namespace zentorra
