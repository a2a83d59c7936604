/*
 * Looks a number up in a table and carries on beyond the last entry, in 64-bit arithmetic until
 * the final clamp.
 */
#include "app/scenes/ZentorraUtils.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"

namespace zentorra::ZentorraUtils {

std::int32_t ExtendIntegerTable(const std::vector<std::int32_t>& table, std::int32_t index) {
    if (table.empty()) {
        engine::log::Error("ExtendIntegerTable called with an empty table");
        return 0;
    }
    if (index < 0) return table.front();
    const auto length = static_cast<std::int64_t>(table.size());
    if (index < length) return table[static_cast<std::size_t>(index)];
    const std::int64_t last = table.back();
    // For {10, 20, 35} at index 4, step is 15 and length 3, giving 35 + 15 × 2 = 65. A single
    // entry has no predecessor to subtract, hence 0.
    const std::int64_t step = length >= 2 ? last - table[table.size() - 2] : 0;
    // At most 2^31 × 2^32 in magnitude: within 64 bits before the clamp.
    const std::int64_t value = last + step * (index - length + 1);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace zentorra::ZentorraUtils
