#pragma once
// The Ruveror Udizoz machine: five reels of four rows on the 50-line list, half of every strip
// stacks of the mystery symbol "ms". Before each roll the machine draws a key that names the
// symbol every mystery cell turns into, and may name one reel whose mystery cells turn into
// another. A line pays the better of its leading wilds and its symbol's run; three, four or
// five "bo" win 7, 15 or 25 free spins, rolled on a strip set without "bo".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/RandomSet.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class MysteryStacksSlotMachine : public SlotMachine {
public:
    static constexpr const char* SYMBOL_MYSTERY = "ms";
    // A key packs the symbol of all reels (bits 0 to 3), the exception reel (bits 4 to 6; 5 for
    // none) and the exception reel's symbol (bits 7 up), each symbol an index in
    // mysterySymbolTable.
    static constexpr std::int32_t kNoExceptionReel = 5;
    struct MysteryKey {
        std::int32_t symbol = 0;
        std::int32_t exceptionReel = kNoExceptionReel;
        std::int32_t exceptionSymbol = 0;
    };
    static MysteryKey DecodeKey(std::int32_t key) { return {key & 15, (key >> 4) & 7, key >> 7}; }

    // The symbol each reel's mystery cells show on the current roll.
    std::vector<std::string> mysterySymbols;
    RandomSet mysterySymbolRoller;  // the keys of every spin but free spins
    std::array<std::string, 12> mysterySymbolTable;
    RandomSet mysterySymbolFreespinRoller;  // the keys of free spins

    // The key a draw in [0, the roller's total) selects from the normal (false) or free-spin
    // roller's keys: the key RandomSet::roll gives for the same draw, by a search of running
    // sums rather than a walk.
    std::int32_t KeyOf(bool freespin, std::int32_t draw) const;

    void InitMachineData() override;
    void PrepMachine() override;
    void SetSlotResults() override;
    void TallyLines() override;
    Decimal GetLineValue(const std::vector<std::int32_t>& line,
                         std::vector<std::int32_t>& winningSymbols) override;
    void TallyFreespinFeature() override;
    std::string GetSymbol(int reel, int row) const override;

protected:
    // A bonus spin's window turns its mystery cells as a rolled one does.
    void RollBonusWindow() override;
    std::string CheckOwnTables() const override;

private:
    // A roller's keys in the order added, the running sums of their weights, and for every
    // kGuideStep draws the key that holds the first of them.
    static constexpr std::int32_t kGuideStep = 16;
    struct KeyTable {
        std::vector<std::int32_t> keys;
        std::vector<std::int32_t> sums;
        std::vector<std::int32_t> guide;
        void Add(RandomSet& roller, std::int32_t key, std::int32_t weight);
    };
    static constexpr int kReels = 5, kRows = 4;
    // What the line rule asks of the window's cells, read once for all the lines of a tally:
    // [reel x rows + row].
    static constexpr std::uint8_t kOther = 0, kLine = 1, kWild = 2;
    struct Window {
        std::array<SymbolId, kReels * kRows> ids{};
        std::array<std::uint8_t, kReels * kRows> kinds{};
    };
    Window ReadWindow() const;
    // Whether a run from reel 0's row `firstRow` takes reel 1's row `secondRow`.
    static bool RunsPastReel0(const Window& window, int firstRow, int secondRow);
    // The line rule in line bets over a line's rows: the better of its leading wilds and its
    // run. Writes the winning rows into `winning` (which holds -1 on every reel) and marks the
    // cells.
    std::int32_t LinePay(const Window& window, const std::int32_t* rows, std::int32_t* winning);
    // Writes each reel's mystery symbol into its mystery cells.
    void TurnMysteryCells();
    void SetMysterySymbols(std::int32_t key);

    KeyTable normalKeys_;
    KeyTable freespinKeys_;
    // mysterySymbolTable, the mystery symbol and each reel's mystery symbol as interned ids,
    // interned on first use (the base interns the codes after InitMachineData).
    std::array<SymbolId, 12> tableIds_{};
    SymbolId mystery_ = kNoSymbol;
    std::array<SymbolId, 5> reelMystery_{};
    void InternMysteryIds();
};

}  // namespace zentorra
