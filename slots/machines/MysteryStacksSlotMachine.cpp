/*
 * Runs a five-by-four machine whose strips carry long stacks of a mystery symbol that takes on a
 * drawn symbol in each spin. PrepMachine draws a weighted key, and the key names one symbol for
 * all reels, or a different one for a single exception reel. SetSlotResults lets the base fill the
 * window and then turns the mystery cells into those symbols. TallyLines reads the turned window
 * once and pays each line from that copy. The drawn symbols are held both as texts and as interned
 * ids, which must change together.
 */
#include "slots/machines/MysteryStacksSlotMachine.h"

#include <fmt/format.h>

#include <algorithm>

#include "slots/machines/LinePays.h"
#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"

namespace zentorra {
namespace {

// A reel's strip: "ms" at 0 to 34 and 75 to 114, the two lists of symbols between and after,
// and the free-spin set's symbols in place of its "bo".
struct StripLayout {
    const char* middle;  // positions 35 to 74
    const char* end;     // positions 115 on
    // Pairs of position on the whole strip and new code. On reel 0 the "bo" at index 7 of the
    // middle list stands at 35 + 7 = 42, which becomes "09".
    std::vector<std::pair<std::int32_t, const char*>> freespinReplacements;
};

const std::array<StripLayout, 5>& Layouts() {
    static const std::array<StripLayout, 5> layouts = {{
        {// reel 0 (150 stops)
         "03 02 08 03 10 05 02 bo 07 06 03 wi 04 05 01 02 03 07 02 bo "
         "08 03 05 01 06 02 07 08 09 05 03 02 01 03 06 07 02 05 08 01",
         "03 02 06 03 05 01 02 bo 07 08 03 09 05 bo 01 02 03 wi "
         "02 07 05 03 06 07 04 02 01 bo 05 08 03 02 06 03 01",
         {{42, "09"}, {54, "10"}, {122, "09"}, {128, "06"}, {142, "09"}}},
        {// reel 1 (150 stops)
         "04 02 01 04 10 05 02 01 07 09 04 wi 01 05 bo 02 10 07 03 01 "
         "07 04 05 bo 01 02 07 09 03 05 04 02 01 04 10 07 02 05 01 09",
         "04 02 10 04 05 09 02 bo 07 10 04 09 05 01 bo 02 04 wi "
         "02 07 05 04 01 07 08 02 10 06 05 01 04 02 09 04 01",
         {{49, "09"}, {58, "10"}, {122, "06"}, {129, "06"}}},
        {// reel 2 (151 stops)
         "04 01 08 04 01 06 01 02 05 03 01 wi 02 01 08 01 03 07 01 03 "
         "08 04 01 bo 01 02 08 01 04 06 02 01 09 01 03 08 01 03 06 04",
         "04 03 09 04 02 08 03 02 06 03 04 09 02 04 bo 02 03 wi "
         "04 03 08 04 02 06 03 02 09 03 04 08 02 10 06 02 09 08",
         {{58, "10"}, {129, "06"}}},
        {// reel 3 (150 stops)
         "03 08 02 10 01 07 03 08 02 06 01 wi 03 07 02 bo 01 08 03 05 "
         "02 07 01 bo 03 08 02 10 01 07 03 08 02 06 01 07 03 08 02 05",
         "03 07 02 04 01 08 03 bo 02 07 01 09 08 02 bo 07 01 08 "
         "03 10 07 06 01 08 03 06 02 07 01 04 03 06 02 01 10",
         {{50, "10"}, {58, "10"}, {122, "09"}, {129, "06"}}},
        {// reel 4 (150 stops)
         "04 06 02 03 07 01 10 04 06 02 03 wi 09 07 04 01 bo 05 02 09 "
         "06 04 07 bo 03 10 05 02 04 08 01 09 07 06 05 04 02 09 03 10",
         "09 04 05 07 02 01 08 bo 04 09 05 10 07 02 bo 04 09 05 "
         "06 07 03 10 04 09 05 07 01 bo 06 09 03 08 05 01 09",
         {{51, "10"}, {58, "09"}, {122, "06"}, {129, "06"}, {142, "05"}}},
    }};
    return layouts;
}

// The stacks end before positions 35 and 115.
constexpr std::int32_t kFirstStackEnd = 35, kSecondStackEnd = 115;

// The weights of the keys without an exception reel, by symbol index 1 to 11.
constexpr std::array<std::int16_t, 11> kNoExceptionWeights = {28, 24, 24, 23, 23, 21,
                                                              20, 19, 17, 17, 14};
// The weights of the keys with an exception reel: [reel][exception symbol][symbol of the
// other reels], symbol indexes 1 to 11 less one; 0 where the two are the same (no such key).
constexpr std::array<std::array<std::array<std::int16_t, 11>, 11>, 5> kExceptionWeights = {{
    {{
        {0, 72, 67, 161, 80, 85, 66, 65, 80, 89, 18},
        {111, 0, 66, 155, 79, 84, 65, 64, 79, 87, 18},
        {115, 72, 0, 164, 81, 86, 67, 65, 81, 89, 18},
        {106, 69, 65, 0, 76, 81, 64, 63, 76, 84, 17},
        {115, 72, 68, 165, 0, 86, 67, 66, 81, 90, 17},
        {116, 73, 68, 165, 81, 0, 67, 66, 81, 90, 17},
        {114, 72, 68, 163, 80, 86, 0, 65, 80, 89, 17},
        {114, 72, 67, 161, 80, 85, 66, 0, 80, 89, 17},
        {71, 54, 52, 84, 58, 61, 52, 51, 0, 62, 16},
        {66, 52, 50, 77, 55, 57, 49, 49, 55, 0, 16},
        {25, 23, 22, 22, 22, 21, 19, 19, 17, 17, 0},
    }},
    {{
        {0, 75, 170, 67, 81, 169, 62, 130, 50, 46, 18},
        {94, 0, 160, 66, 79, 159, 61, 124, 49, 45, 17},
        {91, 72, 0, 65, 77, 151, 60, 119, 49, 45, 17},
        {96, 75, 169, 0, 80, 168, 62, 129, 50, 46, 17},
        {97, 76, 172, 68, 0, 171, 62, 131, 50, 46, 17},
        {95, 74, 163, 67, 79, 0, 61, 126, 50, 45, 17},
        {97, 75, 170, 67, 81, 169, 0, 130, 50, 46, 17},
        {91, 72, 152, 65, 77, 152, 60, 0, 49, 45, 16},
        {78, 64, 114, 59, 68, 113, 55, 96, 0, 42, 16},
        {79, 65, 118, 59, 69, 117, 56, 98, 46, 0, 16},
        {26, 23, 23, 23, 22, 21, 20, 19, 17, 17, 0},
    }},
    {{
        {0, 76, 73, 70, 194, 86, 143, 53, 24, 23, 17},
        {86, 0, 72, 69, 179, 83, 135, 53, 24, 23, 17},
        {88, 75, 0, 70, 193, 86, 142, 53, 24, 23, 17},
        {88, 75, 73, 0, 192, 85, 141, 53, 24, 23, 17},
        {85, 73, 71, 68, 0, 83, 133, 52, 24, 23, 17},
        {89, 76, 74, 71, 197, 0, 144, 54, 24, 23, 17},
        {85, 73, 71, 68, 174, 82, 0, 52, 24, 23, 16},
        {88, 76, 73, 70, 194, 86, 143, 0, 24, 23, 16},
        {88, 75, 73, 70, 194, 86, 143, 53, 0, 23, 16},
        {89, 76, 74, 70, 195, 86, 143, 53, 24, 0, 16},
        {27, 24, 23, 23, 23, 21, 20, 19, 17, 17, 0},
    }},
    {{
        {0, 39, 34, 32, 30, 28, 25, 23, 20, 19, 15},
        {56, 0, 34, 32, 30, 28, 25, 23, 20, 19, 15},
        {57, 39, 0, 32, 30, 28, 25, 23, 20, 19, 15},
        {57, 39, 34, 0, 30, 28, 25, 23, 20, 19, 15},
        {57, 39, 34, 32, 0, 28, 25, 23, 20, 19, 15},
        {57, 39, 34, 32, 30, 0, 25, 23, 20, 19, 15},
        {57, 39, 34, 32, 30, 28, 0, 23, 20, 19, 15},
        {57, 39, 34, 32, 30, 28, 25, 0, 20, 19, 15},
        {57, 39, 34, 32, 30, 28, 25, 23, 0, 19, 15},
        {57, 39, 34, 32, 30, 28, 25, 23, 20, 0, 15},
        {27, 24, 24, 23, 23, 21, 20, 19, 17, 17, 0},
    }},
    {{
        {0, 27, 26, 25, 25, 23, 22, 21, 18, 18, 14},
        {34, 0, 26, 25, 25, 23, 22, 21, 18, 18, 14},
        {34, 27, 0, 25, 25, 23, 22, 21, 18, 18, 14},
        {34, 27, 26, 0, 25, 23, 22, 21, 18, 18, 14},
        {34, 27, 26, 25, 0, 23, 22, 21, 18, 18, 14},
        {34, 27, 26, 25, 25, 0, 22, 21, 18, 18, 14},
        {34, 27, 26, 25, 25, 23, 0, 21, 18, 18, 14},
        {34, 27, 26, 25, 25, 23, 22, 0, 18, 18, 14},
        {34, 27, 26, 25, 25, 23, 22, 21, 0, 18, 14},
        {34, 27, 26, 25, 25, 23, 22, 21, 18, 0, 14},
        {28, 24, 24, 23, 23, 21, 20, 19, 17, 17, 0},
    }},
}};
}  // namespace

// Adds a key to the roller and to this table with the same weight and in the same order, so both
// split the draws alike. The sums are running totals: weights 28 and 24 give sums 28 and 52, so
// draws 0 to 27 belong to the first key and 28 to 51 to the second.
void MysteryStacksSlotMachine::KeyTable::Add(RandomSet& roller, std::int32_t key,
                                             std::int32_t weight) {
    roller.add(key, weight);
    const std::int32_t before = sums.empty() ? 0 : sums.back();
    // The keys that draws reach first, one every kGuideStep draws.
    while (static_cast<std::int64_t>(guide.size()) * kGuideStep < before + weight) {
        // The key itself is pushed below, so keys.size() is still the index it is about to take. A
        // heavy key may fill several guide entries, a light one none.
        guide.push_back(static_cast<std::int32_t>(keys.size()));
    }
    keys.push_back(key);
    sums.push_back(before + weight);
}

void MysteryStacksSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::MysteryStacks,
                            .reels = 5,
                            .rows = 4,
                            .hitrate = "0.3754",
                            .freespinSymbols = 3,
                            .freespinHitrate = "102.0",
                            .freespinRTP = "0.2062",
                            .lines = Paylines::FiveByFour(),
                            .strips = {},
                        });
    std::array<std::vector<std::string>, 5> freespinStrips;
    for (std::size_t reel = 0; reel < 5; ++reel) {
        const StripLayout& layout = Layouts()[reel];
        std::vector<std::string> strip(kFirstStackEnd, SYMBOL_MYSTERY);
        for (std::string& code : SplitCodes(layout.middle)) strip.push_back(std::move(code));
        // The first stack and the 40 middle symbols make 75 stops; the resize fills 75 to 114 with
        // the mystery symbol.
        strip.resize(kSecondStackEnd, SYMBOL_MYSTERY);
        for (std::string& code : SplitCodes(layout.end)) strip.push_back(std::move(code));
        // Copied before the replacements, so the strip for set 0 keeps its "bo".
        freespinStrips[reel] = strip;
        for (const auto& [position, code] : layout.freespinReplacements) {
            freespinStrips[reel][static_cast<std::size_t>(position)] = code;
        }
        // Set 1 drops the last stop of reel 2, the one strip of set 0 longer than 150.
        freespinStrips[reel].resize(150);
        reelsData.push_back(std::move(strip));
    }
    // Set 1 must follow all five strips of set 0, since PrepMachine selects it by set number.
    for (std::vector<std::string>& strip : freespinStrips) reelsData.push_back(std::move(strip));
    payoutData = {
        {"01", {0, 1, 5, 11}},   {"02", {0, 2, 7, 12}},       {"03", {0, 3, 8, 13}},
        {"04", {0, 4, 9, 14}},   {"05", {0, 5, 10, 15}},      {"06", {0, 6, 13, 20}},
        {"07", {0, 7, 14, 25}},  {"08", {0, 8, 15, 30}},      {"09", {4, 10, 24, 40}},
        {"10", {5, 12, 25, 50}}, {"wi", {10, 50, 250, 1000}}, {"bo", {0, 0, 0, 0}},
    };
    // Gives each reel a valid code before the first key is drawn.
    mysterySymbols.assign(5, "01");
    // The blank at index 0 lets the symbol indexes 1 to 11 of a key address the table directly; 11
    // is the wild.
    mysterySymbolTable = {"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "wi"};
    // The rollers and key tables are emptied together. If one kept old entries, the roller's total
    // weight and the table's last sum would differ and draws would map to wrong keys.
    mysterySymbolRoller.clear();
    mysterySymbolRoller.replacement = true;
    mysterySymbolFreespinRoller.clear();
    mysterySymbolFreespinRoller.replacement = true;
    normalKeys_ = {};
    freespinKeys_ = {};
    // Ascending key order: the keys without an exception reel (81 to 91), then by exception
    // symbol, exception reel and the other reels' symbol.
    for (std::int32_t symbol = 1; symbol <= 11; ++symbol) {
        normalKeys_.Add(mysterySymbolRoller, symbol + 16 * kNoExceptionReel,
                        kNoExceptionWeights[static_cast<std::size_t>(symbol - 1)]);
    }
    for (std::int32_t exception = 1; exception <= 11; ++exception) {
        for (std::int32_t reel = 0; reel < 5; ++reel) {
            for (std::int32_t symbol = 1; symbol <= 11; ++symbol) {
                // Such a key would show one symbol on all reels, which a key without an exception
                // reel already does. Its table weight is 0, which CheckOwnTables refuses.
                if (symbol == exception) continue;
                // The low four bits hold the symbol, the next three the reel and the rest the
                // exception symbol. Symbol 4 with exception symbol 7 on reel 2 is 4 + 32 + 896 =
                // 932, with weight kExceptionWeights[2][6][3] = 68.
                normalKeys_.Add(
                    mysterySymbolRoller, symbol + 16 * reel + 128 * exception,
                    kExceptionWeights[static_cast<std::size_t>(reel)][static_cast<std::size_t>(
                        exception - 1)][static_cast<std::size_t>(symbol - 1)]);
            }
        }
    }
    // Free spins have no exception reel, so all stacks turn into the same symbol. The weights add
    // up to 101, of which the wild has 1.
    for (std::int32_t symbol = 1; symbol <= 11; ++symbol) {
        freespinKeys_.Add(mysterySymbolFreespinRoller, symbol + 16 * kNoExceptionReel,
                          symbol == 11 ? 1 : 10);
    }
}

// Returns an empty text when each key in both tables passes, otherwise a message about the first
// that fails.
std::string MysteryStacksSlotMachine::CheckOwnTables() const {
    for (const KeyTable* table : {&normalKeys_, &freespinKeys_}) {
        for (std::size_t i = 0; i < table->keys.size(); ++i) {
            // Weights are not stored, so each is recovered as the step between two sums: 28 and 52
            // give 24 for the second key.
            const std::int32_t weight = table->sums[i] - (i == 0 ? 0 : table->sums[i - 1]);
            const MysteryKey key = DecodeKey(table->keys[i]);
            // A key without an exception reel must also carry exception symbol 0, as 81 to 91 do,
            // being below 128.
            const bool exception = key.exceptionReel < kNoExceptionReel;
            const auto named = [this](std::int32_t index) {
                return index >= 1 && index < static_cast<std::int32_t>(mysterySymbolTable.size()) &&
                       payoutData.count(mysterySymbolTable[static_cast<std::size_t>(index)]) > 0;
            };
            if (weight <= 0 || !named(key.symbol) || key.exceptionReel > kNoExceptionReel ||
                (exception && !named(key.exceptionSymbol)) ||
                (!exception && key.exceptionSymbol != 0)) {
                return fmt::format("the mystery key {} (weight {}) names no paying symbol",
                                   table->keys[i], weight);
            }
        }
    }
    return {};
}

// Finds the first key whose running sum is above the draw. With sums 28 and 52, draw 27 gives the
// first key and draw 28 the second. A draw outside the table gives 0, which is no stored key.
std::int32_t MysteryStacksSlotMachine::KeyOf(bool freespin, std::int32_t draw) const {
    const KeyTable& table = freespin ? freespinKeys_ : normalKeys_;
    // Past this check the last sum is above the draw, so the walk below ends inside the table, and
    // Add has grown the guide far enough to cover the draw's step.
    if (draw < 0 || table.sums.empty() || draw >= table.sums.back()) return 0;
    // The guide gives the key that holds the first draw of the step; the draw lies a few keys
    // on at most.
    auto at = static_cast<std::size_t>(table.guide[static_cast<std::size_t>(draw / kGuideStep)]);
    while (table.sums[at] <= draw) ++at;
    return table.keys[at];
}

// Fills the ids once, with mystery_ serving as the mark that it is done. It needs
// mysterySymbolTable and mysterySymbols filled first, and later edits to the table's texts would
// not reach tableIds_.
void MysteryStacksSlotMachine::InternMysteryIds() {
    if (mystery_ != kNoSymbol) return;
    mystery_ = Intern(SYMBOL_MYSTERY);
    for (std::size_t i = 0; i < tableIds_.size(); ++i) tableIds_[i] = Intern(mysterySymbolTable[i]);
    for (std::size_t reel = 0; reel < reelMystery_.size(); ++reel) {
        reelMystery_[reel] = Intern(mysterySymbols[reel]);
    }
}

void MysteryStacksSlotMachine::SetMysterySymbols(std::int32_t key) {
    // The ids must exist before the loop copies from tableIds_.
    InternMysteryIds();
    const MysteryKey decoded = DecodeKey(key);
    for (std::int32_t reel = 0; reel < numberOfReels; ++reel) {
        // Key 932 gives reel 2 the symbol "07" and the others "04". In a key without an exception
        // reel the reel number is 5, which matches none of the five reels, so all take the main
        // symbol.
        const std::int32_t index =
            reel == decoded.exceptionReel ? decoded.exceptionSymbol : decoded.symbol;
        const auto at = static_cast<std::size_t>(index);
        // GetSymbol reads the text and TurnMysteryCells the id, so both are set from the same
        // index.
        mysterySymbols[static_cast<std::size_t>(reel)] = mysterySymbolTable[at];
        reelMystery_[static_cast<std::size_t>(reel)] = tableIds_[at];
    }
}

// Picks the strips and the mystery symbols of the spin. It has to run before the window is filled
// and turned, or the stacks would take the previous key's symbols.
void MysteryStacksSlotMachine::PrepMachine() {
    SlotMachine::PrepMachine();
    const bool freespin = spinType == SpinType::FREESPIN;
    if (freespin) currentReelData = 1;
    // The roller and the table chosen inside KeyOf must be for the same kind of spin, because the
    // draw is scaled to this roller's total weight.
    RandomSet& roller = freespin ? mysterySymbolFreespinRoller : mysterySymbolRoller;
    // RandomSet::roll's draw, searched rather than walked.
    const std::int32_t draw = RandomSet::random().next31() % roller.totalItemWeight();
    SetMysterySymbols(KeyOf(freespin, draw));
}

// Swaps the mystery id for each reel's own id in the window. It is shared by the two ways of
// filling the window below, and each calls it after the base has filled the cells.
void MysteryStacksSlotMachine::TurnMysteryCells() {
    InternMysteryIds();
    ReplaceInWindow(mystery_, reelMystery_.data());
}

void MysteryStacksSlotMachine::SetSlotResults() {
    SlotMachine::SetSlotResults();
    TurnMysteryCells();
}

void MysteryStacksSlotMachine::RollBonusWindow() {
    SlotMachine::RollBonusWindow();
    TurnMysteryCells();
}

// Applies the same swap to a symbol asked for by position, so a caller does not receive the
// mystery code.
std::string MysteryStacksSlotMachine::GetSymbol(int reel, int row) const {
    std::string code = SlotMachine::GetSymbol(reel, row);
    if (code == SYMBOL_MYSTERY) code = mysterySymbols[static_cast<std::size_t>(reel)];
    return code;
}

// Pays a single line on a fresh copy of the window. Besides filling winningSymbols, with -1 past
// the run, a paying line also marks its cells on the machine. The vector must have room for every
// reel, as the rows are written by reel index.
engine::Decimal MysteryStacksSlotMachine::GetLineValue(const std::vector<std::int32_t>& line,
                                                       std::vector<std::int32_t>& winningSymbols) {
    std::fill(winningSymbols.begin(), winningSymbols.end(), -1);
    return Decimal(LinePay(ReadWindow(), line.data(), winningSymbols.data())) * spinBetLevel;
}

void MysteryStacksSlotMachine::TallyLines() {
    // One copy serves all lines, so the mystery cells must have been turned before this call.
    const Window window = ReadWindow();
    // Lines share their first two rows: a pair whose cells end every run at reel 1 rules out
    // all its lines at once.
    std::uint32_t pairsThatRun = 0;
    for (int first = 0; first < kRows; ++first) {
        for (int second = 0; second < kRows; ++second) {
            // Each pair of rows has its own bit, 16 in all: rows 2 and 3 use bit 2 * 4 + 3 = 11.
            if (RunsPastReel0(window, first, second))
                pairsThatRun |= 1u << (first * kRows + second);
        }
    }
    TallyOwnLines([&](const std::int32_t* rows, std::int32_t* winning) {
        // Leaves the line unpaid and unmarked, just as LinePay would for the same pair.
        if ((pairsThatRun >> (rows[0] * kRows + rows[1]) & 1) == 0) return 0;
        return LinePay(window, rows, winning);
    });
}

// A quick test on the first two cells of a line. False means the run cannot reach beyond reel 0.
// True is not a promise: a wild followed by a kOther cell passes, and LinePay then ends that run
// at one reel.
bool MysteryStacksSlotMachine::RunsPastReel0(const Window& window, int firstRow, int secondRow) {
    const auto first = static_cast<std::size_t>(firstRow);
    // The cells lie reel after reel, so the rows of reel 1 start at kRows.
    const auto second = static_cast<std::size_t>(kRows) + static_cast<std::size_t>(secondRow);
    if (window.kinds[first] == kOther) return false;
    return window.kinds[first] == kWild || window.kinds[second] == kWild ||
           window.ids[second] == window.ids[first];
}

MysteryStacksSlotMachine::Window MysteryStacksSlotMachine::ReadWindow() const {
    Window window;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            const SymbolId id = Cell(reel, row);
            const auto at = static_cast<std::size_t>(reel) * kRows + static_cast<std::size_t>(row);
            window.ids[at] = id;
            // The wild is tested first, so a wild cell is kWild whatever IsLineId says of it.
            window.kinds[at] = IsWildId(id) ? kWild : IsLineId(id) ? kLine : kOther;
        }
    }
    return window;
}

// Measures two runs from reel 0 in one pass: the leading wilds alone, and the whole run in which
// wilds stand in for the symbol. For "wi", "wi", "05", "wi", "05" it finds 2 wilds and a run of 5
// on "05", and the better pay wins.
inline std::int32_t MysteryStacksSlotMachine::LinePay(const Window& window,
                                                      const std::int32_t* rows,
                                                      std::int32_t* winning) {
    const auto at = [rows](int reel) {
        return static_cast<std::size_t>(reel) * kRows + static_cast<std::size_t>(rows[reel]);
    };
    // Most lines end at reel 1, where nothing pays.
    if (!RunsPastReel0(window, rows[0], rows[1])) return 0;
    const bool wildFirst = window.kinds[at(0)] == kWild;
    SymbolId symbol = window.ids[at(0)];
    int wilds = wildFirst ? 1 : 0;
    bool wildRun = wildFirst;
    // Until another symbol appears the run counts as the wild's own, so a line of five wilds is
    // paid as wilds.
    if (wildFirst) symbol = baseSymbols().wild;
    int run = 1;
    for (; run < kReels; ++run) {
        const std::size_t cell = at(run);
        const std::uint8_t kind = window.kinds[cell];
        if (kind == kWild) {
            // Equal only while every earlier cell was wild, so a wild after the first ordinary
            // symbol lengthens the run but not the leading wilds.
            if (wilds == run) ++wilds;
        } else if (kind == kLine && (window.ids[cell] == symbol || wildRun)) {
            // The first ordinary symbol after leading wilds becomes the run's symbol; from then on
            // only that symbol or a wild continues it.
            symbol = window.ids[cell];
            wildRun = false;
        } else {
            break;
        }
    }
    // Only the cells of the winning choice are marked: with 2 wilds against a run of 4, either the
    // first 2 or all 4.
    return LinePays::BetterOfWildsAndRun(*this, rows, winning, PayOf(baseSymbols().wild, wilds),
                                         wilds, PayOf(symbol, run), run);
}

void MysteryStacksSlotMachine::TallyFreespinFeature() {
    SlotMachine::TallyFreespinFeature();
    if (!freespinFeatureTriggered) return;
    // Five scatters give 25 free spins and four give 15; any other triggering count, such as the
    // minimum of three, gives 7.
    freespinsGained = numFreespinSymbols == 5 ? 25 : numFreespinSymbols == 4 ? 15 : 7;
}

}  // namespace zentorra
