#pragma once
// The 30-line payline list of the five-reel, three-row payline machines: each takes its first
// 20, 25 or 30 lines. A line gives, for reels 0 to 4, the row it crosses (0 is the top row).

#include <cstdint>
#include <vector>

namespace zentorra::Paylines {

// The first `count` lines of the list (at most 30).
std::vector<std::vector<std::int32_t>> FiveByThree(int count);

}  // namespace zentorra::Paylines
