#include "engine/ui/UISlider.h"

#include <algorithm>
#include <cmath>

#include "engine/service/Service.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UISprite.h"

namespace engine::ui {

UISlider* UISlider::current() {
    return engine::CurrentScope<UISlider>::Get();
}

void UISlider::Awake() {
    Answers("OnPress", &UISlider::OnPress);
    Answers("OnDrag", &UISlider::OnDrag);
    if (foreground && fullSize.x == 0 && fullSize.y == 0) {
        const Vec3 scale = Transform::Of(*foreground).localScale();
        fullSize = {scale.x, scale.y};
    }
    Show();
}

void UISlider::SetValue(float value) {
    float clamped = std::clamp(value, 0.0F, 1.0F);
    if (numberOfSteps > 1) {
        const auto stops = static_cast<float>(numberOfSteps - 1);
        clamped = std::round(clamped * stops) / stops;
    }
    if (clamped == value_) return;
    value_ = clamped;
    Show();
    const engine::CurrentScope<UISlider> scope(this);
    onValueChange(value_);
}

void UISlider::ForceUpdate() {
    Show();
}

void UISlider::Show() {
    if (!foreground) return;
    const bool across = direction == Direction::Horizontal;
    if (auto* sprite = foreground->GetComponent<UISprite>();
        sprite != nullptr && sprite->type() == UISprite::Type::Filled) {
        sprite->SetFillAmount(value_);
    } else {
        Transform& transform = Transform::Of(*foreground);
        const Vec3 scale = transform.localScale();
        transform.SetLocalScale(across ? Vec3{fullSize.x * value_, scale.y, scale.z}
                                       : Vec3{scale.x, fullSize.y * value_, scale.z});
    }
    if (thumb) {
        const Vec3 start = Transform::Of(*foreground).localPosition();
        Transform& moved = Transform::Of(*thumb);
        const Vec3 at = moved.localPosition();
        moved.SetLocalPosition(across ? Vec3{start.x + fullSize.x * value_, at.y, at.z}
                                      : Vec3{at.x, start.y + fullSize.y * value_, at.z});
    }
}

void UISlider::OnPress(bool pressed) {
    if (pressed && IsActiveAndEnabled()) SetFromPointer();
}

void UISlider::OnDrag(Vec2 /*delta*/) {
    if (IsActiveAndEnabled()) SetFromPointer();
}

void UISlider::SetFromPointer() {
    const UICamera* camera = UICamera::ForObject(gameObject());
    if (camera == nullptr || !foreground) return;
    const Vec2 world = camera->WindowToWorld(UIInput::lastPointerPosition());
    // In the slider's plane, from the foreground's start.
    const Vec3 local = Transform::Of(gameObject()).InverseTransformPoint({world.x, world.y, 0});
    const Vec3 start = Transform::Of(*foreground).localPosition();
    const bool across = direction == Direction::Horizontal;
    const float length = across ? fullSize.x : fullSize.y;
    if (length == 0) return;
    SetValue(((across ? local.x - start.x : local.y - start.y)) / length);
}

}  // namespace engine::ui
