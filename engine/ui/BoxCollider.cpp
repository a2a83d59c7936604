/*
 * Tests a world point against an object's box by carrying the point back into the object's local
 * plane, and fits that box to the bounds of the object's widgets.
 */
#include "engine/ui/BoxCollider.h"

#include <cmath>

#include "engine/ui/Transform.h"
#include "engine/ui/WidgetBounds.h"

namespace engine::ui {

bool BoxCollider::Contains(Vec3 world) const {
    const Affine2 map = Transform::LocalToWorldOf(gameObject());
    // Inverse gives the identity for such a map, so without this exit the raw world point would be
    // tested as if it were local.
    if (std::fabs(map.Determinant()) < 1e-12F) return false;  // scaled to nothing
    const Vec2 local = map.Inverse().Apply({world.x, world.y});
    return std::fabs(local.x - center_.x) <= std::fabs(size_.x) / 2 &&
           std::fabs(local.y - center_.y) <= std::fabs(size_.y) / 2;
}

BoxCollider& AddWidgetCollider(GameObject& object) {
    BoxCollider& collider = object.GetOrAddComponent<BoxCollider>();
    // Without bounds the collider keeps the centre and size it already has.
    if (const auto bounds = CalculateRelativeWidgetBounds(object, object)) {
        collider.SetCenter(
            {bounds->x + bounds->width / 2, bounds->y + bounds->height / 2, collider.center().z});
        collider.SetSize({bounds->width, bounds->height, 0});
    }
    return collider;
}

}  // namespace engine::ui
