/*
 * Turns hover, press and click messages into tints of a target widget and a run of the click
 * listeners. Tints go through TintTo, which first makes sure the idle colour is known and then
 * starts a TweenColor on the target. The enabled state is not stored here but read from the
 * BoxCollider on the button's own object, so switching that collider directly changes how the
 * handlers answer without repainting the button.
 */
#include "engine/ui/UIButton.h"

#include "engine/service/Service.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

UIButton* UIButton::current() {
    return engine::CurrentScope<UIButton>::Get();
}

void UIButton::Awake() {
    Answers("OnHover", &UIButton::OnHover);
    Answers("OnPress", &UIButton::OnPress);
    Answers("OnClick", &UIButton::OnClick);
    LearnDefaultColor();
}

void UIButton::LearnDefaultColor() {
    // The colour is taken once. On a later call the widget may be showing a hover or pressed tint,
    // which must not become the idle colour. SetDefaultColor sets the same flag, so a colour given
    // in code is not overwritten.
    if (colorKnown_) return;
    if (GameObject* target = Target()) {
        if (const auto* widget = target->GetComponentInChildren<UIWidget>(true)) {
            defaultColor_ = widget->color();
            colorKnown_ = true;
        }
    }
}

void UIButton::OnEnable() {
    if (isEnabled()) {
        const bool over = UIInput::hoveredObject() == &gameObject();
        if (over) TintTo(hover, true);
    } else {
        UpdateColor(false, true);
    }
}

void UIButton::OnDisable() {
    // Drops a hover or pressed tint at once, so that it is not left on the widget when the button
    // comes back.
    if (isEnabled()) TintTo(defaultColor_, true);
}

GameObject* UIButton::Target() const {
    return tweenTarget ? tweenTarget.Get() : &gameObject();
}

bool UIButton::isEnabled() const {
    const auto* collider = gameObject().GetComponent<BoxCollider>();
    return collider != nullptr && collider->Enabled();
}

void UIButton::SetIsEnabled(bool enabled) {
    if (auto* collider = gameObject().GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
    UpdateColor(enabled, true);
}

void UIButton::SetDefaultColor(const Color& color) {
    defaultColor_ = color;
    colorKnown_ = true;
}

void UIButton::UpdateColor(bool shownEnabled, bool immediate) {
    TintTo(shownEnabled ? defaultColor_ : disabledColor, immediate);
}

void UIButton::TintTo(const Color& color, bool immediate) {
    LearnDefaultColor();  // the widget may have come after the button
    GameObject* target = Target();
    if (target == nullptr || !colorKnown_) return;
    TweenColor::Begin(*target, immediate ? 0.0F : duration, color);
}

void UIButton::OnHover(bool over) {
    if (IsActiveAndEnabled() && isEnabled()) TintTo(over ? hover : defaultColor_, false);
}

void UIButton::OnPress(bool down) {
    if (!IsActiveAndEnabled() || !isEnabled()) return;
    const bool over = UIInput::hoveredObject() == &gameObject();
    // On release the colour depends on where the pointer is: still over this button gives hover,
    // elsewhere gives the idle colour.
    TintTo(down ? pressed : (over ? hover : defaultColor_), false);
}

void UIButton::OnClick() {
    if (!IsActiveAndEnabled() || !isEnabled()) return;
    // The scope has to live until onClick() returns, so that listeners can ask current() which
    // button was clicked.
    const engine::CurrentScope<UIButton> scope(this);
    onClick();
}

}  // namespace engine::ui
