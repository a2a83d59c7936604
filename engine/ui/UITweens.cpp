/*
 * Applies a running tween's progress factor to an object's alpha, colour, position, rotation or
 * scale. Each kind's OnUpdate blends from and to by the factor and hands the result to its own
 * SetValue, so a tween step and a direct call take the same path. Alpha and colour act on a
 * component that is searched for and then cached, while the other three go to the object's
 * Transform on each call.
 */
#include "engine/ui/UITweens.h"

#include <cmath>

#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// --- alpha ---

void TweenAlpha::Find() const {
    // Once either reference is set the search stops, so a panel added after a widget was cached is
    // not picked up. While neither is found, each call searches again.
    if (panel_ || widget_) return;
    panel_ = gameObject().GetComponent<UIPanel>();
    if (!panel_) widget_ = gameObject().GetComponentInChildren<UIWidget>(true);
}

float TweenAlpha::value() const {
    Find();
    if (panel_) return panel_->alpha();
    if (widget_) return widget_->alpha();
    return 0;
}

void TweenAlpha::SetValue(float alpha) {
    Find();
    if (panel_) {
        panel_->SetAlpha(alpha);
    } else if (widget_) {
        widget_->SetAlpha(alpha);
    }
}

void TweenAlpha::OnUpdate(float factor, bool /*isFinished*/) {
    // From 1 to 0.2 at factor 0.5 gives 1 + (-0.8 * 0.5) = 0.6. The factor is not clamped here.
    SetValue(from + (to - from) * factor);
}

TweenAlpha& TweenAlpha::Begin(GameObject& object, float seconds, float alpha) {
    return BeginTo<TweenAlpha>(object, seconds, alpha);
}

// --- colour ---

UIWidget* TweenColor::Target() const {
    if (!widget_) widget_ = gameObject().GetComponentInChildren<UIWidget>(true);
    return widget_.Get();
}

Color TweenColor::value() const {
    const UIWidget* widget = Target();
    return widget != nullptr ? widget->color() : Color{};
}

void TweenColor::SetValue(const Color& color) {
    if (UIWidget* widget = Target()) widget->SetColor(color);
}

void TweenColor::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(LerpColor(from, to, factor));
}

TweenColor& TweenColor::Begin(GameObject& object, float seconds, const Color& color) {
    return BeginTo<TweenColor>(object, seconds, color);
}

// --- position ---

Vec3 TweenPosition::value() const {
    const Transform* transform = Transform::Find(gameObject());
    return transform != nullptr ? transform->localPosition() : Vec3{};
}

void TweenPosition::SetValue(Vec3 position) {
    Transform::Of(gameObject()).SetLocalPosition(position);
}

void TweenPosition::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(Lerp(from, to, factor));
}

TweenPosition& TweenPosition::Begin(GameObject& object, float seconds, Vec3 position) {
    return BeginTo<TweenPosition>(object, seconds, position);
}

// --- rotation ---

namespace {
// The remainder keeps the sign of to - from and stays within 360 either way, so a single
// correction brings it into -180..180. From 350 to 10, -340 becomes 20, and factor 0.5 gives 360.
// The result is not wrapped, so it can leave 0..360. A gap of exactly 180 keeps its sign.
float LerpAngle(float from, float to, float factor) {
    float difference = std::fmod(to - from, 360.0F);
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    return from + difference * factor;
}
}  // namespace

Vec3 TweenRotation::LerpAngles(Vec3 from, Vec3 to, float factor) {
    return {LerpAngle(from.x, to.x, factor), LerpAngle(from.y, to.y, factor),
            LerpAngle(from.z, to.z, factor)};
}

Vec3 TweenRotation::value() const {
    const Transform* transform = Transform::Find(gameObject());
    return transform != nullptr ? transform->localEulerAngles() : Vec3{};
}

void TweenRotation::SetValue(Vec3 degrees) {
    Transform::Of(gameObject()).SetLocalEulerAngles(degrees);
}

void TweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(LerpAngles(from, to, factor));
}

TweenRotation& TweenRotation::Begin(GameObject& object, float seconds, Vec3 degrees) {
    return BeginTo<TweenRotation>(object, seconds, degrees);
}

// --- scale ---

Vec3 TweenScale::value() const {
    const Transform* transform = Transform::Find(gameObject());
    // Falls back to 1 on each axis, the same default that UIWidget::localSize uses for an object
    // with no transform.
    return transform != nullptr ? transform->localScale() : Vec3{1, 1, 1};
}

void TweenScale::SetValue(Vec3 scale) {
    Transform::Of(gameObject()).SetLocalScale(scale);
}

void TweenScale::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(Lerp(from, to, factor));
}

TweenScale& TweenScale::Begin(GameObject& object, float seconds, Vec3 scale) {
    return BeginTo<TweenScale>(object, seconds, scale);
}

}  // namespace engine::ui
