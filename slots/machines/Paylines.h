#pragma once
// The payline lists the machines share. A line gives, for each reel from 0, the row it crosses
// (0 is the top row). The five-reel, three-row payline machines take the first 20, 25 or 30 lines
// of the 30-line list, the five-reel, four-row ones the 50-line list, the
// three-reel ones the first 1 or all 5 lines of the 3x3 list; the ways machines list
// their straight rows, which size their per-win credits.

#include <cstdint>
#include <vector>

namespace zentorra::Paylines {

// The first `count` lines of the list (at most 30).
std::vector<std::vector<std::int32_t>> FiveByThree(int count);
// The 50 lines of the five-reel, four-row payline machines.
std::vector<std::vector<std::int32_t>> FiveByFour();
// The first `count` lines of the three-reel, three-row list (at most 5).
std::vector<std::vector<std::int32_t>> ThreeByThree(int count);
// One straight line along each of `rows` rows, top row first, over `reels` reels.
std::vector<std::vector<std::int32_t>> StraightRows(int reels, int rows);

}  // namespace zentorra::Paylines
