#pragma once
// Sends a message by name to every object above `object`, nearest first, none required to answer.

#include <string_view>

namespace engine {
class GameObject;
}

namespace zentorra::debug {

void SendUpwards(const engine::GameObject& object, std::string_view message);

}  // namespace zentorra::debug
