#pragma once
// Every heap allocation of the bench program is counted (the program replaces the global
// operator new), so a benchmark can show or refuse allocations in its measured frames.

#include <cstdint>

namespace zentorra::bench {

// Allocations made by the program so far.
std::int64_t AllocationCount();

}  // namespace zentorra::bench
