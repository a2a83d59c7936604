/*
 * Holds a widget's look and derives its rectangle and fill colours from it. The setters for
 * colour, pivot, depth and gradient return early on an equal value and otherwise raise the changed
 * mark, so repeating a value costs no rebuild. The rectangle comes from the pivot and relative
 * size, then passes through the object's transform to become world corners. Fill colours look up
 * the panel on each call, so they follow its current alpha.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"

namespace engine::ui {

namespace {
struct WidgetCounter {
    std::uint64_t next = 0;
};
// The count is raised before it is returned, so the first widget gets 1. Without a counter the
// result is 0, and widgets made then tie with each other.
std::uint64_t NextOrder() {
    auto* counter = StaticState<WidgetCounter>();
    return counter != nullptr ? ++counter->next : 0;
}
}  // namespace

UIWidget::UIWidget() : creationOrder_(NextOrder()) {}

// A copy draws its own creation order instead of sharing the source's, which keeps ties in panel
// and depth decidable. changed_ is left out on purpose of the list: it starts at true, so the copy
// is built even if the source's mark was cleared.
UIWidget::UIWidget(const UIWidget& other)
    : Behaviour(other),
      color_(other.color_),
      pivot_(other.pivot_),
      depth_(other.depth_),
      beGradient_(other.beGradient_),
      gradientDir_(other.gradientDir_),
      mColor01_(other.mColor01_),
      creationOrder_(NextOrder()) {}

void UIWidget::SetColor(const Color& color) {
    if (SameColor(color, color_)) return;
    color_ = color;
    MarkAsChanged();
}

void UIWidget::SetAlpha(float alpha) {
    // Going through SetColor keeps the equality check: 1.5 is stored as 1, and setting 1.5 again
    // marks nothing.
    SetColor(WithAlpha(color_, std::clamp(alpha, 0.0F, 1.0F)));
}

float UIWidget::finalAlpha() const {
    return finalAlphaUnder(panel());
}

float UIWidget::finalAlphaUnder(const UIPanel* owner) const {
    return owner != nullptr ? color_.a * owner->finalAlpha() : color_.a;
}

void UIWidget::SetPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    MarkAsChanged();
}

Vec2 UIWidget::PivotOffset(Pivot pivot) {
    Vec2 offset;
    if (pivot == Pivot::Top || pivot == Pivot::Center || pivot == Pivot::Bottom) {
        offset.x = -0.5F;
    } else if (pivot == Pivot::TopRight || pivot == Pivot::Right || pivot == Pivot::BottomRight) {
        offset.x = -1.0F;
    }
    if (pivot == Pivot::Left || pivot == Pivot::Center || pivot == Pivot::Right) {
        offset.y = 0.5F;
    } else if (pivot == Pivot::BottomLeft || pivot == Pivot::Bottom ||
               pivot == Pivot::BottomRight) {
        offset.y = 1.0F;
    }
    return offset;
}

Vec2 UIWidget::pivotOffset() const {
    return PivotOffset(pivot_);
}

void UIWidget::SetDepth(int depth) {
    if (depth == depth_) return;
    depth_ = depth;
    MarkAsChanged();
}

Vec2 UIWidget::localSize() const {
    const Transform* transform = Transform::Find(gameObject());
    const Vec3 scale = transform != nullptr ? transform->localScale() : Vec3{1, 1, 1};
    return {scale.x, scale.y};
}

void UIWidget::SetDimensions(float width, float height) {
    Transform& transform = Transform::Of(gameObject());
    // Only x and y carry the size, so z is written back as it was.
    transform.SetLocalScale({width, height, transform.localScale().z});
    MarkAsChanged();
}

Rect UIWidget::LocalRect() const {
    const Vec2 offset = pivotOffset();
    const Vec2 size = relativeSize();
    // BottomRight with a relative size of (2, 1) has offset (-1, 1), so left is -2, top is 1 and
    // the rectangle spans x -2..0, y 0..1. The y returned is the bottom edge, as y grows upwards.
    const float left = offset.x * size.x;
    const float top = offset.y * size.y;
    return {left, top - size.y, size.x, size.y};
}

std::array<Vec3, 4> UIWidget::worldCorners() const {
    const Rect rect = LocalRect();
    const Affine2 map = Transform::LocalToWorldOf(gameObject());
    const Vec3 origin = Transform::PositionOf(gameObject());
    const std::array<Vec2, 4> local{Vec2{rect.x, rect.y + rect.height},
                                    Vec2{rect.x + rect.width, rect.y + rect.height},
                                    Vec2{rect.x + rect.width, rect.y}, Vec2{rect.x, rect.y}};
    std::array<Vec3, 4> world;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = map.Apply(local[i]);
        // The map works in two dimensions only, so each corner takes the object's own z.
        world[i] = {p.x, p.y, origin.z};
    }
    return world;
}

void UIWidget::SetBeGradient(E_Check value) {
    if (value == beGradient_) return;
    beGradient_ = value;
    MarkAsChanged();
}

void UIWidget::SetGradientDir(E_Direction value) {
    if (value == gradientDir_) return;
    gradientDir_ = value;
    MarkAsChanged();
}

Color UIWidget::color01() const {
    return beGradient_ == E_Check::Yes ? mColor01_ : color_;
}

void UIWidget::SetColor01(const Color& color) {
    // The colour is stored even while the gradient is off; color01() shows it once the gradient is
    // on.
    if (SameColor(color, mColor01_)) return;
    mColor01_ = color;
    MarkAsChanged();
}

UIPanel* UIWidget::panel() const {
    return UIPanel::Find(gameObject());
}

void UIWidget::MakePixelPerfect() {
    Transform& transform = Transform::Of(gameObject());
    const Vec3 position = transform.localPosition();
    transform.SetLocalPosition({std::round(position.x), std::round(position.y), position.z});
    const Vec3 scale = transform.localScale();
    transform.SetLocalScale({std::round(scale.x), std::round(scale.y), scale.z});
    MarkAsChanged();
}

Color UIWidget::FillColor() const {
    return WithAlpha(color_, finalAlpha());
}

Color UIWidget::FillColor01() const {
    const UIPanel* owner = panel();
    const Color second = color01();
    // With the gradient off, color01() is the main colour, so this equals FillColor(). With it on,
    // the second colour's own alpha counts: 0.5 under a panel at 0.5 gives 0.25.
    return WithAlpha(second, second.a * (owner != nullptr ? owner->finalAlpha() : 1.0F));
}

Corners UIWidget::FillCorners() const {
    const Color main = FillColor();
    if (beGradient_ != E_Check::Yes) return {main, main, main, main};
    return GradientCorners(main, FillColor01(), gradientDir_);
}

}  // namespace engine::ui
