// Valuing a window: paylines or ways, scatters, the feature triggers, multiplier and near hit.

#include <algorithm>
#include <bit>

#include "slots/rules/SlotMachine.h"

namespace zentorra {

// Each step the machine's class keeps from the base is inlined.
void SlotMachine::Tally() {
    Keeps(Step::TallyLines) ? SlotMachine::TallyLines() : TallyLines();
    Keeps(Step::TallyScatter) ? SlotMachine::TallyScatter() : TallyScatter();
    Keeps(Step::TallyFreespinFeature) ? SlotMachine::TallyFreespinFeature()
                                      : TallyFreespinFeature();
    Keeps(Step::TallyMinigameFeature) ? SlotMachine::TallyMinigameFeature()
                                      : TallyMinigameFeature();
    Keeps(Step::SetMultiplier) ? SlotMachine::SetMultiplier() : SetMultiplier();
    Keeps(Step::SetNearHit) ? SlotMachine::SetNearHit() : SetNearHit();
}

void SlotMachine::TallyLines() {
    linesListed_ = false;
    if (waysPay) {
        TallyWays();
        return;
    }
    if (PlainLineTally()) {
        TallyPlainLines();
        return;
    }
    TallyEachLine();
}

// Out of line, so that the plain tally's call stays a leaf.
[[gnu::noinline]] void SlotMachine::TallyEachLine() {
    const auto lines = static_cast<std::int32_t>(lineStrings.size());
    for (std::int32_t index = 0; index < lines; ++index) {
        auto& winning = lineWinningSymbols[static_cast<std::size_t>(index)];
        Decimal& credit = lineCreditValues[static_cast<std::size_t>(index)];
        if (index < spinLineLevel) {
            credit = GetLineValue(lineStrings[static_cast<std::size_t>(index)], winning);
        } else {
            credit = Decimal();
            std::fill(winning.begin(), winning.end(), -1);
        }
    }
}

void SlotMachine::ForgetListedLines() {
    // Rows deferred and never read were never written: they need no clearing.
    const bool rowsWritten = !lineWinningSymbols.DropDeferred();
    for (const std::int32_t index : paidLines_) {
        lineCreditValues[static_cast<std::size_t>(index)] = Decimal();
        if (!rowsWritten) continue;
        auto& winning = lineWinningSymbols[static_cast<std::size_t>(index)];
        std::fill(winning.begin(), winning.end(), -1);
    }
    paidLines_.clear();
    paidCovered_.clear();
}

inline void SlotMachine::TallyPlainLines() {
    // Most windows: no line listed last time, no marks pending, and a roll whose reels share no
    // class, so no line may pay. They list none at a leaf's cost; the rest is out of line.
    if (paidLines_.empty() && !slotWinningSymbols.Deferred() && rolledSet_ != nullptr &&
        rolledClasses_ == 0) {
        linesListed_ = true;
        return;
    }
    TallyCandidateLines();
}

namespace {

// Sets in `candidates` the lines on which each of the first `reels` cells shows one class of
// `shown` (the classes that each of those reels shows somewhere: most windows have none):
// linesShowing(reel, class, word) gives the lines of a word that cross a row of the reel
// showing the class. Each word is written once (there is mostly one: a call to clear it first
// costs more than the rest).
template <class LinesShowing>
void GatherLines(std::size_t reels, std::size_t words, std::uint64_t shown,
                 LinesShowing linesShowing, std::uint64_t* candidates) {
    for (std::size_t word = 0; word < words; ++word) {
        std::uint64_t candidate = 0;
        for (std::uint64_t classes = shown; classes != 0; classes &= classes - 1) {
            const auto c = static_cast<std::size_t>(std::countr_zero(classes));
            std::uint64_t lines = ~std::uint64_t{0};
            for (std::size_t reel = 0; reel < reels && lines != 0; ++reel) {
                lines &= linesShowing(reel, c, word);
            }
            candidate |= lines;
        }
        candidates[word] = candidate;
    }
}

}  // namespace

// Inline into its one caller: its call and its tests again were a good part of its cost.
[[gnu::always_inline]] inline void SlotMachine::LinesThatMayPay(std::uint64_t* candidates) const {
    const std::size_t words = lineWords_;
    if (linesNeedReels_ == 0) {  // every line is walked
        std::fill(candidates, candidates + words, ~std::uint64_t{0});
        return;
    }
    if (linesNeedReels_ > numberOfReels) {  // no line is long enough to pay
        std::fill(candidates, candidates + words, 0);
        return;
    }
    const auto reels = static_cast<std::size_t>(linesNeedReels_);
    if (const RollStrip* set = rolledSet_) {
        // From the tables of the stops rolled, and the classes the roll gathered.
        const std::int32_t* stopOf = stops.data();
        const std::size_t perStop = classCount_ * words;
        GatherLines(
            reels, words, rolledClasses_,
            [&](std::size_t reel, std::size_t c, std::size_t word) {
                return set[reel].linesShowing[static_cast<std::size_t>(stopOf[reel]) * perStop +
                                              c * words + word];
            },
            candidates);
        return;
    }
    // From the cells.
    const auto rows = static_cast<std::size_t>(numberOfRows);
    const SymbolId* cells = cells_.data();
    std::uint64_t shown = ~std::uint64_t{0};
    for (std::size_t reel = 0; reel < reels && shown != 0; ++reel) {
        std::uint64_t reelShows = 0;
        for (std::size_t row = 0; row < rows; ++row)
            reelShows |= reachBits_[cells[reel * rows + row]];
        shown &= reelShows;
    }
    GatherLines(
        reels, words, shown,
        [&](std::size_t reel, std::size_t c, std::size_t word) {
            std::uint64_t through = 0;
            for (std::size_t cell = reel * rows; cell < (reel + 1) * rows; ++cell) {
                if ((reachBits_[cells[cell]] >> c & 1) != 0) {
                    through |= linesThrough_[cell * words + word];
                }
            }
            return through;
        },
        candidates);
}

// Out of line, and flattened: what it calls to forget the last lines and list new ones is
// inlined.
[[gnu::noinline, gnu::flatten]] void SlotMachine::TallyCandidateLines() {
    // The base line rule without a virtual call a line. Only this tally writes the lines'
    // credits and winning rows here, so clearing the lines that paid last time clears all.
    // Marks an earlier tally of this window deferred stay (a tumble tallies it again), so they
    // are set before the lines they come from are forgotten.
    slotWinningSymbols.Settle();
    ClearListedLines();
    // A rolled window whose reels share no class has no line that may pay.
    if (rolledSet_ != nullptr && rolledClasses_ == 0) return;
    const auto played =
        static_cast<std::size_t>(std::clamp<std::int32_t>(spinLineLevel, 0, numberOfLines()));
    std::uint64_t* candidates = candidateLines_.data();
    LinesThatMayPay(candidates);
    // Word by word and bit by bit: the lines in line order, as the line-by-line rule lists them.
    for (std::size_t word = 0; word * 64 < played; ++word) {
        std::uint64_t lines = candidates[word];
        if (played - word * 64 < 64) lines &= (std::uint64_t{1} << (played - word * 64)) - 1;
        while (lines != 0) {
            CreditLine(word * 64 + static_cast<std::size_t>(std::countr_zero(lines)));
            lines &= lines - 1;
        }
    }
    if (paidLines_.empty()) return;
    slotWinningSymbols.Defer(paidMarks_);
    lineWinningSymbols.Defer(paidMarks_);
}

void SlotMachine::PaidLineMarks::MarkCells(std::uint8_t* flags, std::size_t rows) const {
    const SlotMachine& m = machine_;
    const auto reels = static_cast<std::size_t>(m.numberOfReels);
    for (std::size_t paid = 0; paid < m.paidLines_.size(); ++paid) {
        const auto index = static_cast<std::size_t>(m.paidLines_[paid]);
        const std::int32_t* line = &m.lineRows_[index * reels];
        for (std::size_t reel = 0; reel < m.paidCovered_[paid]; ++reel) {
            flags[reel * rows + static_cast<std::size_t>(line[reel])] = 1;
        }
    }
}

void SlotMachine::PaidLineMarks::WriteRows(std::vector<std::vector<std::int32_t>>& rows) const {
    const SlotMachine& m = machine_;
    const auto reels = static_cast<std::size_t>(m.numberOfReels);
    for (std::size_t paid = 0; paid < m.paidLines_.size(); ++paid) {
        const auto index = static_cast<std::size_t>(m.paidLines_[paid]);
        const std::int32_t* line = &m.lineRows_[index * reels];
        std::copy(line, line + m.paidCovered_[paid], rows[index].begin());
    }
}

// Inline, as is the run: the calls were a good part of a paying line's cost.
[[gnu::always_inline]] inline void SlotMachine::CreditLine(std::size_t index) {
    const auto reels = static_cast<std::size_t>(numberOfReels);
    // A line listed as one that may pay starts with a wild or a line symbol and shows one class
    // on at least two reels: the early test for a line that ends at reel 0 or 1 would pass it.
    const LinePay paid = PayingRun(&lineRows_[index * reels], linesNeedReels_ < 2);
    if (paid.pay <= 0) return;
    // A line that paid is listed, even at a bet that makes its credit 0.
    WriteCredit(paid, lineCreditValues[index]);
    paidLines_.push_back(static_cast<std::int32_t>(index));
    paidCovered_.push_back(static_cast<std::uint8_t>(paid.covered));
}

engine::Decimal SlotMachine::GetLineValue(const std::vector<std::int32_t>& line,
                                          std::vector<std::int32_t>& winningSymbols) {
    std::fill_n(winningSymbols.data(), numberOfReels, -1);
    const LinePay paid = PayingRun(line.data(), true);
    if (paid.pay <= 0) return Decimal();
    MarkLine(line.data(), winningSymbols.data(), paid.covered);
    Decimal credit;
    WriteCredit(paid, credit);
    return credit;
}

// Inline into both callers, with the tables it walks read once: the call and the table reads
// were most of a paying line's cost.
[[gnu::always_inline]] inline SlotMachine::LinePay SlotMachine::PayingRun(const std::int32_t* line,
                                                                          bool mayEndShort) const {
    const SymbolId* cells = cells_.data();
    const auto rows = static_cast<std::size_t>(numberOfRows);
    const int reels = numberOfReels;
    const auto cell = [&](int reel) {
        return cells[static_cast<std::size_t>(reel) * rows + static_cast<std::size_t>(line[reel])];
    };
    // Most lines end at reel 0 or 1, or start with a symbol that starts no run: decide that
    // before walking, unless the caller knows the line passes. For a first cell that is a wild
    // or a line symbol the test is the walk's first step.
    const SymbolId first = cell(0);
    const SymbolId second = reels > 1 ? cell(1) : kNoSymbol;
    if (mayEndShort && !IsWildId(first) &&
        (!IsLineId(first) || (!IsWildId(second) && second != first &&
                              (!IsLineId(second) || family_[second] != family_[first])))) {
        return {};
    }
    // The run: the symbol it pays for, its wilds and the reels it covers. A run of wilds pays
    // for the wild until a line symbol takes it over.
    const std::uint8_t* wild = isWild_.data();
    SymbolId symbol = wild[first] != 0 ? base_.wild : first;
    int wilds = wild[first];
    int covered = 1;
    const SymbolId* steps = runSteps_.data();
    const std::size_t ids = codes_.size();
    for (; covered < reels; ++covered) {
        const SymbolId id = cell(covered);
        const SymbolId next = steps[symbol * ids + id];
        if (next == kRunEnds) break;
        symbol = next;
        wilds += wild[id];
    }
    if (covered < 2 || symbol == kNoSymbol) return {};
    const std::size_t at = PayIndex(symbol, wilds, covered);
    return {PayAt(symbol, wilds, at), covered, at};
}

void SlotMachine::MarkLine(const std::int32_t* line, std::int32_t* winning, int covered) {
    // Through a pointer taken once: a flag is a byte, and a store of a byte may alias anything.
    std::uint8_t* flags = slotWinningSymbols.data();
    const auto rows = static_cast<std::size_t>(numberOfRows);
    for (int reel = 0; reel < covered; ++reel) {
        const std::int32_t row = line[reel];
        flags[static_cast<std::size_t>(reel) * rows + static_cast<std::size_t>(row)] = 1;
        winning[reel] = row;
    }
}

void SlotMachine::TallyWays() {
    std::fill(lineCreditValues.begin(), lineCreditValues.end(), Decimal());
    for (FlagGrid& grid : waysWinningSymbols) grid.Fill(0);
    std::size_t entry = 0;
    for (int row = 0; row < numberOfRows; ++row) {
        const SymbolId symbol = cells_(0, row);
        if (!IsLineId(symbol) || IsWildId(symbol)) continue;
        bool seen = false;
        for (int earlier = 0; earlier < row; ++earlier) seen = seen || cells_(0, earlier) == symbol;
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
        if (covered < 2 || entry >= lineCreditValues.size()) continue;
        const std::int32_t pay = PayOf(symbol, covered);
        if (pay <= 0) continue;
        lineCreditValues[entry] = Decimal(ways) * PayTimesBet(pay);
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

// The feature tallies test their counts first and leave the rest out of line, so that a
// window without the feature, most of them, costs a leaf's call.
void SlotMachine::TallyScatter() {
    scatterCreditValue = Decimal();
    if (numScatterSymbols >= 2) CreditScatter();
}

[[gnu::noinline]] void SlotMachine::CreditScatter() {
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
    if (freespinFeatureTriggered) CreditFreespinTrigger();
}

[[gnu::noinline]] void SlotMachine::CreditFreespinTrigger() {
    // A retrigger inside free spins wins the spins but starts no new feature.
    if (spinType == SpinType::FREESPIN) freespinFeatureTriggered = false;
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
    if (minigameFeatureTriggered) CreditMinigameTrigger();
}

[[gnu::noinline]] void SlotMachine::CreditMinigameTrigger() {
    const std::int32_t pay = PayOf(base_.minigame, numMinigameSymbols);
    if (pay > 0) minigameHitCreditValue = PayTimesBet(pay) * scatterPayoutMult();
    ForEachCellOf(cells_, base_.minigame, [this](int reel, int row) {
        slotWinningSymbols(reel, row) = 1;
        scatterWinningSymbols(reel, row) = 1;
    });
}

void SlotMachine::SetMultiplier() {
    // A settled player has no power-up (settling needs a context that draws nothing).
    const bool powerUp = spinType == SpinType::NORMAL && !settled_ && context().PowerUpActive();
    creditWinningsMult = powerUp ? context().PowerUpMultiplier() : Decimal(1);
}

void SlotMachine::SetNearHit() {
    nearHitAfterReel = numberOfReels;
    int freespins = 0;
    int minigames = 0;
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

void SlotMachine::FindFreespinNearHit(int first, int last, int target) {
    const int end = std::min(last, numberOfReels - 1);
    const auto walk = [&](auto freespinsOn) {
        int count = 0;
        for (int reel = std::max(first, 0); reel <= end; ++reel) {
            count += freespinsOn(static_cast<std::size_t>(reel));
            if (count == target) {
                nearHitAfterReel = reel;
                return;
            }
        }
    };
    // From the rolled stops' counts when they count the "bo" cells, else from the cells.
    if (rolledSet_ != nullptr && FreespinsCounted()) {
        const RollStrip* set = rolledSet_;
        const std::int32_t* stopOf = stops.data();
        walk([set, stopOf](std::size_t reel) {
            const std::uint64_t counts = set[reel].counts[static_cast<std::size_t>(stopOf[reel])];
            return static_cast<int>((counts >> (8 * kFreespinSlot)) & 0xFF);
        });
        return;
    }
    walk([this](std::size_t reel) {
        int count = 0;
        for (int row = 0; row < numberOfRows; ++row) {
            count += cells_(static_cast<int>(reel), row) == base_.freespin;
        }
        return count;
    });
}

}  // namespace zentorra
