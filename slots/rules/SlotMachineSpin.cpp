// Result generation, outcome control and the forcing operations of the machine base.

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"
#include "slots/rules/SlotMachine.h"
#include "slots/rules/SlotsRNGGod.h"

namespace zentorra {
namespace {

__extension__ typedef unsigned __int128 Uint128;

// draw % length for a length above 0, from inverse = 2^64 / length rounded up (Lemire's
// method, exact for every 32-bit draw): a remainder without a division per reel.
std::int32_t Remainder(std::int32_t draw, std::int32_t length, std::uint64_t inverse) {
    // The product wraps at 64 bits, which drops the whole quotient and keeps the fraction of draw
    // / length. For draw 37 and length 10 that is about 0.7 of 2^64, and times 10 its upper half
    // is 7. The draw must not be negative.
    const std::uint64_t fraction = inverse * static_cast<std::uint32_t>(draw);
    return static_cast<std::int32_t>(
        (static_cast<Uint128>(fraction) * static_cast<std::uint32_t>(length)) >> 64);
}

}  // namespace

// Flattened: each step the machine's class keeps from the base is inlined here, so the spin's
// loop takes no call for it.
[[gnu::flatten]] void SlotMachine::RunMachineReelsSpinning() {
    // A qualified call bypasses virtual dispatch, so a kept step can be inlined while an
    // overridden one still goes through the class. A false here ends the spin before anything
    // rolls.
    if (!(Keeps(Step::LoadNextToken) ? SlotMachine::LoadNextToken() : LoadNextToken())) return;
    Keeps(Step::AnalyzeRNGControl) ? SlotMachine::AnalyzeRNGControl() : AnalyzeRNGControl();
    controlRolls_ = 0;
    // Runs at least once. A natural spin enters with rngRetriesLeft at -1, so its first roll is
    // also its last. TestRNGControl must follow Tally, as it judges the roll by the credit values.
    do {
        Keeps(Step::PrepMachine) ? SlotMachine::PrepMachine() : PrepMachine();
        if (spinType == SpinType::BONUS) {
            Keeps(Step::SetBonusSpinResults) ? SlotMachine::SetBonusSpinResults()
                                             : SetBonusSpinResults();
        } else {
            Keeps(Step::SetSlotResults) ? SlotMachine::SetSlotResults() : SetSlotResults();
        }
        Keeps(Step::Tally) ? SlotMachine::Tally() : Tally();
        Keeps(Step::TestRNGControl) ? SlotMachine::TestRNGControl() : TestRNGControl();
        // The cap matters only when the test has just asked for another roll; a roll that met its
        // flags on the last allowed try gives no warning.
        if (++controlRolls_ >= kMaxControlRolls && rngRetriesLeft >= 0) GiveUpControl();
    } while (rngRetriesLeft >= 0);
}

// Out of line and cold: the message's strings would cost every spin's loop its frame.
[[gnu::cold, gnu::noinline]] void SlotMachine::GiveUpControl() {
    engine::log::Warning("SlotMachine " + MachineTypeName(type) +
                         ": no roll met the spin's control flags in " +
                         std::to_string(kMaxControlRolls) + " rolls; the last roll stands");
    // Any value below 0 ends the loop in RunMachineReelsSpinning.
    rngRetriesLeft = -1;
}

// False means there is nothing to spin: either the queue is empty or the token's type is NONE. A
// NONE token is still taken off the queue and its levels are still loaded.
bool SlotMachine::LoadNextToken() {
    if (tokens_.Empty()) return false;
    const Token& token = tokens_.Front();
    spinType = token.spinType;
    spinLineLevel = token.lineLevel;
    // As SetSpinBet, with the price worked out last: most tokens keep the bet priced, and
    // their load then saves no registers.
    const bool priced = Priced(token.betLevel);
    // token refers to the queue's front, so every field needed is read before Pop.
    spinBetLevel = token.betLevel;
    tokens_.Pop();
    if (!priced) WorkOutPrices();
    return spinType != SpinType::NONE;
}

// Only NORMAL spins are steered. Any other type leaves with NATURAL and -1, which means a single
// roll.
void SlotMachine::AnalyzeRNGControl() {
    control = SpinControl::NATURAL;
    rngRetriesLeft = -1;
    if (spinType != SpinType::NORMAL) return;
    rngRetriesLeft = 1;
    // A settled decision holds only for the line selection it was made with; another selection
    // goes through DecideControl again.
    if (settled_ && settled_->lines == lineLevelSelection) {
        control = settled_->control;
        return;
    }
    DecideControl();
}

// Out of line: a settled player's spins, most of them, then take a leaf's call.
[[gnu::noinline]] void SlotMachine::DecideControl() {
    // Without a draw the control follows from the context alone.
    const bool draws = HighBalance() || context().PowerUpActive();
    // The random draw happens only under a high balance, and the one below only under a power-up.
    // Those are the two conditions in draws, so a false there proves that control involved no
    // chance.
    if (highBalanceLoss()) control |= SpinControl::FORCE_LOSS;
    if (context().PowerUpActive() && context().UnitValue() < SlotsRNGGod::highBalanceBleedRate) {
        control |= SpinControl::FORCE_LOSS;
    }
    control |= runFTUX();
    if (!draws && context().Settled()) {
        // FirstLevels runs before the assignment, so when a decision for another line selection is
        // replaced, its firstLevels answer carries over.
        settled_ = SettledPlay{lineLevelSelection, control, FirstLevels()};
    }
}

bool SlotMachine::HighBalance() const {
    return context().HasPowerSpins() &&
           context().PlayerCredits() >= Decimal(SlotsRNGGod::highBalanceFactor);
}

// Once a decision is settled its stored answer is used and the player's level is not asked for
// again.
bool SlotMachine::FirstLevels() const {
    if (settled_) return settled_->firstLevels;
    return context().PlayerLevel() <= SlotsRNGGod::maxFTUXLevel;
}

bool SlotMachine::highBalanceLoss() {
    return HighBalance() && context().UnitValue() < SlotsRNGGod::highBalanceBleedRate;
}

// Up to maxFTUXLevel the control leans towards a hit. Credits of 5 against a price of 10 guarantee
// one; credits equal to the price only get DESIRE_HIT.
std::int32_t SlotMachine::runFTUX() const {
    if (context().PlayerLevel() > SlotsRNGGod::maxFTUXLevel) return SpinControl::NATURAL;
    return context().PlayerCredits() < currentPlayPrice() ? SpinControl::GUARANTEE_HIT
                                                          : SpinControl::DESIRE_HIT;
}

void SlotMachine::SetSlotResults() {
    RollWindow(false);
}

// Inline into the roll, its one caller: a call and a second frame cost the plain roll more.
[[gnu::always_inline]] inline void SlotMachine::RollPlainWindow(const RollStrip* set) {
    // One byte per count slot, so a single addition per reel sums all the counts at once. Reels
    // adding 1, 0 and 2 to a slot's byte leave 3 there. A byte's total must stay below 256 or it
    // would carry into the next slot.
    std::uint64_t packed = 0;
    // Starts with all bits set, so after the ANDs a bit survives only if every reel's stop has it.
    std::uint64_t classes = ~std::uint64_t{0};
    SubtractiveRandom& random = RandomSet::random();
    SymbolId* cells = cells_.data();
    // In locals: the stores into the window may alias any member.
    const int reels = numberOfReels;
    std::int32_t* stopOf = stops.data();
    const auto rows = static_cast<std::size_t>(numberOfRows);
    // Marks the window as coming straight from this set. Code that later changes a cell must set
    // it back to null, as PlaceSymbol and ReplaceInWindow do.
    rolledSet_ = set;
    // singleInRange(0, length - 1) for each reel: the window's draws are taken together, in
    // place in the generator's table unless a step of it falls among them.
    const std::int32_t* draws = random.TakeUnread(reels);
    std::int32_t drawn[kPlainReels];
    // Without a run of unread draws in the table they are taken one by one, in the same reel
    // order. The local array limits this path to kPlainReels reels.
    if (draws == nullptr) {
        for (int reel = 0; reel < reels; ++reel) drawn[reel] = random.next31();
        draws = drawn;
    }
    const auto roll = [&](int reel) {
        const RollStrip& strip = set[reel];
        const std::int32_t stop = Remainder(draws[reel], strip.length, strip.lengthInverse);
        stopOf[reel] = stop;
        packed += strip.counts[static_cast<std::size_t>(stop)];
        classes &= strip.classesShown[static_cast<std::size_t>(stop)];
        // The caller copies onwards from here without wrapping, so ids must continue past the
        // strip's length far enough for a copy from the last stop.
        return &strip.ids[static_cast<std::size_t>(stop)];
    };
    // Each reel in one store: the cells past a reel's are the next reel's, which its own store
    // writes, or the window's padding after the last reel.
    const int stored = lastReelStores_ ? reels : reels - 1;
    // Reels must be stored in ascending order: a store may spill into the next reel's cells, and
    // that reel's own store then puts them right.
    for (int reel = 0; reel < stored; ++reel) {
        std::memcpy(cells + static_cast<std::size_t>(reel) * rows, roll(reel),
                    kStoreRows * sizeof(SymbolId));
    }
    // When the last reel may not spill past the window, it is copied row by row, exactly as many
    // cells as there are rows.
    if (stored < reels) {
        const SymbolId* shown = roll(stored);
        SymbolId* column = cells + static_cast<std::size_t>(stored) * rows;
        for (std::size_t row = 0; row < rows; ++row) column[row] = shown[row];
    }
    rolledClasses_ = classes;
    // Shifts the slot's byte down and masks it: with packed at 0x030000, slot 2 gives 3.
    const auto count = [packed](std::uint8_t slot) {
        return static_cast<std::int32_t>((packed >> (8 * slot)) & 0xFF);
    };
    numScatterSymbols = count(kScatterSlot);
    numFreespinSymbols = count(kFreespinSlot);
    numMinigameSymbols = count(kMinigameSlot);
    numWildSymbols = count(kWildSlot);
    numRubySymbols = count(kRubySlot);
}

void SlotMachine::SetCounts(const std::int32_t (&counts)[6]) {
    numScatterSymbols = counts[kScatterSlot];
    numFreespinSymbols = counts[kFreespinSlot];
    numMinigameSymbols = counts[kMinigameSlot];
    numWildSymbols = counts[kWildSlot];
    numRubySymbols = counts[kRubySlot];
}

void SlotMachine::RollWindow(bool bonus) {
    slotWinningSymbols.Fill(0);
    scatterWinningSymbols.Fill(0);
    // The plain path needs a normal roll and a set from PlainRollSet; a bonus roll does not even
    // ask for one, since it swaps symbols as it fills.
    if (const RollStrip* set = bonus ? nullptr : PlainRollSet()) {
        RollPlainWindow(set);
    } else {
        RollStripWindow(bonus);
    }
}

void SlotMachine::RollStripWindow(bool bonus) {
    rolledSet_ = nullptr;
    // The five counts by slot (0 counts nothing), kept in locals while the window fills.
    std::int32_t counts[6] = {};
    SubtractiveRandom& random = RandomSet::random();
    for (int reel = 0; reel < numberOfReels; ++reel) {
        const std::vector<SymbolId>& strip = Strip(reel);
        const auto length = static_cast<std::int32_t>(strip.size());
        // singleInRange(0, length - 1), with the generator fetched once for the window.
        const std::int32_t stop = length > 0 ? random.next31() % length : 0;
        // An empty strip takes no draw: its stop is 0 and its cells become kNoSymbol.
        stops[reel] = stop;
        // With 30 symbols and a stop of 29, three rows show positions 29, 0 and 1.
        std::int32_t position = stop;
        for (int row = 0; row < numberOfRows; ++row, ++position) {
            if (position >= length) position = 0;  // a strip is circular
            SymbolId id = length > 0 ? strip[static_cast<std::size_t>(position)] : kNoSymbol;
            if (bonus && (id == base_.freespin || id == base_.minigame || id == base_.xp)) {
                // The replacement is picked while the window fills, so after a bonus roll the
                // cells may differ from what the stops point at.
                id = RandomLineSymbolId();
            }
            cells_(reel, row) = id;
            const std::uint8_t slot = countSlot_[id];
            // A bonus roll counts only scatters and wilds.
            if (!bonus || slot == kScatterSlot || slot == kWildSlot) ++counts[slot];
        }
    }
    SetCounts(counts);
}

// Rebuilds the window, its counts and cleared winning flags from the stops already held, without
// any draw. Unlike a bonus roll it shows the strips as they are and counts every symbol.
void SlotMachine::ShowStops() {
    rolledSet_ = nullptr;
    slotWinningSymbols.Fill(0);
    scatterWinningSymbols.Fill(0);
    std::int32_t counts[6] = {};
    for (int reel = 0; reel < numberOfReels; ++reel) {
        const std::vector<SymbolId>& strip = Strip(reel);
        const auto length = static_cast<std::int32_t>(strip.size());
        for (int row = 0; row < numberOfRows; ++row) {
            // The modulo wraps both the rows and a stop beyond this reel's strip: stop 31 on a
            // strip of 30 shows positions 1, 2 and 3.
            const SymbolId id = length > 0
                                    ? strip[static_cast<std::size_t>((stops[reel] + row) % length)]
                                    : kNoSymbol;
            cells_(reel, row) = id;
            ++counts[countSlot_[id]];
        }
    }
    SetCounts(counts);
}

void SlotMachine::RollBonusWindow() {
    RollWindow(true);
}

void SlotMachine::SetBonusSpinResults() {
    RollBonusWindow();
    // Above the winnings limit the window is turned into a loss and gets no added line win.
    if (context().BonusSpinWinnings() > context().BonusSpinMaxWinnings()) {
        SetLoss();
        return;
    }
    if (context().UnitValue() > 0.5f) {
        // The loss is laid down first because it rewrites the first two reels and would overwrite
        // the line that AddLineWin puts there.
        SetLoss();
        AddLineWin(4, 0, static_cast<int>(lineSymbols.size()) - 1, 0);
    }
    // Rewrites reel index 4, the fifth, after the line win has filled indexes 0 to 3. On a window
    // of four reels or fewer it does nothing.
    SetMaxLineLength(4);
}

// Reads the values left by the latest tally. If the paid lines are listed, only those are looked
// at; otherwise the first numberOfLines() values are, or fewer if the vector is shorter.
bool SlotMachine::RollIsWin() const {
    const auto positive = [](const Decimal& value) {
        return !value.IsZero() && !value.IsNegative();
    };
    if (positive(scatterCreditValue)) return true;
    if (linesListed_) {
        for (const std::int32_t index : paidLines_) {
            if (positive(lineCreditValues[index])) return true;
        }
        return false;
    }
    const std::size_t lines =
        std::min(lineCreditValues.size(), static_cast<std::size_t>(numberOfLines()));
    for (std::size_t i = 0; i < lines; ++i) {
        if (positive(lineCreditValues[i])) return true;
    }
    return false;
}

// Decides whether the loop rolls again, which it does while rngRetriesLeft is 0 or more on return.
// AnalyzeRNGControl starts it at 1, and the decrement at the end applies to every steered roll.
// Under DESIRE_HIT alone a win goes to 0 and then -1, while misses go 1, 0, -1, so there are at
// most two rolls.
void SlotMachine::TestRNGControl() {
    if (rngRetriesLeft < 0) return;
    if (control == SpinControl::NATURAL) {  // whatever the roll shows, it stands
        rngRetriesLeft = -1;
        return;
    }
    const bool win = RollIsWin();
    const bool guarantee = (control & SpinControl::GUARANTEE_HIT) != 0;
    if (guarantee) {
        // A miss adds the one that the final decrement takes away, so 1 stays 1 and the rolls go
        // on until a win or the cap in RunMachineReelsSpinning.
        rngRetriesLeft = win ? 0 : rngRetriesLeft + 1;
    } else if ((control & SpinControl::DESIRE_MISS) != 0) {
        if (!win) rngRetriesLeft = 0;
    } else if ((control & SpinControl::DESIRE_HIT) != 0) {
        if (win) rngRetriesLeft = 0;
    }
    // A guaranteed hit outranks a forced loss: no roll could satisfy both.
    if (!guarantee && (control & SpinControl::FORCE_LOSS) != 0 && win) ++rngRetriesLeft;
    // Under FORCE_LOSS a win was raised by one just before, so it never ends the loop: with
    // DESIRE_HIT as well, a win goes to 0, up to 1 and back to 0, and another roll follows.
    --rngRetriesLeft;
}

// Swaps each `from` cell for its reel's entry in shown, which needs numberOfReels entries. The
// counts are adjusted rather than taken afresh, so they must match the window on entry.
void SlotMachine::ReplaceInWindow(SymbolId from, const SymbolId* shown) {
    std::int32_t counts[6] = {};
    counts[kScatterSlot] = numScatterSymbols;
    counts[kFreespinSlot] = numFreespinSymbols;
    counts[kMinigameSlot] = numMinigameSymbols;
    counts[kWildSlot] = numWildSymbols;
    counts[kRubySlot] = numRubySymbols;
    SymbolId* cell = cells_.data();
    for (int reel = 0; reel < numberOfReels; ++reel) {
        // The pointer steps through the cells in storage order, reel by reel, so the loops must
        // stay nested this way round.
        for (int row = 0; row < numberOfRows; ++row, ++cell) {
            if (*cell != from) continue;
            --counts[countSlot_[from]];
            *cell = shown[reel];
            ++counts[countSlot_[*cell]];
            // Cleared only when a cell was really replaced; a window without `from` keeps its link
            // to the rolled set.
            rolledSet_ = nullptr;
        }
    }
    counts[kNoCount] = 0;
    SetCounts(counts);
}

// Checks neither the position nor the id, so callers must pass a cell inside the window. The old
// symbol is counted off before it is overwritten.
void SlotMachine::PlaceSymbol(int reel, int row, SymbolId id) {
    rolledSet_ = nullptr;
    CountSymbol(cells_(reel, row), -1);
    cells_(reel, row) = id;
    CountSymbol(id, 1);
}

// The checked way to place a symbol: an unknown or unavailable code, or a cell outside the window,
// leaves everything as it was.
void SlotMachine::SetSymbol(int reel, int row, std::string_view code) {
    const SymbolId id = Intern(code);
    if (id == kNoSymbol || isAvailable_[id] == 0) return;
    if (reel < 0 || reel >= numberOfReels || row < 0 || row >= numberOfRows) return;
    PlaceSymbol(reel, row, id);
}

void SlotMachine::WipeBonusSymbols() {
    for (int reel = 0; reel < numberOfReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            const SymbolId id = cells_(reel, row);
            // Unlike the bonus roll's swap, this leaves base_.xp cells in place.
            if (id == base_.freespin || id == base_.minigame) {
                SetSymbol(reel, row, RandomLineSymbol());
            }
        }
    }
}

void SlotMachine::SetLoss() {
    WipeBonusSymbols();
    // The bag is filled once and shared by both reels, not refilled between them.
    scratchBag_.clear();
    scratchBag_.addIntRange(0, static_cast<std::int32_t>(lineSymbols.size()) - 1);
    for (int reel = 0; reel < std::min(2, numberOfReels); ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            const std::int32_t index = scratchBag_.roll();
            // A roll that is no valid index leaves the cell with the symbol it had.
            if (index < static_cast<std::int32_t>(lineSymbols.size())) {
                SetSymbol(reel, row, lineSymbols[static_cast<std::size_t>(index)]);
            }
        }
    }
}

void SlotMachine::SetMaxLineLength(int length) {
    // Reel `length` is rewritten: nothing to do when the window has no such reel.
    if (length < 1 || length >= numberOfReels || lineSymbols.empty()) return;
    scratchBag_.clear();
    scratchBag_.addIntRange(0, static_cast<std::int32_t>(lineSymbols.size()) - 1);
    // For length 4 this is reel index 3, whose symbols are looked at, while index 4 gets new ones.
    const int before = length - 1;
    for (int row = 0; row < numberOfRows; ++row) {
        const SymbolId id = cells_(before, row);
        const auto index = std::find(lineSymbolIds_.begin(), lineSymbolIds_.end(), id);
        if (index != lineSymbolIds_.end()) {
            // Line symbols already on the reel before are marked as used in the bag that later
            // fills the next reel.
            scratchBag_.use(static_cast<std::int32_t>(index - lineSymbolIds_.begin()));
        }
        // Wilds on the reel before are replaced too, from the same bag.
        if (IsWildId(id)) {
            SetSymbol(before, row, lineSymbols[static_cast<std::size_t>(scratchBag_.roll())]);
        }
    }
    for (int row = 0; row < numberOfRows; ++row) {
        SetSymbol(length, row, lineSymbols[static_cast<std::size_t>(scratchBag_.roll())]);
    }
}

void SlotMachine::AddLineWin(int length, int minSymbolIndex, int maxSymbolIndex, float wildRate) {
    if (lineSymbols.empty() || lineStrings.empty()) return;
    const auto last = static_cast<std::int32_t>(lineSymbols.size()) - 1;
    const std::int32_t symbolIndex =
        std::clamp(RandomSet::singleInRange(minSymbolIndex, maxSymbolIndex), 0, last);
    // At least one line is kept, so the range below never ends under 0, even for a line level of
    // 0.
    const std::int32_t lines = std::clamp(spinLineLevel, 1, numberOfLines());
    const std::int32_t line = RandomSet::singleInRange(0, lines - 1);
    const int reels = std::min(length, numberOfReels);
    for (int reel = 0; reel < reels; ++reel) {
        const int cell = line * numberOfReels + reel;
        const int row = lineRows_[static_cast<std::size_t>(cell)];
        // The last reel of the win always gets the symbol itself, and the short circuit means no
        // draw is made for it.
        const bool wild = reel != reels - 1 && wildRate > context().UnitValue();
        SetSymbol(
            reel, row,
            wild ? std::string(SYMBOL_WILD) : lineSymbols[static_cast<std::size_t>(symbolIndex)]);
    }
}

// count must be a reference to the member that PlaceSymbol updates for this id; a copy would never
// change and the loop would not end. A cell that already shows id leaves the count alone, so more
// placements than missing symbols may be needed.
void SlotMachine::FillRandomCellsUntil(SymbolId id, const std::int32_t& count, int target) {
    // A target beyond the window would never be reached.
    const int limit = std::min(target, numberOfReels * numberOfRows);
    while (count < limit) {
        const int reel = RandomSet::singleInRange(0, numberOfReels - 1);
        const int row = RandomSet::singleInRange(0, numberOfRows - 1);
        PlaceSymbol(reel, row, id);
    }
}

void SlotMachine::AddMinigameScatter() {
    if (!IsSymbolAvailable(SYMBOL_MINIGAME)) return;
    // A window that already shows enough is left untouched.
    FillRandomCellsUntil(base_.minigame, numMinigameSymbols, minigameSymbolsToTrigger);
}

void SlotMachine::AddFreespinScatter() {
    if (!IsSymbolAvailable(SYMBOL_FREESPIN) || spinType == SpinType::FREESPIN) return;
    FillRandomCellsUntil(base_.freespin, numFreespinSymbols, freespinSymbolsToTrigger);
}

void SlotMachine::ForceFreespinSymbolOnReels(std::initializer_list<int> reels, bool untilTrigger) {
    if (spinType == SpinType::FREESPIN || base_.freespin == kNoSymbol) return;
    // Only the listed reels count: a "bo" shown elsewhere may start nothing on machines that
    // count reels from the first.
    int reelsShowing = 0;
    for (const int reel : reels) {
        // With a trigger of 3, reels 0, 2 and 4 listed and reel 2 already showing the symbol, only
        // reels 0 and 4 get a new one. Any reel listed after those is left alone.
        if (untilTrigger && reelsShowing >= freespinSymbolsToTrigger) return;
        // A reel outside the window is skipped and does not count towards the trigger.
        if (reel < 0 || reel >= numberOfReels) continue;
        bool shown = false;
        for (int row = 0; row < numberOfRows; ++row)
            shown = shown || cells_(reel, row) == base_.freespin;
        if (!shown)
            PlaceSymbol(reel, RandomSet::singleInRange(0, numberOfRows - 1), base_.freespin);
        ++reelsShowing;
    }
}

void SlotMachine::AddScatter() {
    if (!IsSymbolAvailable(SYMBOL_SCATTER)) return;
    FillRandomCellsUntil(base_.scatter, numScatterSymbols, 3);
}

// Only ever adds wilds: a count at or below the present number changes nothing.
void SlotMachine::SetWildCount(int count) {
    if (!IsSymbolAvailable(SYMBOL_WILD)) return;
    FillRandomCellsUntil(base_.wild, numWildSymbols, count);
}

bool SlotMachine::AddGameFeatureSymbol(std::string_view code) {
    scratchBag_.clear();
    for (int reel = 0; reel < numberOfReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            // Winning cells are left out, so the new symbol cannot overwrite part of a win.
            if (slotWinningSymbols(reel, row) == 0) scratchBag_.add(reel * numberOfRows + row, 1);
        }
    }
    // Every cell is already winning, so there is no place left and the window stays as it is.
    if (scratchBag_.count() == 0) return false;
    const std::int32_t cell = scratchBag_.roll();
    // Splits the cell number again: with 3 rows, cell 7 is reel 2, row 1.
    const int reel = cell / numberOfRows;
    const int row = cell % numberOfRows;
    SetSymbol(reel, row, code);
    // Flagging the cell also keeps a further call on the same window from choosing it again.
    slotWinningSymbols(reel, row) = 1;
    scatterWinningSymbols(reel, row) = 1;
    return true;
}

}  // namespace zentorra
