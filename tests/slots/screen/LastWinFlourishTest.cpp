/*
 * Fills a machine's winning lines, scatter grid and way grid by hand and checks which cell
 * WinAmountFlight::WinningCell picks from them. A paying line goes before a scatter, and a scatter
 * or a way counts when it stands alone. With nothing won the answer is empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "slots/SlotTestSupport.h"
#include "slots/screen/LastWinFlourish.h"

namespace zentorra {
namespace {

using Cell = std::optional<std::pair<int, int>>;

struct WinCase {
    const char* name;
    // Each paying line: its pay and its rows (-1 where the reel takes no part).
    std::vector<std::pair<int, std::vector<std::int32_t>>> lines;
    Cell scatter;
    Cell way;
    // Reel first, then row: the line {2, 1, 0, -1, -1} begins on reel 0 at row 2, so its cell is
    // {0, 2}.
    Cell expected;
};

TEST(WinAmountFlight, TheCoinLeavesFromTheBestLinesFirstCellElseAScatterOrAWay) {
    const std::vector<WinCase> cases{
        {"the better of two lines",
         {{20, {1, 1, 1, -1, -1}}, {50, {2, 1, 0, -1, -1}}},
         std::pair{4, 0},
         std::nullopt,
         std::pair{0, 2}},
        {"a line before a scatter",
         {{10, {0, 0, 0, 0, -1}}},
         std::pair{3, 2},
         std::nullopt,
         std::pair{0, 0}},
        {"a scatter alone", {}, std::pair{2, 1}, std::nullopt, std::pair{2, 1}},
        {"a way alone", {}, std::nullopt, std::pair{0, 1}, std::pair{0, 1}},
        {"no win", {}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const WinCase& c : cases) {
        auto machine = testing::ReadyMachine<testing::FixtureMachine>(SpinType::NORMAL,
                                                                      engine::Decimal(1), 25);
        // All 25 lines start without pay or cells, so only the lines a case fills in can win.
        machine->lineCreditValues.assign(25, engine::Decimal());
        machine->lineWinningSymbols.assign(25, {-1, -1, -1, -1, -1});
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // Lines go to every third index, so two of them land at 0 and 3 with unpaid lines
            // between. Pay and rows must share the index, and 25 entries hold at most nine lines
            // this way.
            machine->lineCreditValues[i * 3] = engine::Decimal(c.lines[i].first);
            machine->lineWinningSymbols[i * 3] = c.lines[i].second;
        }
        machine->slotWinningSymbols.Resize(5, 3);
        machine->scatterWinningSymbols.Resize(5, 3);
        if (c.scatter) machine->scatterWinningSymbols(c.scatter->first, c.scatter->second) = 1;
        machine->waysWinningSymbols.clear();
        if (c.way) {
            FlagGrid way;
            way.Resize(5, 3);
            way(c.way->first, c.way->second) = 1;
            machine->waysWinningSymbols.push_back(way);
        }
        EXPECT_EQ(WinAmountFlight::WinningCell(*machine), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zentorra
