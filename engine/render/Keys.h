#pragma once
// The keys of the desktop keyboard the game reads, beyond the back key: its development keys.

#include <cstdint>

namespace engine::render {

enum class Key : std::uint8_t { F12, LeftShift, LeftControl, LeftAlt };

}  // namespace engine::render
