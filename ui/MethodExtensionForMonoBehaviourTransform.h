#pragma once
// Utility operations on scene objects.

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace zentorra::MethodExtensionForMonoBehaviourTransform {

// Destroys every direct child (at the end of the frame, or at once).
void DestroyChildren(engine::GameObject& t);
void DestroyChildrenImmediate(engine::GameObject& t);
// Sets the own active flag of every direct child.
void SetActiveChildren(engine::GameObject& t, bool state);
// All objects below t, at any depth.
std::size_t GetChildCountRecursively(const engine::GameObject& t);

inline engine::ui::Vec3 SetX(engine::ui::Vec3 v, float x) {
    v.x = x;
    return v;
}
inline engine::ui::Vec3 SetY(engine::ui::Vec3 v, float y) {
    v.y = y;
    return v;
}
inline engine::ui::Vec3 SetZ(engine::ui::Vec3 v, float z) {
    v.z = z;
    return v;
}

template <class T>
T& GetOrAddComponent(engine::Component& c) {
    return c.gameObject().GetOrAddComponent<T>();
}

}  // namespace zentorra::MethodExtensionForMonoBehaviourTransform
