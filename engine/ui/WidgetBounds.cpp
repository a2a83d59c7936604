/*
 * Gathers the world corners of the enabled widgets, maps them into another object's plane and
 * grows one box around them.
 */
#include "engine/ui/WidgetBounds.h"

#include <algorithm>

#include "engine/ui/Transform.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

std::optional<Rect> CalculateRelativeWidgetBounds(const GameObject& relativeTo,
                                                  const GameObject& content) {
    const Affine2 toLocal = Transform::LocalToWorldOf(relativeTo).Inverse();
    bool any = false;
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    for (const UIWidget* widget : content.GetComponentsInChildren<UIWidget>()) {
        if (!widget->Enabled()) continue;
        // All four corners are needed, because a rotation between the two objects can make any of
        // them the outermost.
        for (const Vec3& corner : widget->worldCorners()) {
            const Vec2 p = toLocal.Apply({corner.x, corner.y});
            // The first corner seeds the limits. Starting from 0 would pull the origin into the
            // box: corners at x 5..7 would give 0..7.
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    if (!any) return std::nullopt;
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine::ui
