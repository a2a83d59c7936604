#pragma once
// Where a scene object sits: local position, rotation (Euler angles in degrees) and scale under
// its parent's transform. Objects without one sit at the origin, unrotated, at scale 1.
// Drawing and hit tests use the rotation about z; the other two angles are kept for the
// behaviours that read them back.
//
// The toolkit's widgets take their size from the local scale, as the screens were built for:
// a 200 x 80 sprite has the local scale (200, 80, 1), and its children scale with it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class Transform final : public Cloneable<Transform, Component> {
public:
    Transform() = default;
    Transform(const Transform& other);

    // The object's transform, added on first use.
    static Transform& Of(GameObject& object);
    // The object's transform, or nullptr when it never needed one.
    static const Transform* Find(const GameObject& object);

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    // Moves the object under `parent` (none: to the top) keeping where it shows: its world
    // position, its turn about z and its scale on screen stay, its local values change. False,
    // with nothing changed, when the object cannot go there.
    bool SetParentKeepingPlace(GameObject* parent);

    // World space, through every ancestor.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The map from this object's local plane to the world plane (this object's own transform
    // included), and its z placement.
    Affine2 LocalToWorld() const;
    float WorldZ() const;

    // True when this transform or an ancestor's changed since SetHasChanged(false) was last
    // called on this one (a new transform starts changed).
    bool hasChanged() const;
    void SetHasChanged(bool changed);

    // The same for any object (identity for objects without a transform).
    static Affine2 LocalToWorldOf(const GameObject& object);
    static Vec3 PositionOf(const GameObject& object);

private:
    void Touch();
    std::uint64_t LatestChange() const;

    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    std::uint64_t changedAt_ = 0;
    std::uint64_t seenAt_ = 0;
};

}  // namespace engine::ui
