/*
 * Checks the value types that hold a spin's results: a grid of flags and the rows of winning
 * lines, both of which can take marks to be set later, a history of trigger ages and a running sum
 * of credits. CountedMarks supplies the late marks and counts the requests, so a test can tell
 * when a holder turned to it as well as what it then shows. The history and the sum also run
 * beside a plain reference updated in step with them. Steps within a test build on the state the
 * earlier ones left, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "slots/rules/SlotTypes.h"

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
    // Cells lie reel by reel, so with three rows index 7 is reel 2, row 1 (2 * 3 + 1). This write
    // bypasses the cell access used above.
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
    // The copy must also take over the fact that the grid was written: if it counted itself
    // untouched, its fill would be skipped and cell (1, 1) would stay set.
    FlagGrid copy = grid;
    copy.Fill(0);
    EXPECT_TRUE(allClear(copy)) << "a copy of a written grid";
}

// Marks of given cells and rows, counting how often a holder asked for them.
class CountedMarks final : public DeferredMarks {
public:
    struct Cell {
        std::size_t reel;
        std::int32_t row;
    };
    explicit CountedMarks(std::vector<Cell> cells) : cells_(std::move(cells)) {}
    // Sets flags and never clears one, so marks from several sources add up with cells written by
    // hand. With three rows, cell {1, 0} lands at index 3.
    void MarkCells(std::uint8_t* flags, std::size_t rows) const override {
        ++asked;
        for (const Cell& cell : cells_)
            flags[cell.reel * rows + static_cast<std::size_t>(cell.row)] = 1;
    }
    void WriteRows(std::vector<std::vector<std::int32_t>>& rows) const override {
        ++asked;
        for (const Cell& cell : cells_) rows[0][cell.reel] = cell.row;
    }
    // Mutable because both overrides are const; they share this one count.
    mutable int asked = 0;

private:
    std::vector<Cell> cells_;
};

// Deferred marks show on every way of reading a grid, once, and never after a fill.
TEST(FlagGrid, DeferredMarksAreSetOnTheFirstAccessAndDroppedByAFill) {
    // The counts are read back from these very objects, so a holder must refer to them, not to
    // copies. Declared before the grid, they outlive it.
    const CountedMarks marks({{0, 2}, {1, 0}});
    const CountedMarks more({{4, 1}});
    FlagGrid grid;
    grid.Resize(5, 3);
    grid(3, 1) = 1;
    grid.Defer(marks);
    EXPECT_EQ(marks.asked, 0) << "nothing read yet";
    // Reads through a const reference show that reading alone is enough to have the marks set.
    const FlagGrid& view = grid;
    EXPECT_EQ(view(0, 2), 1);
    EXPECT_EQ(view(1, 0), 1);
    EXPECT_EQ(view(3, 1), 1) << "a cell written before stays";
    EXPECT_EQ(view(0, 0), 0);
    EXPECT_EQ(marks.asked, 1);

    grid.Defer(marks);
    grid.Defer(more);
    EXPECT_EQ(grid.data()[4 * 3 + 1], 1) << "through the data";
    EXPECT_EQ(marks.asked, 2) << "marks deferred before the last are set too";
    EXPECT_EQ(more.asked, 1);

    grid.Fill(0);
    grid.Defer(marks);
    grid.Fill(0);
    EXPECT_EQ(view(0, 2), 0) << "a fill drops marks not yet set";
    EXPECT_EQ(marks.asked, 2);

    grid.Defer(more);
    // Copied while the marks are still pending. One request serves the copy, bringing the count to
    // 2, and the fill of the original must not reach it.
    const FlagGrid copy = grid;
    EXPECT_EQ(copy(4, 1), 1) << "a copy has the deferred marks";
    grid.Fill(0);
    EXPECT_EQ(copy(4, 1), 1) << "and keeps them";
    grid.Defer(more);
    grid.Settle();
    EXPECT_EQ(more.asked, 3);
    EXPECT_EQ(grid(4, 1), 1);
    EXPECT_EQ(more.asked, 3) << "settled once";
    grid.Fill(0);
    EXPECT_EQ(grid(4, 1), 0) << "a grid whose deferred marks were set clears";
}

TEST(LineWinningRows, DeferredRowsAreWrittenOnTheFirstAccessOrDropped) {
    const CountedMarks marks({{0, 2}, {1, 0}});
    LineWinningRows rows;
    rows.assign(2, LineWinningRows::Rows(3, -1));
    const std::vector<std::vector<std::int32_t>> none(2, std::vector<std::int32_t>(3, -1));
    rows.Defer(marks);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(marks.asked, 0) << "the size needs no rows";
    // Converting to plain vectors counts as an access, so the deferred rows are written before
    // they are copied out.
    const std::vector<std::vector<std::int32_t>> copied = rows;
    EXPECT_EQ(copied[0], (std::vector<std::int32_t>{2, 0, -1}));
    EXPECT_EQ(copied[1], none[1]);
    EXPECT_EQ(marks.asked, 1);
    EXPECT_FALSE(rows.DropDeferred()) << "already written";

    rows.assign(2, LineWinningRows::Rows(3, -1));
    rows.Defer(marks);
    EXPECT_TRUE(rows.DropDeferred());
    EXPECT_EQ(rows, none) << "dropped rows are never written";
    rows.Defer(marks);
    const LineWinningRows copy = rows;
    EXPECT_EQ(copy[0][1], 0) << "a copy has the deferred rows";
    EXPECT_EQ(copy, rows);
    // One request came from the conversion above and one serves the copy and its original
    // together; the dropped marks added none.
    EXPECT_EQ(marks.asked, 2);
}

TEST(TriggerHistory, TriggersAgeOneAPaidSpinAndExpireAtTheLimit) {
    TriggerHistory history;
    EXPECT_TRUE(history.Empty());
    // Advance comes before Record in a spin, so a new trigger starts at age 0 and first ages on
    // the next spin.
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
    // The fixed seed and wrapping unsigned arithmetic give the same triggers on each run, so a
    // reported spin number can be reproduced.
    std::uint32_t state = 12345;
    for (int spin = 0; spin < 20000; ++spin) {
        state = state * 1664525u + 1013904223u;
        // The limit switches every 3000 spins. Falling from 135 to 30 expires many triggers at
        // once, and rising again must not bring them back.
        const std::int64_t limit = (spin / 3000) % 2 == 0 ? 135 : 30;
        const bool trigger = (state >> 24) % 7 == 0;
        // Age, drop what reached the limit, then add the new trigger: recording first would let it
        // age in its own spin.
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

// A sum of credits must read as the decimal sum of the same amounts would: the same value and
// the same written scale, whatever mix of whole, fractional and differently scaled amounts.
TEST(CreditSum, ReadsAsTheDecimalSumOfTheSameAmounts) {
    using engine::Decimal;
    struct Case {
        const char* name;
        const char* start;                                  // "" for an empty sum
        std::vector<std::pair<const char*, bool>> amounts;  // text, added as a kept price
    };
    const char* const big = "4611686018427387904";  // 2^62: two of them pass 64 bits
    const std::vector<Case> cases = {
        {"whole prices", "", {{"5", true}, {"5", true}, {"20", true}}},
        {"whole prices of scale two", "", {{"1.00", true}, {"1.00", true}}},
        {"a price that is not whole", "", {{"0.25", true}, {"0.25", true}, {"1", true}}},
        {"prices changing scale", "", {{"2", true}, {"1.5", true}, {"3.00", true}, {"4", true}}},
        {"wins beside prices", "", {{"10", true}, {"2.5", false}, {"10", true}, {"-0.50", false}}},
        {"zero prices of scale two", "", {{"0.00", true}, {"0", true}}},
        {"negative prices", "", {{"-3", true}, {"3", true}}},
        {"a sum started at a value", "3.000", {{"1", true}, {"0.5", false}}},
        {"past 64 bits", "", {{big, true}, {big, true}, {big, true}, {"1", true}}},
    };
    for (const Case& c : cases) {
        const Decimal start = *c.start ? Decimal::Parse(c.start).value() : Decimal();
        Decimal expected = start;
        CreditSum sum = *c.start ? CreditSum(start) : CreditSum();
        for (const auto& [text, price] : c.amounts) {
            const Decimal amount = Decimal::Parse(text).value();
            expected += amount;
            if (price) {
                sum.Add(CreditAmount(amount));
            } else {
                sum += amount;
            }
            // Compared as text, since 10.5 and 10.50 are equal as values but differ in scale.
            // Reading after each amount also shows that a read does not disturb later additions.
            EXPECT_EQ(sum.Value().ToString(), expected.ToString()) << c.name << " after " << text;
        }
        CreditSum merged = CreditSum(Decimal(7));
        merged += sum;
        EXPECT_EQ(merged.Value().ToString(), (Decimal(7) + expected).ToString()) << c.name;
    }
}

}  // namespace
}  // namespace zentorra
