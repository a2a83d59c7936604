#include "slots/machines/Paylines.h"

#include <algorithm>
#include <array>

namespace zentorra::Paylines {
namespace {

constexpr std::array<std::array<std::int32_t, 5>, 30> kFiveByThree = {{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1},
    {1, 0, 1, 2, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
    {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 2, 1, 2, 0}, {2, 0, 1, 0, 2}, {0, 2, 2, 2, 0},
    {2, 0, 0, 0, 2}, {1, 2, 0, 2, 1}, {1, 0, 2, 0, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2},
    {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {0, 0, 0, 1, 1}, {1, 1, 1, 2, 2}, {2, 2, 2, 0, 0},
}};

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

}  // namespace

std::vector<std::vector<std::int32_t>> FiveByThree(int count) {
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, 30));
    std::vector<std::vector<std::int32_t>> lines;
    lines.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        lines.emplace_back(kFiveByThree[i].begin(), kFiveByThree[i].end());
    return lines;
}

std::vector<std::vector<std::int32_t>> FiveByFour() {
    std::vector<std::vector<std::int32_t>> lines;
    lines.reserve(kFiveByFour.size());
    for (const auto& line : kFiveByFour) lines.emplace_back(line.begin(), line.end());
    return lines;
}

std::vector<std::vector<std::int32_t>> StraightRows(int reels, int rows) {
    std::vector<std::vector<std::int32_t>> lines;
    for (std::int32_t row = 0; row < rows; ++row) {
        lines.emplace_back(static_cast<std::size_t>(std::max(reels, 0)), row);
    }
    return lines;
}

}  // namespace zentorra::Paylines
