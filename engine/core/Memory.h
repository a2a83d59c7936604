#pragma once
// What the process's heap holds: the bytes handed out by the allocator and not yet freed.

#include <cstddef>

namespace engine::Memory {

std::size_t HeapInUse();

}  // namespace engine::Memory
