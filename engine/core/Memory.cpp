#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine::Memory {

std::size_t HeapInUse() {
    // The arena's allocated bytes plus the large blocks mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace engine::Memory
