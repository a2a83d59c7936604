/*
 * Destroys, switches or counts the objects below a scene object; the first two act on direct
 * children, while the count goes through all levels.
 */
#include "ui/MethodExtensionForMonoBehaviourTransform.h"

#include <vector>

#include "engine/core/Lifetime.h"

namespace zentorra::MethodExtensionForMonoBehaviourTransform {

// A copy of the children: destroying or activating a child may change the object's own list.
void DestroyChildren(engine::GameObject& t) {
    std::vector<engine::GameObject*> children = t.Children();
    for (engine::GameObject* child : children) engine::Destroy(*child);
}

void DestroyChildrenImmediate(engine::GameObject& t) {
    std::vector<engine::GameObject*> children = t.Children();
    for (engine::GameObject* child : children) engine::DestroyImmediate(*child);
}

void SetActiveChildren(engine::GameObject& t, bool state) {
    std::vector<engine::GameObject*> children = t.Children();
    for (engine::GameObject* child : children) child->SetActive(state);
}

// The object itself is not counted: one child with two children of its own gives 1 + 2 = 3, and an
// object without children gives 0. Nothing is changed, so no copy of the list is needed.
std::size_t GetChildCountRecursively(const engine::GameObject& t) {
    std::size_t count = 0;
    for (const engine::GameObject* child : t.Children()) {
        count += 1 + GetChildCountRecursively(*child);
    }
    return count;
}

}  // namespace zentorra::MethodExtensionForMonoBehaviourTransform
