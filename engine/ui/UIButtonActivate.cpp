/*
 * On a click, sets the target's active flag to `state`, provided there is a target and this
 * behaviour is active and enabled.
 */
#include "engine/ui/UIButtonActivate.h"

namespace engine::ui {

void UIButtonActivate::Awake() {
    Answers("OnClick", &UIButtonActivate::OnClick);
}

void UIButtonActivate::OnClick() {
    if (IsActiveAndEnabled() && target) target->SetActive(state);
}

}  // namespace engine::ui
