/*
 * Works out what a panel passes down to the widgets below it: alpha and clipping. Both are found
 * by walking up through parentPanel() at each call, so a change in an upper panel needs no copying
 * into lower ones.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/ui/Transform.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

void UIPanel::SetAlpha(float alpha) {
    const float clamped = std::clamp(alpha, 0.0F, 1.0F);
    if (clamped == alpha_) return;
    alpha_ = clamped;
    Refresh();
}

float UIPanel::finalAlpha() const {
    // Multiplies up the chain: 0.5 under a panel of 0.5 gives 0.25.
    const UIPanel* above = parentPanel();
    return above != nullptr ? alpha_ * above->finalAlpha() : alpha_;
}

std::optional<Rect> UIPanel::LocalClipRect() const {
    if (clipping_ == Clipping::None) return std::nullopt;
    const float cx = clipRange_.x + clipOffset_.x;
    const float cy = clipRange_.y + clipOffset_.y;
    // Centre 10 with offset 5 and width 100 runs from -35 to 65.
    return Rect{cx - clipRange_.width / 2, cy - clipRange_.height / 2, clipRange_.width,
                clipRange_.height};
}

bool UIPanel::IsVisible(Vec3 world) const {
    if (const auto rect = LocalClipRect()) {
        const Vec2 local =
            Transform::LocalToWorldOf(gameObject()).Inverse().Apply({world.x, world.y});
        if (!rect->Contains(local)) return false;
    }
    const UIPanel* above = parentPanel();
    return above == nullptr || above->IsVisible(world);
}

UIPanel* UIPanel::parentPanel() const {
    // The search starts at the parent; starting at the object itself would find this panel again
    // and the recursive callers would never end.
    const GameObject* parent = gameObject().Parent();
    return parent != nullptr ? Find(*parent) : nullptr;
}

UIPanel* UIPanel::Find(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* panel = at->GetComponent<UIPanel>()) return panel;
    }
    return nullptr;
}

void UIPanel::Refresh() {
    for (UIWidget* widget : gameObject().GetComponentsInChildren<UIWidget>(true)) {
        widget->MarkAsChanged();
    }
}

}  // namespace engine::ui
