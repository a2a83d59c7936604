#include "engine/ui/UITable.h"

#include <algorithm>

#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/WidgetBounds.h"

namespace engine::ui {

void UITable::Start() {
    Reposition();
}

void UITable::LateUpdate() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

void UITable::Reposition() {
    const std::vector<GameObject*> children = LayoutChildren(gameObject(), sorted, hideInactive);
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : children.size();
    std::vector<Rect> bounds;
    bounds.reserve(children.size());
    for (GameObject* child : children) {
        // In the child's own plane: where its content sits relative to its origin.
        bounds.push_back(CalculateRelativeWidgetBounds(*child, *child).value_or(Rect{}));
    }
    std::vector<float> widths(perRow, 0);
    std::vector<float> heights(perRow > 0 ? (children.size() + perRow - 1) / perRow : 0, 0);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec3 scale = Transform::Of(*children[i]).localScale();
        widths[i % perRow] = std::max(widths[i % perRow], bounds[i].width * scale.x);
        heights[i / perRow] = std::max(heights[i / perRow], bounds[i].height * scale.y);
    }
    float y = 0;
    for (std::size_t row = 0; row < heights.size(); ++row) {
        float x = 0;
        for (std::size_t column = 0; column < perRow; ++column) {
            const std::size_t i = row * perRow + column;
            if (i >= children.size()) break;
            Transform& transform = Transform::Of(*children[i]);
            const Vec3 scale = transform.localScale();
            const Rect& box = bounds[i];
            const float left = x + padding.x - box.x * scale.x;
            const float top = direction == Direction::Down
                                  ? -(y + padding.y) - (box.y + box.height) * scale.y
                                  : y + padding.y - box.y * scale.y;
            transform.SetLocalPosition({left, top, transform.localPosition().z});
            x += widths[column] + padding.x * 2;
        }
        y += heights[row] + padding.y * 2;
    }
    onReposition();
}

}  // namespace engine::ui
