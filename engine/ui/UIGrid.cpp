/*
 * Gathers a parent's children in layout order and gives each the local position of its cell, on
 * start and whenever repositionNow is set.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/ui/Transform.h"

namespace engine::ui {

std::vector<GameObject*> LayoutChildren(const GameObject& parent, bool sorted, bool hideInactive) {
    std::vector<GameObject*> children;
    for (GameObject* child : parent.Children()) {
        if (child->IsDestroying() || (hideInactive && !child->ActiveSelf())) continue;
        children.push_back(child);
    }
    if (sorted) {
        // Names compare as plain text, so "Item10" comes before "Item2"; equal names keep their
        // child order.
        std::stable_sort(
            children.begin(), children.end(),
            [](const GameObject* a, const GameObject* b) { return a->Name() < b->Name(); });
    }
    return children;
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::Update() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

void UIGrid::Reposition() {
    int x = 0;
    int y = 0;
    for (GameObject* child : LayoutChildren(gameObject(), sorted, hideInactive)) {
        Transform& transform = Transform::Of(*child);
        const float z = transform.localPosition().z;
        // x counts along a line and y counts lines, so Vertical swaps their roles: with maxPerLine
        // 3, the fourth child has x 0, y 1 and sits one cell down when Horizontal, one cell right
        // when Vertical.
        if (arrangement == Arrangement::Horizontal) {
            transform.SetLocalPosition(
                {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z});
        } else {
            transform.SetLocalPosition(
                {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z});
        }
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

}  // namespace engine::ui
