#pragma once
// Table helpers.

#include <cstdint>
#include <vector>

namespace zentorra::ZentorraUtils {

// table[index] inside the table; past its end, the line through its last two entries:
// last + (last - before last) × (index - length + 1). A table of one entry extends flat, an
// empty one gives 0 (logged), a negative index gives the first entry, and the result saturates
// at the 32-bit range.
std::int32_t ExtendIntegerTable(const std::vector<std::int32_t>& table, std::int32_t index);

}  // namespace zentorra::ZentorraUtils
