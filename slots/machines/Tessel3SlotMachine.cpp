/*
 * Draws all three stops at once from a weighted table and values the window they show.
 * InitMachineData must run before a spin, since it fills the pays and turns the weights into the
 * running sums that CombinationOf searches. PrepMachine settles the selector, SetSlotResults draws
 * with it and shows the stops, and TallyLines values the lines. TallyLines, GetLineValue and the
 * cached line masks share one rule, LinePay, so a change to it reaches all of them.
 */
#include "slots/machines/Tessel3SlotMachine.h"

#include <fmt/format.h>

#include <algorithm>

#include "slots/machines/MachineSetup.h"
#include "slots/machines/Tessel3StopWeights.h"

namespace zentorra {
namespace {

// The one strip set, stop 0 first. "03" fills every second stop of reels 0 and 2.
constexpr std::array<const char*, 3> kStrips = {
    "10 03 09 03 04 03 bo 03 06 03 08 03 07 03 xp 03 05 03 wi 03",
    "03 05 03 04 04 03 08 06 07 03 09 10 09 03 bo 03 07 03 06 03 xp 03 08 03 wi",
    "bo 03 08 03 07 03 06 03 04 03 10 03 09 03 xp 03 wi 03 05 03",
};

// Every combination of one row per reel.
constexpr std::array<std::array<std::int32_t, 3>, 27> kLines = {{
    {1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {1, 0, 1}, {0, 1, 2}, {2, 1, 0}, {1, 2, 1},
    {0, 1, 0}, {2, 1, 2}, {1, 0, 0}, {0, 2, 0}, {2, 0, 2}, {1, 2, 2}, {0, 1, 1},
    {2, 1, 1}, {1, 1, 0}, {0, 2, 1}, {2, 0, 1}, {1, 1, 2}, {0, 2, 2}, {2, 0, 0},
    {1, 0, 2}, {0, 0, 1}, {2, 2, 1}, {1, 2, 0}, {0, 0, 2}, {2, 2, 0},
}};

// The tally keeps a combination's paying lines in one word.
static_assert(kLines.size() <= 32);

// Strides of a combination's index: 500 = 25 x 20 stops of reels 1 and 2, 20 = reel 2's stops.
constexpr std::int32_t kReel0Stride = 500;
constexpr std::int32_t kReel1Stride = 20;

}  // namespace

// Besides the pays, this prepares draws_ for each table: sums holds running totals, and guide[g]
// is the first entry whose total exceeds 64 x g. With a first weight of 100, guide[0] and guide[1]
// are both entry 0, and guide[2] is a later one. Clearing both lists first lets a second call
// rebuild them instead of appending.
void Tessel3SlotMachine::InitMachineData() {
    std::vector<std::vector<std::int32_t>> lines;
    lines.reserve(kLines.size());
    for (const auto& line : kLines) lines.emplace_back(line.begin(), line.end());
    SetUpMachine(*this, {
                            .type = MachineType::Tessel3,
                            .reels = 3,
                            .rows = 3,
                            .hitrate = "0.3754",
                            .freespinSymbols = 3,
                            .freespinHitrate = "90.43",
                            .freespinRTP = "0.1042",
                            .lines = std::move(lines),
                            .strips = kStrips,
                        });
    // Pays for 1, 2 and 3 of a kind; a key with "wi" once or twice pays a run holding as many
    // wilds.
    payIndexBase = 1;
    // Only "04" and "04wi" pay for fewer than three of a kind: one "04" pays 2, two pay 5, and one
    // with a wild pays 10. A family run needs two different symbols, so three reels leave it room
    // for one wild at most, and "ab" and "a7" have no two-wild key.
    payoutData = {
        {"03", {0, 0, 0}},      {"04", {2, 5, 15}},       {"04wi", {0, 10, 30}},
        {"04wiwi", {0, 0, 60}}, {"05", {0, 0, 20}},       {"05wi", {0, 0, 40}},
        {"05wiwi", {0, 0, 80}}, {"ab", {0, 0, 10}},       {"abwi", {0, 0, 20}},
        {"06", {0, 0, 25}},     {"06wi", {0, 0, 50}},     {"06wiwi", {0, 0, 100}},
        {"07", {0, 0, 40}},     {"07wi", {0, 0, 80}},     {"07wiwi", {0, 0, 160}},
        {"08", {0, 0, 75}},     {"08wi", {0, 0, 150}},    {"08wiwi", {0, 0, 300}},
        {"a7", {0, 0, 125}},    {"a7wi", {0, 0, 250}},    {"09", {0, 0, 500}},
        {"09wi", {0, 0, 1000}}, {"09wiwi", {0, 0, 2000}}, {"10", {0, 0, 1000}},
        {"10wi", {0, 0, 2000}}, {"10wiwi", {0, 0, 4000}}, {"wi", {0, 0, 5000}},
        {"bo", {0, 0, 0}},
    };
    symbolFamilies = {{"04", "04"}, {"05", "05"}, {"ab", "ab"}, {"06", "ab"}, {"07", "ab"},
                      {"08", "ab"}, {"a7", "a7"}, {"09", "a7"}, {"10", "a7"}, {"wi", "wi"}};
    stopWeightsLow = Tessel3StopWeights::kLow;
    stopWeightsMid = Tessel3StopWeights::kMid;
    stopWeightsHigh = Tessel3StopWeights::kHigh;
    stopWeightsBonus = Tessel3StopWeights::kBonus;
    // The position here is the selector's value, and it also indexes draws_ and kTableTotals, so
    // the order low, mid, high, bonus has to be the same in all of them.
    stopWeights = {stopWeightsLow, stopWeightsMid, stopWeightsHigh, stopWeightsBonus};
    for (std::size_t table = 0; table < stopWeights.size(); ++table) {
        DrawTable& draws = draws_[table];
        draws.sums.clear();
        draws.guide.clear();
        std::int32_t sum = 0;
        for (const std::int16_t weight : stopWeights[table]) {
            // The entries that draws reach first, one every kGuideStep draws.
            while (static_cast<std::int64_t>(draws.guide.size()) * kGuideStep < sum + weight) {
                // The entry being added will get the number sums.size(), so this has to run before
                // sums grows.
                draws.guide.push_back(static_cast<std::int32_t>(draws.sums.size()));
            }
            draws.sums.push_back(sum += weight);
        }
    }
}

// A weight of 0 could not be drawn, and a negative one would break the ascending sums that
// CombinationOf walks. The first fault found is the one reported.
std::string Tessel3SlotMachine::WeightsFault(std::span<const std::int16_t> weights,
                                             std::int32_t total) {
    if (weights.size() != static_cast<std::size_t>(kCombinations)) {
        return fmt::format("{} weights, not one for each of the {} stop combinations",
                           weights.size(), kCombinations);
    }
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) return fmt::format("weight {} is {}, not above 0", i, weights[i]);
        sum += weights[i];
    }
    if (sum != total) return fmt::format("the weights sum to {}, not {}", sum, total);
    return {};
}

std::string Tessel3SlotMachine::CheckOwnTables() const {
    const auto stopsOf = [this](std::size_t reel) { return reelsData[reel].size(); };
    // The reel count comes first because stopsOf indexes reelsData. The products then fix each
    // length: reel 2 has 20 stops, 500 / 20 leaves 25 for reel 1, and 10,000 / 500 leaves 20 for
    // reel 0.
    if (reelsData.size() != 3 || stopsOf(1) * stopsOf(2) != kReel0Stride ||
        stopsOf(2) != kReel1Stride ||
        stopsOf(0) * kReel0Stride != static_cast<std::size_t>(kCombinations)) {
        return "the strips are not the 20, 25 and 20 stops the combinations index";
    }
    for (std::size_t table = 0; table < stopWeights.size(); ++table) {
        // SetSlotResults draws up to kTableTotals, not up to the actual sum, so the two must
        // agree. With a smaller sum, the surplus draws would all clamp onto the last entry; with a
        // larger one, the topmost draws would not come up.
        const std::string fault = WeightsFault(stopWeights[table], kTableTotals[table]);
        if (!fault.empty()) return fmt::format("stop weights {}: {}", table, fault);
    }
    return {};
}

// Starts at the guide's entry for the draw's step and walks to the first sum that reaches the
// draw. With a first weight of 100, draws 100 and 101 both read guide[1] = 0; the first stays at
// entry 0, the second steps on to entry 1. The clamp to the last sum keeps the walk in range, and
// unbuilt tables give 0.
std::int32_t Tessel3SlotMachine::CombinationOf(std::int32_t table, std::int32_t draw) const {
    const DrawTable& draws = draws_[static_cast<std::size_t>(table)];
    if (draws.sums.empty()) return 0;
    const std::int32_t total = draws.sums.back();
    const std::int32_t clamped = std::clamp(draw, 1, std::max(total, 1));
    // The guide gives the entry that holds the first draw of the step; the draw lies a few
    // entries on at most.
    auto at =
        static_cast<std::size_t>(draws.guide[static_cast<std::size_t>((clamped - 1) / kGuideStep)]);
    while (draws.sums[at] < clamped) ++at;
    return static_cast<std::int32_t>(at);
}

void Tessel3SlotMachine::PrepMachine() {
    SlotMachine::PrepMachine();
    // Set after the base's preparation so that this choice stands for free spins.
    if (spinType == SpinType::FREESPIN) currentReelData = kBonusTable;
}

// Splits one combination into stops by undoing 500 x s0 + 20 x s1 + s2: 9214 gives 9214 / 500 =
// 18, 214 / 20 = 10 and 214 % 20 = 14. The selector is clamped because it indexes both
// kTableTotals and draws_.
void Tessel3SlotMachine::SetSlotResults() {
    const std::int32_t table = std::clamp(currentReelData, kLowTable, kBonusTable);
    const std::int32_t draw =
        RandomSet::singleInRange(1, kTableTotals[static_cast<std::size_t>(table)]);
    const std::int32_t combination = CombinationOf(table, draw);
    stops[0] = combination / kReel0Stride;
    stops[1] = combination % kReel0Stride / kReel1Stride;
    stops[2] = combination % kReel1Stride;
    ShowStops();
}

// Leaves in winningSymbols the row of each winning reel and -1 for the others. A paying line is
// also marked in slotWinningSymbols, so this is more than a query.
engine::Decimal Tessel3SlotMachine::GetLineValue(const std::vector<std::int32_t>& line,
                                                 std::vector<std::int32_t>& winningSymbols) {
    std::fill(winningSymbols.begin(), winningSymbols.end(), -1);
    const LineWin win = LinePay(ReadWindow(), line.data());
    Mark(win, line.data(), winningSymbols.data());
    return Decimal(win.pay) * spinBetLevel;
}

void Tessel3SlotMachine::TallyLines() {
    // A rolled window pays on the lines its combination is known to pay on; a window written
    // otherwise is valued line by line.
    const std::int32_t combination = RolledCombination();
    if (combination >= 0) {
        // Done once, at the first tally of a rolled window. The masks depend on the strips, lines
        // and pays, so changing any of these later would leave them stale.
        if (payingLines_.empty()) FindPayingLines();
        const std::uint32_t paying = payingLines_[static_cast<std::size_t>(combination)];
        const Window window = ReadWindow();
        // The counter steps on for losing lines too, because its value must equal the bit number
        // FindPayingLines used. This needs TallyOwnLines to call once per line, in the order of
        // lineStrings.
        TallyOwnLines([&, line = 0](const std::int32_t* rows, std::int32_t* winning) mutable {
            if ((paying >> line++ & 1) == 0) return 0;
            const LineWin win = LinePay(window, rows);
            Mark(win, rows, winning);
            return win.pay;
        });
        return;
    }
    const Window window = ReadWindow();
    TallyOwnLines([&](const std::int32_t* rows, std::int32_t* winning) {
        const LineWin win = LinePay(window, rows);
        Mark(win, rows, winning);
        return win.pay;
    });
}

// Compares all nine cells with the strips, wrapping at the end: stop 18 of reel 0 shows "wi", "03"
// and then "10" from stop 0. A negative stop turns into a huge unsigned value and fails the length
// test.
std::int32_t Tessel3SlotMachine::RolledCombination() const {
    std::int32_t combination = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        const std::vector<SymbolId>& strip = Strip(reel);
        const auto stop = static_cast<std::size_t>(stops[static_cast<std::size_t>(reel)]);
        if (stop >= strip.size()) return -1;
        for (int row = 0; row < kRows; ++row) {
            if (Cell(reel, row) != strip[(stop + static_cast<std::size_t>(row)) % strip.size()]) {
                return -1;
            }
        }
    }
    combination = stops[0] * kReel0Stride + stops[1] * kReel1Stride + stops[2];
    return combination < kCombinations ? combination : -1;
}

// Builds each window straight from the strips, leaving the stops and the shown cells alone, and
// sets bit n where line n pays. A mask has room for 32 lines.
void Tessel3SlotMachine::FindPayingLines() {
    payingLines_.assign(static_cast<std::size_t>(kCombinations), 0);
    const auto lines = std::min<std::size_t>(lineStrings.size(), 32);
    for (std::int32_t combination = 0; combination < kCombinations; ++combination) {
        const std::int32_t at[kReels] = {combination / kReel0Stride,
                                         combination % kReel0Stride / kReel1Stride,
                                         combination % kReel1Stride};
        Window window;
        for (int reel = 0; reel < kReels; ++reel) {
            const std::vector<SymbolId>& strip = Strip(reel);
            for (int row = 0; row < kRows; ++row) {
                const SymbolId id = strip[static_cast<std::size_t>(at[reel] + row) % strip.size()];
                window[static_cast<std::size_t>(reel) * kRows + static_cast<std::size_t>(row)] =
                    CellOf(id);
            }
        }
        std::uint32_t& paying = payingLines_[static_cast<std::size_t>(combination)];
        for (std::size_t line = 0; line < lines; ++line) {
            if (LinePay(window, lineStrings[line].data()).pay > 0) paying |= 1u << line;
        }
    }
}

Tessel3SlotMachine::WindowCell Tessel3SlotMachine::CellOf(SymbolId id) {
    // Interned on first use: the symbols are interned after InitMachineData.
    if (floating_ == kNoSymbol) floating_ = Intern(floatingSymbol);
    return {id, FamilyOf(id), IsLineId(id), IsWildId(id), IsWildId(id) || id == floating_};
}

Tessel3SlotMachine::Window Tessel3SlotMachine::ReadWindow() {
    Window window;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            window[static_cast<std::size_t>(reel) * kRows + static_cast<std::size_t>(row)] =
                CellOf(Cell(reel, row));
        }
    }
    return window;
}

// Follows the run from reel 0, with wilds joining whatever it holds. "06", "wi", "07" starts as
// "06", counts one wild, becomes family "ab" and pays 20 from "abwi". "05", "04", "04" breaks
// after one reel, so the floating rule pays 5 for two "04" on reels 1 and 2, which is mask 6.
Tessel3SlotMachine::LineWin Tessel3SlotMachine::LinePay(const Window& window,
                                                        const std::int32_t* rows) const {
    const auto at = [&](int reel) -> const WindowCell& {
        return window[static_cast<std::size_t>(reel) * kRows +
                      static_cast<std::size_t>(rows[reel])];
    };
    const WindowCell& first = at(0);
    if (!first.line && !first.wild) return {};
    SymbolId symbol = first.wild ? baseSymbols().wild : first.id;
    SymbolId family = first.wild ? baseSymbols().wild : first.family;
    bool wildRun = first.wild;
    int wilds = first.wild ? 1 : 0;
    int run = 1;
    for (; run < kReels; ++run) {
        const WindowCell& cell = at(run);
        if (cell.wild) {
            ++wilds;
            continue;
        }
        if (!cell.line) break;
        if (cell.id == symbol || wildRun) {
            symbol = cell.id;
            family = cell.family;
            wildRun = false;
        } else if (cell.family == family) {
            symbol = family;
        } else {
            break;
        }
    }
    // A pay row's entry for a run of n is at n - 1; PayOf counts from 2.
    const std::int32_t pay = run >= 2 ? PayOf(symbol, wilds, run + 1) : 0;
    if (pay > 0) return {pay, (1u << run) - 1};
    // The floating pay of a line whose run paid nothing: its floating symbols and wilds anywhere.
    const int floating = at(0).floating + at(1).floating + at(2).floating;
    if (floating == 0) return {};
    // Counted afresh over the whole line, since the run's own count ends where the run broke. In
    // "04", "03", "wi" the run meets no wild, yet the floating pair pays 10 from "04wi".
    const int lineWilds = at(0).wild + at(1).wild + at(2).wild;
    const std::int32_t floatingPay = PayOf(floating_, lineWilds, floating + 1);
    if (floatingPay <= 0) return {};
    const std::uint32_t cells =
        (at(0).floating ? 1u : 0u) | (at(1).floating ? 2u : 0u) | (at(2).floating ? 4u : 0u);
    return {floatingPay, cells};
}

// Reels outside the win are not written, so `winning` has to hold its "no win" values beforehand,
// as GetLineValue arranges with -1.
void Tessel3SlotMachine::Mark(const LineWin& win, const std::int32_t* rows, std::int32_t* winning) {
    if (win.pay <= 0) return;
    for (int reel = 0; reel < kReels; ++reel) {
        if ((win.reels >> reel & 1) == 0) continue;
        slotWinningSymbols(reel, rows[reel]) = 1;
        winning[reel] = rows[reel];
    }
}

// Goes through the reels from the left and writes a free-spin symbol on a random row of each reel
// showing none, until the trigger count is reached; no reel gets a second one. A cell written here
// no longer matches the strip, so RolledCombination returns -1 and TallyLines values every line.
void Tessel3SlotMachine::AddFreespinScatter() {
    if (spinType == SpinType::FREESPIN) return;
    const SymbolId freespin = baseSymbols().freespin;
    for (int reel = 0; reel < numberOfReels && numFreespinSymbols < freespinSymbolsToTrigger;
         ++reel) {
        bool shows = false;
        for (int row = 0; row < numberOfRows; ++row) shows = shows || Cell(reel, row) == freespin;
        if (!shows) SetSymbol(reel, RandomSet::singleInRange(0, numberOfRows - 1), SYMBOL_FREESPIN);
    }
}

}  // namespace zentorra
