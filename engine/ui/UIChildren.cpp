/*
 * Creates children that take their parent's layer, either empty or spawned from the default UI
 * pool.
 */
#include "engine/ui/UIChildren.h"

#include "engine/ui/ObjectPool.h"
#include "engine/ui/Transform.h"

namespace engine::ui {

GameObject& AddChild(GameObject& parent, std::string name) {
    GameObject& child = GameObject::Create(std::move(name));
    child.SetParent(&parent);
    child.SetLayer(parent.Layer());
    // Called for its effect: it adds the transform if the new object has none.
    Transform::Of(child);
    return child;
}

GameObject* AddTemplateChild(GameObject& parent, std::string_view templatePath) {
    GameObject* child = ObjectPool::DefaultUIPool().Spawn(templatePath, &parent);
    // Set on each spawn, since a reused copy may have last served a parent on another layer.
    if (child != nullptr) child->SetLayer(parent.Layer());
    return child;
}

}  // namespace engine::ui
