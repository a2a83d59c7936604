#include "engine/core/Memory.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define BREVANTO_ASAN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVANTO_ASAN_HEAP 1
#endif
#endif

#ifdef BREVANTO_ASAN_HEAP
// The address sanitizer keeps the heap itself; the C library's arena then holds nothing.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine::Memory {

std::size_t HeapInUse() {
#ifdef BREVANTO_ASAN_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    // The arena's allocated bytes plus the large blocks mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace engine::Memory
