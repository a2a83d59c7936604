/*
 * Keeps a checked state that clicks and SetChecked change through Apply, which sets the mark's
 * alpha, unchecks the rest of the radio group and then calls the listeners. Group members are
 * found by their number among the scene's checkboxes, so they need not share a parent.
 */
#include "engine/ui/UICheckbox.h"

#include "engine/core/Find.h"
#include "engine/service/Service.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

UICheckbox* UICheckbox::current() {
    return engine::CurrentScope<UICheckbox>::Get();
}

void UICheckbox::Awake() {
    Answers("OnClick", &UICheckbox::OnClick);
    // Starts from the opposite state so that Apply sees a change and sets the mark's alpha; with
    // equal states it would return early.
    checked_ = !startsChecked;
    Apply(startsChecked, false);
}

void UICheckbox::OnClick() {
    if (!IsActiveAndEnabled()) return;
    SetChecked(!checked_);
}

void UICheckbox::SetChecked(bool checked) {
    Apply(checked, true);
}

void UICheckbox::Apply(bool checked, bool notify) {
    if (group != 0 && !checked && !optionCanBeNone && checked_) {
        // A radio member stays checked until another member is checked.
        bool another = false;
        for (const UICheckbox* other : FindObjectsOfType<UICheckbox>(true)) {
            if (other != this && other->group == group && other->checked_) another = true;
        }
        if (!another) return;
    }
    if (checked == checked_) return;
    // Must be set before the group is walked: the old member's Apply(false) looks for another
    // checked member and would refuse to uncheck if it did not find this one.
    checked_ = checked;
    if (checkSprite) checkSprite->SetAlpha(checked ? 1.0F : 0.0F);
    if (checked && group != 0) {
        for (UICheckbox* other : FindObjectsOfType<UICheckbox>(true)) {
            // The unchecked members announce their change here, before this checkbox announces its
            // own.
            if (other != this && other->group == group) other->Apply(false, notify);
        }
    }
    if (!notify) return;
    const engine::CurrentScope<UICheckbox> scope(this);
    onStateChange(checked);
}

}  // namespace engine::ui
