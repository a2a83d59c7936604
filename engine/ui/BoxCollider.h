#pragma once
// The touch area of an object: a box in its local plane (centre and size, before the object's
// own scale is applied; z is kept, not tested). Only enabled colliders on objects active in the
// hierarchy take touches; the input routing picks the topmost one under the pointer.

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class BoxCollider : public Cloneable<BoxCollider, Behaviour> {
public:
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center) { center_ = center; }
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size) { size_ = size; }

    // Whether a world point falls inside the box (in x and y).
    bool Contains(Vec3 world) const;

    // A press that turned into a drag still clicks on its release over the object: for objects
    // that tell a tap from a drag by their own measure.
    bool keepClickAfterDrag = false;

private:
    Vec3 center_;
    Vec3 size_{1, 1, 0};
};

// Gives the object a collider fitted to its widgets (its own, or those below it), or refits the
// one it has.
BoxCollider& AddWidgetCollider(GameObject& object);

}  // namespace engine::ui
