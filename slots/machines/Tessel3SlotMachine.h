#pragma once
// The Tessel3 machine: three reels of three rows on 27 lines (every row on every reel), a spin
// price of 50 bets, two symbol families, a floating "04" that pays anywhere on a line, and ten
// free spins for three free-spin symbols.
//
// It draws no stop per reel: one weighted draw picks the stops of all three reels at once from
// a table of 10,000 weights, one per kind of spin. The reel-set selector picks the table only;
// the machine has one strip set, which every roll and every symbol above or below the window
// read. A bonus spin takes the base's bonus roll on that set, which fits three reels: uniform
// stops with "bo" and "xp" replaced, past the bonus cap a loss, else on a coin toss a loss with a
// three-long line win laid on it (no reel past the third to cut the line short).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "slots/rules/SlotMachine.h"

namespace zentorra {

class Tessel3SlotMachine : public SlotMachine {
public:
    // A stop combination (s0, s1, s2) is entry 500 x s0 + 20 x s1 + s2 of a table.
    static constexpr std::int32_t kCombinations = 10'000;
    // The tables by selector: normal spins, two that no spin selects, and free spins.
    static constexpr std::int32_t kLowTable = 0, kMidTable = 1, kHighTable = 2, kBonusTable = 3;
    // The total of each table, by selector.
    static constexpr std::array<std::int32_t, 4> kTableTotals = {999'600, 1'000'000, 1'000'000,
                                                                 1'000'000};

    Tessel3SlotMachine() : floatingSymbol("04") {}

    // The symbol that pays anywhere on a line whose run pays nothing.
    std::string floatingSymbol;
    std::span<const std::int16_t> stopWeightsLow;
    std::span<const std::int16_t> stopWeightsMid;
    std::span<const std::int16_t> stopWeightsHigh;
    std::span<const std::int16_t> stopWeightsBonus;
    // The four tables, indexed by the selector (currentReelData).
    std::array<std::span<const std::int16_t>, 4> stopWeights;

    // The combination a draw from 1 to the table's total selects: the first entry whose running
    // sum of weights reaches the draw (a draw outside that range counts as its nearer end).
    std::int32_t CombinationOf(std::int32_t table, std::int32_t draw) const;
    // The fault of one weight table, "" when every entry is above 0 and they sum to `total`.
    static std::string WeightsFault(std::span<const std::int16_t> weights, std::int32_t total);

    Decimal betBaseMult() const override { return Decimal(50); }
    Decimal scatterPayoutMult() const override { return Decimal(1); }
    void InitMachineData() override;
    void PrepMachine() override;
    void SetSlotResults() override;
    void TallyLines() override;
    Decimal GetLineValue(const std::vector<std::int32_t>& line,
                         std::vector<std::int32_t>& winningSymbols) override;
    void AddMinigameScatter() override {}
    void AddFreespinScatter() override;

protected:
    std::int32_t StripSet() const override { return 0; }
    std::string CheckOwnTables() const override;

private:
    static constexpr int kReels = 3, kRows = 3;
    // What the line rule asks of a window cell, read once for all the lines of a tally.
    struct WindowCell {
        SymbolId id = kNoSymbol;
        SymbolId family = kNoSymbol;
        bool line = false;
        bool wild = false;
        bool floating = false;  // the floating symbol or a wild
    };
    using Window = std::array<WindowCell, kReels * kRows>;  // [reel x rows + row]
    WindowCell CellOf(SymbolId id);
    Window ReadWindow();
    // A line's pay in line bets and the reels whose cells on it win (bit r for reel r).
    struct LineWin {
        std::int32_t pay = 0;
        std::uint32_t reels = 0;
    };
    // The line rule over a line's rows: its run from reel 0, else its floating pay.
    LineWin LinePay(const Window& window, const std::int32_t* rows) const;
    // Marks a paying line's cells as winning and writes its rows into `winning`.
    void Mark(const LineWin& win, const std::int32_t* rows, std::int32_t* winning);
    // The combination the window shows as the strips have it at the stops, -1 when a cell was
    // written since the roll.
    std::int32_t RolledCombination() const;
    // The lines each combination pays on, a bit a line, found once from the line rule.
    void FindPayingLines();
    std::vector<std::uint32_t> payingLines_;

    // A table made ready for the draw: its running sums, and for every kGuideStep draws the
    // entry that holds the first of them, so that a draw is a look-up and a step or two.
    static constexpr std::int32_t kGuideStep = 64;
    struct DrawTable {
        std::vector<std::int32_t> sums;
        std::vector<std::int32_t> guide;
    };
    std::array<DrawTable, 4> draws_;
    SymbolId floating_ = kNoSymbol;
};

}  // namespace zentorra
