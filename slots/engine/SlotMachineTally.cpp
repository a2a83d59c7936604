// Valuing a window: paylines or ways, scatters, the feature triggers, multiplier and near hit.

#include <algorithm>
#include <optional>

#include "slots/engine/SlotMachine.h"

namespace zentorra {

engine::Decimal SlotMachine::PayTimesBet(std::int32_t pay) {
    return Decimal(pay) * spinBetLevel;
}

// Each step rewrites its own credits and flags, so none carry over from the last spin. Marks in
// slotWinningSymbols are only ever set to 1 by these steps, so lines, scatters and features add up
// in one grid, which has to come in cleared.
void SlotMachine::Tally() {
    TallyLines();
    TallyScatter();
    TallyFreespinFeature();
    TallyMinigameFeature();
    SetMultiplier();
    SetNearHit();
}

// Picks one of three rules: ways, the shared walk for plain lines, or one GetLineValue call for
// each played line.
void SlotMachine::TallyLines() {
    if (waysPay) {
        TallyWays();
        return;
    }
    if (PlainLineTally()) {
        TallyPlainLines();
        return;
    }
    const auto lines = static_cast<std::int32_t>(lineStrings.size());
    for (std::int32_t index = 0; index < lines; ++index) {
        auto& winning = lineWinningSymbols[static_cast<std::size_t>(index)];
        Decimal& credit = lineCreditValues[static_cast<std::size_t>(index)];
        if (index < spinLineLevel) {
            credit = GetLineValue(lineStrings[static_cast<std::size_t>(index)], winning);
        } else {
            // Unplayed lines are zeroed too: when no paid lines are listed, SumPayout adds every
            // entry of lineCreditValues, and a credit left from a spin with more lines would be
            // paid again.
            credit = Decimal();
            std::fill(winning.begin(), winning.end(), -1);
        }
    }
}

void SlotMachine::TallyPlainLines() {
    // The base line rule without a virtual call a line. Only this tally writes the lines'
    // credits and winning rows here, so clearing the lines that paid last time clears all.
    for (const std::int32_t index : paidLines_) {
        lineCreditValues[static_cast<std::size_t>(index)] = Decimal();
        auto& winning = lineWinningSymbols[static_cast<std::size_t>(index)];
        std::fill(winning.begin(), winning.end(), -1);
    }
    paidLines_.clear();
    // Most lines end at reel 1. Lines that cross reels 0 and 1 in the same rows share that
    // verdict: one table look-up per pair of rows decides it for all of them, and the lines
    // that go on share their walk as long as they cross the same rows.
    const SymbolId* cells = cells_.data();
    const auto rows = static_cast<std::size_t>(numberOfRows);
    for (std::size_t row0 = 0; row0 < rows; ++row0) {
        // The cells lie reel by reel, so reel 1 starts at index rows. The first rows * rows nodes
        // stand for the pairs of rows: with 3 rows, row0 = 2 and row1 = 1 read cells[2] and
        // cells[4] and walk from node 7.
        const std::uint8_t* joins = &continues_[cells[row0] * codes_.size()];
        for (std::size_t row1 = 0; row1 < rows; ++row1) {
            if (joins[cells[rows + row1]] == 0) continue;
            LineRun run = FirstReelRun(cells[row0]);
            Step(run, cells[rows + row1]);  // holds: the pair joins
            WalkLines(row0 * rows + row1, run);
        }
    }
    // In line order, as the line-by-line rule lists them.
    std::sort(paidLines_.begin(), paidLines_.end());
}

// Goes depth first through the tree of line paths; run already covers the node's own reel. Lines
// are credited where their run ends, either at a child that breaks it or at the last reel.
void SlotMachine::WalkLines(std::size_t node, const LineRun& run) {
    const LineNode& from = lineNodes_[node];
    if (from.childCount == 0) {  // the last reel: the run covers them all
        if (AnyPlayed(node)) CreditLines(node, run, LinePay(run));
        return;
    }
    // The lines of the children that end the run all pay the same: looked up once.
    std::optional<std::int32_t> endPay;
    for (std::size_t child = from.firstChild; child < from.firstChild + from.childCount; ++child) {
        // Steps a copy, so each sibling starts from the run as it stood at this node.
        LineRun next = run;
        if (Step(next, cells_(lineNodes_[child].reel, lineNodes_[child].row))) {
            WalkLines(child, next);
        } else if (AnyPlayed(child)) {
            // Pays for the run up to the parent, as the child's cell is not part of it. Asking
            // AnyPlayed first also keeps LinePay from noting a missing key for lines nobody
            // played.
            if (!endPay) endPay = LinePay(run);
            CreditLines(child, run, *endPay);
        }
    }
}

bool SlotMachine::AnyPlayed(std::size_t node) const {
    // A node's lines ascend: its first line is played when any is.
    const LineNode& lines = lineNodes_[node];
    return lines.lineCount > 0 && nodeLines_[lines.firstLine] < spinLineLevel;
}

std::int32_t SlotMachine::LinePay(const LineRun& run) const {
    // PayOf without its clamps: a run's wilds and reels are within the table's rows.
    const std::size_t perSymbol = static_cast<std::size_t>(numberOfReels) + 1;
    // Each symbol has numberOfReels + 1 keys, for 0 wilds up to a wild on every reel. With 5
    // reels, symbol 3 and 1 wild give key 3 * 6 + 1 = 19, and covered picks the pay within that
    // row.
    const std::size_t key = run.symbol * perSymbol + static_cast<std::size_t>(run.wilds);
    const std::int32_t pay = pays_[key * payCounts_ + static_cast<std::size_t>(run.covered)];
    // A zero pay alone may be a real table entry; only a key without a row is noted.
    if (pay == 0 && payRowOf_[key] < 0) NoteMissingKey(run.symbol);
    return pay;
}

void SlotMachine::CreditLines(std::size_t node, const LineRun& run, std::int32_t pay) {
    if (pay <= 0) return;
    const LineNode& lines = lineNodes_[node];
    const Decimal credit = PayTimesBet(pay);
    const std::int32_t* first = &nodeLines_[lines.firstLine];
    for (const std::int32_t* index = first; index != first + lines.lineCount; ++index) {
        if (*index >= spinLineLevel) break;
        const auto at = static_cast<std::size_t>(*index);
        MarkLine(&lineRows_[at * static_cast<std::size_t>(numberOfReels)],
                 lineWinningSymbols[at].data(), run.covered);
        lineCreditValues[at] = credit;
        // SumPayout adds only these indices when linesListed_ is set, and the next plain tally
        // clears only these lines, so a credit written without its index would be neither paid nor
        // cleared.
        paidLines_.push_back(*index);
    }
}

engine::Decimal SlotMachine::GetLineValue(const std::vector<std::int32_t>& line,
                                          std::vector<std::int32_t>& winningSymbols) {
    // Passes false because the row may still hold the last spin's entries, so LineValue must
    // refill it with -1.
    return LineValue(line.data(), winningSymbols.data(), false);
}

engine::Decimal SlotMachine::LineValue(const std::int32_t* line, std::int32_t* winning,
                                       bool rowsClear) {
    if (!rowsClear) std::fill(winning, winning + numberOfReels, -1);
    // Most lines end at reel 0 or 1: decide that before walking.
    const SymbolId first = cells_(0, line[0]);
    const SymbolId second = numberOfReels > 1 ? cells_(1, line[1]) : kNoSymbol;
    // A first wild always goes on to the walk. Otherwise the first symbol must be a line symbol,
    // and the second must be wild, the same symbol or a line symbol of the same family.
    if (!IsWildId(first) &&
        (!IsLineId(first) || (!IsWildId(second) && second != first &&
                              (!IsLineId(second) || family_[second] != family_[first])))) {
        return Decimal();
    }
    LineRun run = FirstReelRun(first);
    for (int reel = 1; reel < numberOfReels; ++reel) {
        if (!Step(run, cells_(reel, line[reel]))) break;
    }
    if (run.covered < 2) return Decimal();
    const std::int32_t pay = PayOf(run.symbol, run.wilds, run.covered);
    if (pay <= 0) return Decimal();
    MarkLine(line, winning, run.covered);
    return PayTimesBet(pay);
}

// A wild start is entered under base_.wild whichever wild id landed, and counts as both 1 wild and
// 1 covered reel.
SlotMachine::LineRun SlotMachine::FirstReelRun(SymbolId first) const {
    return IsWildId(first) ? LineRun{base_.wild, 1, 1} : LineRun{first, 0, 1};
}

// Takes the symbol the run carries on with from a table indexed by its present symbol and the new
// cell. When the run ends, run is left untouched, and LineValue relies on that to pay what was
// covered so far.
bool SlotMachine::Step(LineRun& run, SymbolId id) const {
    const SymbolId next = runSteps_[run.symbol * codes_.size() + id];
    if (next == kRunEnds) return false;
    run.symbol = next;
    run.wilds += isWild_[id];
    ++run.covered;
    return true;
}

// Writes only the covered reels, so winning must already be filled with -1: rows 1, 1, 1, 0, 2
// with 3 covered give 1, 1, 1, -1, -1.
void SlotMachine::MarkLine(const std::int32_t* line, std::int32_t* winning, int covered) {
    for (int reel = 0; reel < covered; ++reel) {
        slotWinningSymbols(reel, line[reel]) = 1;
        winning[reel] = line[reel];
    }
}

// Each distinct symbol on reel 0 is valued once, by multiplying its matches, wilds included, reel
// by reel until a reel has none. Matches of 2, 1, 3 and 0 make 6 ways over 3 reels, credited as 6
// times the pay times the bet.
void SlotMachine::TallyWays() {
    std::fill(lineCreditValues.begin(), lineCreditValues.end(), Decimal());
    for (FlagGrid& grid : waysWinningSymbols) grid.Fill(0);
    std::size_t entry = 0;
    for (int row = 0; row < numberOfRows; ++row) {
        const SymbolId symbol = cells_(0, row);
        // A wild on reel 0 starts no win of its own but counts as a match for the other symbols
        // there, so a first reel of nothing but wilds pays no ways.
        if (!IsLineId(symbol) || IsWildId(symbol)) continue;
        bool seen = false;
        for (int earlier = 0; earlier < row; ++earlier) seen = seen || cells_(0, earlier) == symbol;
        // A repeated symbol is already in the matches of its first row; valuing it again would pay
        // it twice.
        if (seen) continue;
        std::int64_t ways = 1;
        int covered = 0;
        for (int reel = 0; reel < numberOfReels; ++reel) {
            int matches = 0;
            for (int r = 0; r < numberOfRows; ++r) {
                const SymbolId id = cells_(reel, r);
                if (id == symbol || IsWildId(id)) ++matches;
            }
            if (matches == 0) break;
            ways *= matches;
            ++covered;
        }
        // Wins beyond the size of lineCreditValues are dropped.
        if (covered < 2 || entry >= lineCreditValues.size()) continue;
        const std::int32_t pay = PayOf(symbol, covered);
        if (pay <= 0) continue;
        lineCreditValues[entry] = Decimal(ways) * PayTimesBet(pay);
        // Wins beyond the number of grids share the last one.
        FlagGrid& grid = waysWinningSymbols[std::min(entry, waysWinningSymbols.size() - 1)];
        for (int reel = 0; reel < covered; ++reel) {
            for (int r = 0; r < numberOfRows; ++r) {
                const SymbolId id = cells_(reel, r);
                if (id == symbol || IsWildId(id)) {
                    slotWinningSymbols(reel, r) = 1;
                    grid(reel, r) = 1;
                }
            }
        }
        // Moves on only after a paying symbol, so the credits are packed from the front.
        ++entry;
    }
}

namespace {

template <class Grid, class Id, class Mark>
void ForEachCellOf(const Grid& cells, Id id, Mark mark) {
    for (int reel = 0; reel < cells.reels(); ++reel) {
        for (int row = 0; row < cells.rows(); ++row) {
            if (cells(reel, row) == id) mark(reel, row);
        }
    }
}

}  // namespace

void SlotMachine::TallyScatter() {
    scatterCreditValue = Decimal();
    if (numScatterSymbols < 2) return;
    const std::int32_t pay = PayOf(base_.scatter, numScatterSymbols);
    if (pay <= 0) return;
    scatterCreditValue = PayTimesBet(pay) * scatterPayoutMult();
    ForEachCellOf(cells_, base_.scatter, [this](int reel, int row) {
        slotWinningSymbols(reel, row) = 1;
        scatterWinningSymbols(reel, row) = 1;
    });
}

void SlotMachine::TallyFreespinFeature() {
    freespinsGained = 0;
    freespinHitCreditValue = Decimal();
    freespinFeatureTriggered = numFreespinSymbols >= freespinSymbolsToTrigger;
    if (!freespinFeatureTriggered) return;
    // A retrigger inside free spins wins the spins but starts no new feature.
    if (spinType == SpinType::FREESPIN) freespinFeatureTriggered = false;
    // A fixed gain: symbols beyond the trigger count can change the hit's pay, not the number of
    // spins.
    freespinsGained = 10;
    const std::int32_t pay = PayOf(base_.freespin, numFreespinSymbols);
    if (pay > 0) freespinHitCreditValue = PayTimesBet(pay) * scatterPayoutMult();
    ForEachCellOf(cells_, base_.freespin, [this](int reel, int row) {
        slotWinningSymbols(reel, row) = 1;
        scatterWinningSymbols(reel, row) = 1;
    });
}

void SlotMachine::TallyMinigameFeature() {
    minigameHitCreditValue = Decimal();
    minigameCreditValue = Decimal();
    minigameFeatureTriggered = numMinigameSymbols >= minigameSymbolsToTrigger;
    if (!minigameFeatureTriggered) return;
    const std::int32_t pay = PayOf(base_.minigame, numMinigameSymbols);
    if (pay > 0) minigameHitCreditValue = PayTimesBet(pay) * scatterPayoutMult();
    ForEachCellOf(cells_, base_.minigame, [this](int reel, int row) {
        slotWinningSymbols(reel, row) = 1;
        scatterWinningSymbols(reel, row) = 1;
    });
}

// Only normal spins take the power-up; the others get a plain 1, which SumPayout recognises and
// skips.
void SlotMachine::SetMultiplier() {
    const bool powerUp = spinType == SpinType::NORMAL && context().PowerUpActive();
    creditWinningsMult = powerUp ? context().PowerUpMultiplier() : Decimal(1);
}

// Finds the first reel after which the running count is exactly one short of a trigger;
// numberOfReels means there is none. With a trigger of 3, one free spin symbol on each of reels 0
// and 1 gives 1, whether or not the third lands. A count that jumps from 1 to 3 on one reel gives
// no near hit.
void SlotMachine::SetNearHit() {
    nearHitAfterReel = numberOfReels;
    int freespins = 0;
    int minigames = 0;
    // The last reel is left out, as no reel follows it.
    for (int reel = 0; reel < numberOfReels - 1; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            const SymbolId id = cells_(reel, row);
            if (id == base_.freespin) ++freespins;
            if (id == base_.minigame) ++minigames;
        }
        const bool freespinShort = freespins > 0 && freespins == freespinSymbolsToTrigger - 1;
        const bool minigameShort =
            reel <= 2 && minigames > 0 && minigames == minigameSymbolsToTrigger - 1;
        if (freespinShort || minigameShort) {
            nearHitAfterReel = reel;
            return;
        }
    }
}

}  // namespace zentorra
