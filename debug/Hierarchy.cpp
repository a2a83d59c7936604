#include "debug/Hierarchy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace zentorra::debug {

void SendUpwards(const engine::GameObject& object, std::string_view message) {
    for (engine::GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        above->SendMessage(message, engine::SendMessageOptions::DontRequireReceiver);
    }
}

void DestroyChildren(const engine::GameObject& object) {
    // Destroying is deferred to the frame's end: the list stays as it is meanwhile.
    for (engine::GameObject* child : object.Children()) engine::Destroy(*child);
}

}  // namespace zentorra::debug
