/*
 * Computes the four stop-weight tables from the machine's own rules and writes them out as C++
 * source. Each combination is classed by what its window shows; Generate then gives it a pinned
 * weight or its class's lowest one, and spreads what is missing from the table's total one unit
 * per entry. WriteSource turns the result into text, with a Checksum above each table. Because the
 * classes come from the real tally, a change to strips, lines or pays can change the weights.
 */
#include "slots/machines/Tessel3WeightGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "slots/machines/Tessel3SlotMachine.h"

namespace zentorra::Tessel3Weights {
namespace {

using Machine = Tessel3SlotMachine;

// A Tessel3 that shows any combination and values it by the machine's rules, whatever its weight
// tables hold (the tables it classes for may not exist yet).
class Classifier final : public Tessel3SlotMachine {
public:
    // The 500 and 20 repeat the machine's index strides and must change with them. One object
    // serves all combinations, so the stops, spin type and bet are set anew before each tally. The
    // order of the tests ranks the classes: a window with enough free-spin symbols and a paying
    // line counts as ThreeFreeSpins, not LineWin.
    WindowClass ClassOf(std::int32_t combination) {
        stops[0] = combination / 500;
        stops[1] = combination % 500 / 20;
        stops[2] = combination % 20;
        ShowStops();
        spinType = SpinType::NORMAL;
        SetSpinBet(1);
        spinLineLevel = numberOfLines();
        Tally();
        if (numFreespinSymbols >= freespinSymbolsToTrigger) return WindowClass::ThreeFreeSpins;
        if (numRubySymbols > 0) return WindowClass::Ruby;
        const bool pays = std::any_of(lineCreditValues.begin(), lineCreditValues.end(),
                                      [](const Decimal& credit) { return !credit.IsZero(); });
        return pays ? WindowClass::LineWin : WindowClass::NoWin;
    }

protected:
    std::string CheckOwnTables() const override { return {}; }
};

// The lowest weight of each class, by table.
constexpr std::array<std::array<std::int16_t, kClasses>, 4> kLowest = {{
    {492, 47, 14, 317},  // low
    {492, 47, 16, 314},  // mid
    {492, 47, 18, 309},  // high: its win class takes 18 or 19, one unit at most like the others
    {666, 35, 66, 246},  // bonus
}};

// Entries pinned in every table: the telling rows (low, mid, high, bonus).
const std::map<std::int32_t, std::array<std::int16_t, 4>>& PinnedRows() {
    static const std::map<std::int32_t, std::array<std::int16_t, 4>> rows = {
        {0, {318, 315, 310, 247}}, {2240, {493, 493, 493, 667}}, {9214, {47, 47, 47, 35}},
        {9710, {4, 16, 18, 66}},   {9999, {317, 314, 309, 246}},
    };
    return rows;
}

// The low table's entries outside their class's range.
const std::map<std::int32_t, std::int16_t>& LowExceptions() {
    static const std::map<std::int32_t, std::int16_t> entries = {
        {3745, 8}, {6552, 8}, {7189, 7}, {9710, 4}};
    return entries;
}

// The pinned weight of an entry of a table, or 0.
std::int16_t PinnedWeight(std::size_t table, std::int32_t index) {
    // These rows are looked up first, so entry 9710 of the low table gets its 4 from here and not
    // from LowExceptions.
    if (const auto row = PinnedRows().find(index); row != PinnedRows().end()) {
        return row->second[table];
    }
    if (table == Machine::kLowTable) {
        if (const auto entry = LowExceptions().find(index); entry != LowExceptions().end()) {
            return entry->second;
        }
    }
    return 0;
}

// The units each class takes of `spare`, in proportion to the classes' sizes: the whole parts
// first, then one more each to the largest remainders (the earlier class on a tie).
std::array<std::int64_t, kClasses> Shares(std::int64_t spare,
                                          const std::array<std::int64_t, kClasses>& sizes) {
    // Five spare units over sizes 3, 3, 1 and 0 give whole parts 2, 2, 0 and 0 with remainders 1,
    // 1, 5 and 0, so the one unit left goes to the third class. An empty class has remainder 0 and
    // gets nothing. A negative `spare` skips the final loop and is left for Generate to report.
    const std::int64_t all = std::accumulate(sizes.begin(), sizes.end(), std::int64_t{0});
    std::array<std::int64_t, kClasses> shares{};
    std::array<std::int64_t, kClasses> remainders{};
    std::int64_t given = 0;
    for (std::size_t c = 0; c < kClasses; ++c) {
        shares[c] = spare * sizes[c] / all;
        remainders[c] = spare * sizes[c] % all;
        given += shares[c];
    }
    std::array<std::size_t, kClasses> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t i = 0; given < spare; ++i, ++given) ++shares[order[i % kClasses]];
    return shares;
}

}  // namespace

std::vector<WindowClass> ClassifyCombinations() {
    auto classifier = SlotMachine::Make<Classifier>();
    std::vector<WindowClass> classes(static_cast<std::size_t>(Machine::kCombinations));
    for (std::int32_t i = 0; i < Machine::kCombinations; ++i) {
        classes[static_cast<std::size_t>(i)] = classifier->ClassOf(i);
    }
    return classes;
}

// On success each table sums exactly to its kTableTotals entry, which the machine's WeightsFault
// demands. On failure `error` is set and the returned tables are empty; `error` is not touched
// otherwise, so the caller should pass it in empty.
Tables Generate(std::string& error) {
    const std::vector<WindowClass> classes = ClassifyCombinations();
    std::array<std::int64_t, kClasses> sizes{};
    for (const WindowClass c : classes) ++sizes[static_cast<std::size_t>(c)];
    Tables tables;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        std::vector<std::int16_t>& weights = tables[table];
        weights.resize(classes.size());
        std::vector<bool> pinned(classes.size(), false);
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < classes.size(); ++i) {
            const std::int16_t pin = PinnedWeight(table, static_cast<std::int32_t>(i));
            pinned[i] = pin > 0;
            weights[i] = pinned[i] ? pin : kLowest[table][static_cast<std::size_t>(classes[i])];
            sum += weights[i];
        }
        const std::int64_t spare = Machine::kTableTotals[table] - sum;
        // The sizes include pinned entries, although these take no unit below. A class can
        // therefore be given more than its unpinned entries can hold, which the check after the
        // loop catches.
        std::array<std::int64_t, kClasses> shares = Shares(spare, sizes);
        for (std::size_t i = 0; i < classes.size(); ++i) {
            std::int64_t& share = shares[static_cast<std::size_t>(classes[i])];
            // Units go to the lowest indices first: with a lowest weight of 492 and a share of 3,
            // the first three unpinned entries of the class become 493 and the rest stay at 492.
            // The same classes thus give the same table every time.
            if (pinned[i] || share == 0) continue;
            ++weights[i];
            --share;
        }
        if (spare < 0 || std::any_of(shares.begin(), shares.end(),
                                     [](std::int64_t left) { return left != 0; })) {
            error = fmt::format("table {}: {} spare units do not fit one per entry", table, spare);
            return {};
        }
    }
    return tables;
}

// Expects tables from a successful Generate, since empty ones would be written as definitions
// without weights. kNames follows the selector order of the tables.
std::string WriteSource(const Tables& tables) {
    static constexpr std::array<const char*, 4> kNames = {"kLow", "kMid", "kHigh", "kBonus"};
    std::string out =
        "// Written by brevanto-tessel3-weights (slots/machines/Tessel3WeightGenerator.h): do not\n"
        "// edit by hand. Its rows of weights are the generator's layout, not the formatter's.\n"
        "// clang-format off\n\n"
        "#include \"slots/machines/Tessel3StopWeights.h\"\n\n"
        "namespace zentorra::Tessel3StopWeights {\n";
    constexpr std::size_t kPerLine = 16;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        out += fmt::format("\n// checksum {:016x}\nconst Table {} = {{{{\n",
                           Checksum(tables[table]), kNames[table]);
        for (std::size_t i = 0; i < tables[table].size(); i += kPerLine) {
            out += "   ";
            for (std::size_t j = i; j < std::min(i + kPerLine, tables[table].size()); ++j) {
                out += fmt::format(" {},", tables[table][j]);
            }
            out += "\n";
        }
        // This text does not pass through fmt, so its braces are literal; the opening "{{{{" above
        // does, and comes out as "{{".
        out += "}};\n";
    }
    out += "\n}  // namespace zentorra::Tessel3StopWeights\n";
    return out;
}

// A 64-bit FNV-1a hash that takes each weight's low byte first, whatever the host's byte order:
// 318 is 0x013E and feeds 0x3E, then 0x01. The order of the weights matters, so swapping two
// unequal entries shows even though their sum is unchanged.
std::uint64_t Checksum(std::span<const std::int16_t> weights) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::int16_t weight : weights) {
        for (int byte = 0; byte < 2; ++byte) {
            hash ^= (static_cast<std::uint16_t>(weight) >> (8 * byte)) & 0xFFu;
            hash *= 0x100000001b3ULL;
        }
    }
    return hash;
}

}  // namespace zentorra::Tessel3Weights
