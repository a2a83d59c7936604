#pragma once
// Walks up and down the scene hierarchy for the debug tools.

#include <string_view>

namespace engine {
class GameObject;
}

namespace zentorra::debug {

// Sends a message by name to every object above `object`, nearest first, none required to answer.
void SendUpwards(const engine::GameObject& object, std::string_view message);
// Destroys every child of `object` (at the end of the frame, as every destroy).
void DestroyChildren(const engine::GameObject& object);

}  // namespace zentorra::debug
