/*
 * Follows the parent links up from the object's own parent to the root, so the object itself gets
 * no message.
 */
#include "debug/Upwards.h"

#include "engine/core/GameObject.h"

namespace zentorra::debug {

void SendUpwards(const engine::GameObject& object, std::string_view message) {
    for (engine::GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        above->SendMessage(message, engine::SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace zentorra::debug
