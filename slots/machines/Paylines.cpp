/*
 * Keeps the payline lists as constant tables and copies their first lines into new vectors, so a
 * caller owns what it gets. The public functions differ only in the table they pass to FirstLines,
 * apart from StraightRows, which builds its lines by rule. Table order matters, because a smaller
 * count takes lines from the front.
 */
#include "slots/machines/Paylines.h"

#include <algorithm>
#include <array>

namespace zentorra::Paylines {
namespace {

// Rows run from 0 to 2. A count of 25 ends with {2, 1, 1, 1, 2}, so moving an entry across that
// point changes the lines a 25-line machine plays.
constexpr std::array<std::array<std::int32_t, 5>, 30> kFiveByThree = {{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1},
    {1, 0, 1, 2, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
    {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 2, 1, 2, 0}, {2, 0, 1, 0, 2}, {0, 2, 2, 2, 0},
    {2, 0, 0, 0, 2}, {1, 2, 0, 2, 1}, {1, 0, 2, 0, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2},
    {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {0, 0, 0, 1, 1}, {1, 1, 1, 2, 2}, {2, 2, 2, 0, 0},
}};

// Rows run from 0 to 3, so a window needs four rows to hold these lines.
constexpr std::array<std::array<std::int32_t, 5>, 50> kFiveByFour = {{
    {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {3, 3, 2, 3, 3}, {1, 1, 2, 1, 1}, {2, 2, 1, 2, 2},
    {1, 1, 0, 1, 1}, {2, 2, 3, 2, 2}, {0, 0, 2, 0, 0}, {3, 3, 1, 3, 3}, {0, 1, 2, 1, 0},
    {3, 2, 1, 2, 3}, {2, 1, 0, 1, 2}, {1, 1, 1, 1, 1}, {1, 2, 3, 2, 1}, {0, 1, 0, 1, 0},
    {3, 2, 3, 2, 3}, {1, 0, 1, 0, 1}, {2, 3, 2, 3, 2}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2},
    {0, 1, 1, 1, 0}, {3, 2, 2, 2, 3}, {1, 0, 0, 0, 1}, {2, 3, 3, 3, 2}, {2, 2, 2, 2, 2},
    {2, 1, 1, 1, 2}, {1, 2, 2, 2, 1}, {1, 2, 0, 2, 1}, {2, 1, 3, 1, 2}, {2, 3, 1, 3, 2},
    {1, 0, 2, 0, 1}, {0, 0, 0, 1, 0}, {0, 1, 0, 0, 0}, {3, 2, 3, 3, 3}, {3, 3, 3, 2, 3},
    {0, 1, 2, 0, 0}, {3, 3, 3, 3, 3}, {3, 2, 1, 3, 3}, {0, 0, 2, 1, 0}, {3, 3, 1, 2, 3},
    {1, 0, 1, 2, 1}, {2, 3, 2, 1, 2}, {1, 2, 1, 0, 1}, {2, 1, 2, 3, 2}, {0, 0, 1, 1, 0},
    {0, 1, 1, 0, 0}, {3, 3, 2, 2, 3}, {3, 2, 2, 3, 3}, {1, 1, 2, 2, 2}, {2, 2, 1, 1, 1},
}};

constexpr std::array<std::array<std::int32_t, 3>, 5> kThreeByThree = {{
    {1, 1, 1},
    {0, 0, 0},
    {2, 2, 2},
    {0, 1, 2},
    {2, 1, 0},
}};

// The first `count` lines of a list, clamped to its length.
template <std::size_t Reels, std::size_t Lines>
std::vector<std::vector<std::int32_t>> FirstLines(
    const std::array<std::array<std::int32_t, Reels>, Lines>& list, int count) {
    // A count of 40 on the 30-line list gives 30 lines, and a negative count gives none.
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(Lines)));
    std::vector<std::vector<std::int32_t>> lines;
    lines.reserve(n);
    for (std::size_t i = 0; i < n; ++i) lines.emplace_back(list[i].begin(), list[i].end());
    return lines;
}

}  // namespace

std::vector<std::vector<std::int32_t>> FiveByThree(int count) {
    return FirstLines(kFiveByThree, count);
}

std::vector<std::vector<std::int32_t>> FiveByFour() {
    return FirstLines(kFiveByFour, static_cast<int>(kFiveByFour.size()));
}

std::vector<std::vector<std::int32_t>> ThreeByThree(int count) {
    return FirstLines(kThreeByThree, count);
}

std::vector<std::vector<std::int32_t>> StraightRows(int reels, int rows) {
    std::vector<std::vector<std::int32_t>> lines;
    // A negative number cast to size_t would turn into a huge reservation, hence the floor at 0.
    lines.reserve(static_cast<std::size_t>(std::max(rows, 0)));
    for (std::int32_t row = 0; row < rows; ++row) {
        // Builds a line of `reels` copies of `row`: five reels and row 2 give {2, 2, 2, 2, 2}.
        lines.emplace_back(static_cast<std::size_t>(std::max(reels, 0)), row);
    }
    return lines;
}

}  // namespace zentorra::Paylines
