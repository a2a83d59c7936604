#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "slots/engine/SlotTypes.h"

namespace zentorra {
namespace {

// A clear that skips a grid nothing wrote must still clear every way a cell can be written.
TEST(FlagGrid, ClearingClearsWhateverWroteTheCells) {
    const auto allClear = [](const FlagGrid& grid) {
        for (int reel = 0; reel < grid.reels(); ++reel) {
            for (int row = 0; row < grid.rows(); ++row) {
                if (grid(reel, row) != 0) return false;
            }
        }
        return true;
    };
    FlagGrid grid;
    grid.Resize(5, 3);
    EXPECT_TRUE(allClear(grid));
    grid(4, 2) = 1;
    grid.Fill(0);
    EXPECT_TRUE(allClear(grid)) << "a cell written";
    grid.data()[7] = 1;
    grid.Fill(0);
    EXPECT_TRUE(allClear(grid)) << "a cell written through the data";
    grid.Fill(1);
    EXPECT_EQ(grid(0, 0), 1);
    grid.Fill(0);
    EXPECT_TRUE(allClear(grid)) << "filled with 1";
    grid.Resize(2, 2, 1);
    grid.Fill(0);
    EXPECT_TRUE(allClear(grid)) << "resized set";
    grid(1, 1) = 1;
    FlagGrid copy = grid;
    copy.Fill(0);
    EXPECT_TRUE(allClear(copy)) << "a copy of a written grid";
}

TEST(TriggerHistory, TriggersAgeOneAPaidSpinAndExpireAtTheLimit) {
    TriggerHistory history;
    EXPECT_TRUE(history.Empty());
    history.Advance(3);
    history.Record();
    history.Advance(3);
    history.Record();
    EXPECT_EQ(history.Ages(), (std::vector<std::int64_t>{1, 0}));
    history.Advance(3);
    EXPECT_EQ(history.Ages(), (std::vector<std::int64_t>{2, 1}));
    history.Advance(3);
    EXPECT_EQ(history.Ages(), (std::vector<std::int64_t>{2})) << "age 3 reaches the limit";
    history.Advance(3);
    EXPECT_TRUE(history.Empty());
    history.Record();
    EXPECT_EQ(history.Ages(), (std::vector<std::int64_t>{0}));
}

// Against a list of ages aged one by one, over long runs of triggers under limits that change
// (the first-levels limit and the machine's), so that forgotten triggers pile up at the front.
TEST(TriggerHistory, KeepsTheAgesOfAListAgedOneByOne) {
    TriggerHistory history;
    std::vector<std::int64_t> ages;
    std::uint32_t state = 12345;
    for (int spin = 0; spin < 20000; ++spin) {
        state = state * 1664525u + 1013904223u;
        const std::int64_t limit = (spin / 3000) % 2 == 0 ? 135 : 30;
        const bool trigger = (state >> 24) % 7 == 0;
        for (std::int64_t& age : ages) ++age;
        ages.erase(std::remove_if(ages.begin(), ages.end(),
                                  [limit](std::int64_t age) { return age >= limit; }),
                   ages.end());
        history.Advance(limit);
        if (trigger) {
            ages.push_back(0);
            history.Record();
        }
        ASSERT_EQ(history.Ages(), ages) << "spin " << spin;
        ASSERT_EQ(history.Empty(), ages.empty()) << "spin " << spin;
    }
}

}  // namespace
}  // namespace zentorra
