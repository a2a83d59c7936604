/*
 * Works out world places from local position, turn and scale by walking up the parents on each
 * call; no world value is cached. x and y go through an Affine2 map, while depth is carried apart
 * by WorldZ and the z scales. Changes end in Touch, which stamps only the transform itself;
 * hasChanged notices a moved ancestor by looking for the newest stamp on the way up.
 */
#include "engine/ui/Transform.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace engine::ui {

namespace {
// Changes are stamped from one counter per engine, so a child can tell whether any ancestor
// moved after it last looked, without the move walking the subtree.
struct ChangeCounter {
    std::uint64_t next = 0;
};

std::uint64_t NextStamp() {
    auto* counter = StaticState<ChangeCounter>();
    // Stamps start at 1 and rise; without a counter the stamp is 1.
    return counter != nullptr ? ++counter->next : 1;
}

const Transform* ParentTransform(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent != nullptr ? Transform::Find(*parent) : nullptr;
}

// The turn about z and the scale of an object on screen: its own and every ancestor's that has a
// transform (none: unturned, at scale 1).
float TurnOnScreen(const GameObject* object) {
    // A plain sum, not wrapped: turns of 200 and 300 give 500.
    float turn = 0;
    for (; object != nullptr; object = object->Parent()) {
        if (const Transform* transform = Transform::Find(*object)) {
            turn += transform->localEulerAngles().z;
        }
    }
    return turn;
}
Vec3 ScaleOnScreen(const GameObject* object) {
    Vec3 scale{1, 1, 1};
    for (; object != nullptr; object = object->Parent()) {
        if (const Transform* transform = Transform::Find(*object)) {
            const Vec3 local = transform->localScale();
            scale = {scale.x * local.x, scale.y * local.y, scale.z * local.z};
        }
    }
    return scale;
}

// Only the turn about z and the x and y of position and scale reach the flat map.
Affine2 LocalMap(Vec3 position, Vec3 euler, Vec3 scale) {
    return Affine2::Make({position.x, position.y}, euler.z, {scale.x, scale.y});
}
}  // namespace

Transform::Transform(const Transform& other)
    : Cloneable<Transform, Component>(other),
      localPosition_(other.localPosition_),
      localEuler_(other.localEuler_),
      localScale_(other.localScale_) {
    // changedAt_ and seenAt_ are left out of the copy, which takes a fresh stamp instead.
    Touch();
}

Transform& Transform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<Transform>()) return *existing;
    auto& added = object.AddComponent<Transform>();
    // A fresh stamp lets transforms further down notice the addition as a change.
    added.Touch();
    return added;
}

const Transform* Transform::Find(const GameObject& object) {
    return object.GetComponent<Transform>();
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Touch();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    Touch();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Touch();
}

Affine2 Transform::LocalToWorldOf(const GameObject& object) {
    // An object without a transform adds nothing and passes on its parent's map; a root without
    // one gives the identity.
    if (const auto* transform = Find(object)) return transform->LocalToWorld();
    const GameObject* parent = object.Parent();
    return parent != nullptr ? LocalToWorldOf(*parent) : Affine2{};
}

Vec3 Transform::PositionOf(const GameObject& object) {
    if (const auto* transform = Find(object)) return transform->position();
    const GameObject* parent = object.Parent();
    return parent != nullptr ? PositionOf(*parent) : Vec3{};
}

Affine2 Transform::LocalToWorld() const {
    const Affine2 local = LocalMap(localPosition_, localEuler_, localScale_);
    const GameObject* parent = gameObject().Parent();
    // The local map applies first, then the parent's: local x 5 under an unturned parent at x 100
    // with scale 2 lands at 110.
    return parent != nullptr ? LocalToWorldOf(*parent) * local : local;
}

float Transform::WorldZ() const {
    const GameObject* parent = gameObject().Parent();
    if (parent == nullptr) return localPosition_.z;
    const Transform* above = ParentTransform(gameObject());
    const float scaleZ = above != nullptr ? above->lossyScale().z : 1.0F;
    // The parent's depth plus this one's, scaled by the parent: parent z 10, scale 2 and local z 3
    // give 16.
    return (above != nullptr ? above->WorldZ() : PositionOf(*parent).z) + scaleZ * localPosition_.z;
}

bool Transform::SetParentKeepingPlace(GameObject* parent) {
    // Place, scale and turn must be read before SetParent, since they depend on the ancestors of
    // that moment. If the move is refused, nothing has been altered.
    const Vec3 world = position();
    const Vec3 scale = ScaleOnScreen(&gameObject());
    const float turn = TurnOnScreen(&gameObject());
    if (!gameObject().SetParent(parent)) return false;
    const Vec3 parentScale = ScaleOnScreen(gameObject().Parent());
    const auto ratio = [](float part, float whole) { return whole != 0 ? part / whole : 0.0F; };
    // Divides out the new ancestors' scale: 3 on screen under a parent at 2 becomes 1.5. A parent
    // scale of 0 cannot be divided out and gives 0.
    localScale_ = {ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y),
                   ratio(scale.z, parentScale.z)};
    localEuler_.z = turn - TurnOnScreen(gameObject().Parent());
    // Comes last because it also stamps the change, which the direct writes to scale and turn
    // above do not.
    SetPosition(world);
    return true;
}

Vec3 Transform::position() const {
    const GameObject* parent = gameObject().Parent();
    if (parent == nullptr) return localPosition_;
    // The parent's map suffices, as an object's own turn and scale do not move its origin.
    const Vec2 world = LocalToWorldOf(*parent).Apply({localPosition_.x, localPosition_.y});
    return {world.x, world.y, WorldZ()};
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = gameObject().Parent();
    if (parent == nullptr) {
        SetLocalPosition(world);
        return;
    }
    // Undoes the parent's map, the reverse of position().
    const Vec2 local = LocalToWorldOf(*parent).Inverse().Apply({world.x, world.y});
    const Transform* above = ParentTransform(gameObject());
    const float parentZ = above != nullptr ? above->WorldZ() : 0.0F;
    const float scaleZ = above != nullptr ? above->lossyScale().z : 1.0F;
    // World z 16 under a parent at z 10 with scale 2 gives 3; a scale of 0 gives 0 instead of a
    // division by zero.
    SetLocalPosition({local.x, local.y, scaleZ != 0 ? (world.z - parentZ) / scaleZ : 0.0F});
}

Vec3 Transform::lossyScale() const {
    const Transform* above = ParentTransform(gameObject());
    const Vec3 parentScale = above != nullptr ? above->lossyScale() : Vec3{1, 1, 1};
    return {parentScale.x * localScale_.x, parentScale.y * localScale_.y,
            parentScale.z * localScale_.z};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Unlike position(), this uses the object's own turn and scale too, since the point lies in
    // its local space.
    const Vec2 world = LocalToWorld().Apply({local.x, local.y});
    return {world.x, world.y, WorldZ() + lossyScale().z * local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec2 local = LocalToWorld().Inverse().Apply({world.x, world.y});
    const float scaleZ = lossyScale().z;
    return {local.x, local.y, scaleZ != 0 ? (world.z - WorldZ()) / scaleZ : 0.0F};
}

bool Transform::hasChanged() const {
    return LatestChange() > seenAt_;
}

void Transform::SetHasChanged(bool changed) {
    if (changed) {
        Touch();
    } else {
        // Acknowledges ancestors' changes as well as its own. The max keeps seenAt_ from going
        // back when the object now hangs under parents with older stamps.
        seenAt_ = std::max(LatestChange(), seenAt_);
    }
}

void Transform::Touch() {
    changedAt_ = NextStamp();
}

// Costs one step per ancestor, which is the price of moves not walking their subtree.
std::uint64_t Transform::LatestChange() const {
    std::uint64_t latest = changedAt_;
    for (const GameObject* object = gameObject().Parent(); object != nullptr;
         object = object->Parent()) {
        if (const auto* transform = Find(*object)) latest = std::max(latest, transform->changedAt_);
    }
    return latest;
}

}  // namespace engine::ui
