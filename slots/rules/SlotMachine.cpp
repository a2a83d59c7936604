/*
 * Compiles a machine's strips, lines and pay table into flat arrays indexed by small symbol ids,
 * so that a spin can be evaluated without comparing strings. Initialize drives it: the derived
 * machine fills its tables, TableFault vets them, DeriveSymbols gives each code an id, and the
 * Build and Resolve steps derive pay rows, run transitions and bit masks of lines from those ids.
 * Each step reads arrays filled by earlier ones, so their order is fixed. After a change to
 * strips, lines or pays the derived arrays are stale until Initialize runs again.
 */
#include "slots/rules/SlotMachine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/random/SlotRandom.h"

namespace zentorra {
namespace {

// A code made of digits alone, such as "05", is a line symbol, while "wi" or "bo" is not. The
// empty code is excluded by hand, because all_of is true for an empty range.
bool ParsesAsWholeNumber(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Code returns a reference, so the answer for an unknown id has to be an object that outlives the
// call.
const std::string kEmpty;

}  // namespace

SubtractiveRandom& SlotMachine::rand() {
    return SlotRandom::Machine();
}

bool SlotMachine::Initialize() {
    if (context_ == nullptr) context_ = &DetachedSpinContext::Instance();
    InitMachineData();
    // Checked before anything is sized: the steps below index by the lines' rows and the strips'
    // stops without testing them again. A refused machine returns here with its derived arrays not
    // built.
    if (const std::string fault = TableFault(); !fault.empty()) {
        engine::log::Error(fmt::format("SlotMachine {}: {}; the machine is refused",
                                       MachineTypeName(type), fault));
        return false;
    }
    spinType = SpinType::NONE;
    lineLevelSelection = numberOfLines();

    stops.assign(static_cast<std::size_t>(numberOfReels), 0);
    reelsLocked.assign(static_cast<std::size_t>(numberOfReels), 0);
    symbolsLocked.Resize(numberOfReels, numberOfRows);
    slotWinningSymbols.Resize(numberOfReels, numberOfRows);
    scatterWinningSymbols.Resize(numberOfReels, numberOfRows);
    lineCreditValues.assign(lineStrings.size(), Decimal());
    // A row of -1 means that the line has no winning cell on that reel.
    lineWinningSymbols.assign(
        lineStrings.size(), std::vector<std::int32_t>(static_cast<std::size_t>(numberOfReels), -1));
    waysWinningSymbols.assign(static_cast<std::size_t>(numberOfRows), FlagGrid());
    for (FlagGrid& grid : waysWinningSymbols) grid.Resize(numberOfReels, numberOfRows);

    // ResolvePayKeys needs the ids from DeriveSymbols, BuildReachBits needs the pay rows and pays
    // from ResolvePayKeys, and BuildStopLines needs the masks and linesNeedReels_ from
    // BuildReachBits.
    DeriveSymbols();
    ResolvePayKeys();
    WorkOutPayCredits();
    BuildReachBits();
    BuildStopLines();
    // One and a half times the hit rate, cut to a whole number: 38.89 gives 58.335 and so 58. A
    // result that does not fit an int becomes 0.
    const auto historyLimit = [](const Decimal& hitrate) {
        return (hitrate * Decimal(3) / Decimal(2)).Truncate().ToInt32().value_or(0);
    };
    historyLimits_ = {historyLimit(freespinHitrate), historyLimit(minigameHitrate)};
    SetSlotResults();
    ResetSampling();
    return true;
}

// Returns the first fault found as text for the log, or an empty string when the tables hold
// together. The checks build on each other: the modulo below needs at least one reel, and the
// machine's own check at the end can rely on the general ones.
std::string SlotMachine::TableFault() const {
    if (numberOfReels < 1 || numberOfRows < 1) {
        return fmt::format("a window of {} reels and {} rows", numberOfReels, numberOfRows);
    }
    const auto reels = static_cast<std::size_t>(numberOfReels);
    // Strips are stored set after set, so ten strips on five reels are two sets, while eleven
    // would leave a set unfinished.
    if (reelsData.empty() || reelsData.size() % reels != 0) {
        return fmt::format("{} strips do not make whole sets of {} reels", reelsData.size(), reels);
    }
    for (std::size_t strip = 0; strip < reelsData.size(); ++strip) {
        if (reelsData[strip].empty()) return fmt::format("strip {} is empty", strip);
    }
    for (std::size_t line = 0; line < lineStrings.size(); ++line) {
        const auto& rows = lineStrings[line];
        const bool fits = rows.size() == reels &&
                          std::all_of(rows.begin(), rows.end(),
                                      [&](int row) { return row >= 0 && row < numberOfRows; });
        if (!fits) {
            return fmt::format("line {} does not cross one of the {} rows on each of the {} reels",
                               line, numberOfRows, reels);
        }
    }
    // A run of a line symbol or of wilds covers up to every reel.
    const auto needed = static_cast<std::size_t>(std::max(numberOfReels - payIndexBase + 1, 0));
    for (const auto& strip : reelsData) {
        for (const std::string& code : strip) {
            // Other symbols, such as "bo", may go without a pay row; line symbols and wilds may
            // not.
            if (!ParsesAsWholeNumber(code) && !IsWild(code)) continue;
            const auto row = payoutData.find(code);
            if (row == payoutData.end()) return fmt::format("\"{}\" has no pay row", code);
            // With five reels and a payIndexBase of 2 a row needs 5 - 2 + 1 = 4 pays, for runs of
            // 2, 3, 4 and 5.
            if (row->second.size() < needed) {
                return fmt::format(
                    "the pay row of \"{}\" holds {} pays, not the {} of runs up to {} reels", code,
                    row->second.size(), needed, reels);
            }
        }
    }
    return CheckOwnTables();
}

void SlotMachine::DeriveSymbols() {
    allSymbols.clear();
    lineSymbols.clear();
    for (const auto& strip : reelsData) {
        for (const std::string& code : strip) {
            // Each code is kept once, in the order of its first appearance on the strips.
            if (std::find(allSymbols.begin(), allSymbols.end(), code) != allSymbols.end()) continue;
            allSymbols.push_back(code);
            if (ParsesAsWholeNumber(code)) lineSymbols.push_back(code);
        }
    }
    // These count as available symbols even when no strip carries them.
    for (const char* code : {SYMBOL_POWER, SYMBOL_XP, SYMBOL_KEY, SYMBOL_VERDANE, SYMBOL_JACKPOT}) {
        allSymbols.emplace_back(code);
    }
    std::sort(lineSymbols.begin(), lineSymbols.end());
    // try_emplace leaves a family the machine has set itself and makes each other pay key a family
    // of its own.
    for (const auto& entry : payoutData) symbolFamilies.try_emplace(entry.first, entry.first);

    // Intern every code a cell, a key or a family can hold, after the empty one.
    codes_.clear();
    ids_.clear();
    InternNew("");
    for (const std::string& code : allSymbols) InternNew(code);
    for (const auto& entry : payoutData) InternNew(entry.first);
    for (const auto& entry : symbolFamilies) {
        InternNew(entry.first);
        InternNew(entry.second);
    }
    for (const char* code : {SYMBOL_WILD, SYMBOL_SCATTER, SYMBOL_FREESPIN, SYMBOL_MINIGAME}) {
        InternNew(code);
    }
    // The ids are final from here on: each array indexed by id gets this size, so a code interned
    // later would fall outside them.
    const std::size_t count = codes_.size();
    isLine_.assign(count, 0);
    isWild_.assign(count, 0);
    isAvailable_.assign(count, 0);
    family_.resize(count);
    for (std::size_t id = 0; id < count; ++id) {
        const std::string& code = codes_[id];
        isLine_[id] = IsLineSymbol(code) ? 1 : 0;
        isWild_[id] = IsWild(code) ? 1 : 0;
        isAvailable_[id] = IsSymbolAvailable(code) ? 1 : 0;
        // A code without an entry is its own family. The lookup of a family's id cannot miss,
        // because both sides of each entry were interned above.
        const auto family = symbolFamilies.find(code);
        family_[id] = family == symbolFamilies.end() ? static_cast<SymbolId>(id)
                                                     : ids_.find(family->second)->second;
    }
    base_.wild = Intern(SYMBOL_WILD);
    base_.scatter = Intern(SYMBOL_SCATTER);
    base_.freespin = Intern(SYMBOL_FREESPIN);
    base_.minigame = Intern(SYMBOL_MINIGAME);
    base_.xp = Intern(SYMBOL_XP);
    base_.power = Intern(SYMBOL_POWER);
    BuildRunSteps();
    // Assigns each symbol the byte in which BuildRollStrips counts it; symbols nobody counts share
    // the kNoCount byte. This must be filled before the strips are built.
    countSlot_.assign(count, kNoCount);
    countSlot_[base_.scatter] = kScatterSlot;
    countSlot_[base_.freespin] = kFreespinSlot;
    countSlot_[base_.minigame] = kMinigameSlot;
    countSlot_[base_.wild] = kWildSlot;
    countSlot_[base_.xp] = kRubySlot;

    strips_.clear();
    for (const auto& strip : reelsData) {
        std::vector<SymbolId>& ids = strips_.emplace_back();
        for (const std::string& code : strip) ids.push_back(Intern(code));
    }
    BuildRollStrips();
    // All lines in one flat array: the row of a line on a reel is at line * reels + reel.
    lineRows_.clear();
    for (const auto& line : lineStrings)
        lineRows_.insert(lineRows_.end(), line.begin(), line.end());
    BuildLinesThrough();
    paidLines_.clear();
    paidLines_.reserve(lineStrings.size());
    lineSymbolIds_.clear();
    for (const std::string& code : lineSymbols) lineSymbolIds_.push_back(Intern(code));
    cells_.Resize(numberOfReels, numberOfRows, kNoSymbol);
    // Tells whether kStoreRows cells can be written from the start of the last reel without
    // leaving the grid's storage. On five reels of three rows that reel starts at cell 4 * 3 = 12,
    // so 12 + kStoreRows cells must exist.
    lastReelStores_ =
        numberOfReels > 0 && cells_.stored() >= static_cast<std::size_t>(numberOfReels - 1) *
                                                        static_cast<std::size_t>(numberOfRows) +
                                                    kStoreRows;
}

void SlotMachine::BuildLinesThrough() {
    const auto reels = static_cast<std::size_t>(std::max(numberOfReels, 0));
    const auto rows = static_cast<std::size_t>(std::max(numberOfRows, 0));
    const std::size_t lines = lineStrings.size();
    lineWords_ = (lines + 63) / 64;
    linesThrough_.assign(reels * rows * lineWords_, 0);
    for (std::size_t line = 0; line < lines; ++line) {
        for (std::size_t reel = 0; reel < reels; ++reel) {
            const auto row = static_cast<std::size_t>(lineRows_[line * reels + reel]);
            linesThrough_[(reel * rows + row) * lineWords_ + line / 64] |= std::uint64_t{1}
                                                                           << (line % 64);
        }
    }
    candidateLines_.assign(lineWords_, 0);
}

// Gives each line symbol a bit for its class and finds the shortest run that pays. Together they
// let lines be ruled out by masks before they are walked.
void SlotMachine::BuildReachBits() {
    const std::size_t count = codes_.size();
    reachBits_.assign(count, 0);
    // Zero switches the shortcut off: BuildStopLines then covers no reel and lets each reel show
    // every class. The early returns below rely on this value.
    linesNeedReels_ = 0;
    // Classes: a line symbol and its family code are one class, joined transitively.
    std::vector<std::size_t> root(count);
    for (std::size_t id = 0; id < count; ++id) root[id] = id;
    // Union-find with path halving: each step points a node at its grandparent, which keeps later
    // searches short.
    const auto find = [&root](std::size_t id) {
        while (root[id] != id) id = root[id] = root[root[id]];
        return id;
    };
    for (std::size_t id = 0; id < count; ++id) {
        if (isLine_[id] != 0 && isWild_[id] == 0) root[find(id)] = find(family_[id]);
    }
    // Bits are numbered by class in order of first appearance and stored at the class root, so
    // that symbols of one family share a bit.
    std::vector<int> bitOf(count, -1);
    int classes = 0;
    for (std::size_t id = 0; id < count; ++id) {
        if (isLine_[id] == 0 || isWild_[id] != 0) continue;
        int& bit = bitOf[find(id)];
        if (bit < 0) bit = classes++;
        if (bit >= 63) return;  // one bit is left for the runs of wilds
        reachBits_[id] = std::uint64_t{1} << bit;
    }
    // Nine symbol classes make 10 with the runs of wilds, and the wild mask below becomes 1023.
    // That mask is shifted in two steps because with 64 classes a single shift by 64 would be
    // undefined; in two steps it gives 0, and minus 1 sets all bits.
    classCount_ = static_cast<std::size_t>(classes) + 1;
    // A wild carries every class, that of the runs of wilds alone included.
    const std::uint64_t every = (std::uint64_t{1} << (classCount_ - 1) << 1) - 1;
    for (std::size_t id = 0; id < count; ++id) {
        if (isWild_[id] != 0) reachBits_[id] = every;
    }
    // A run ends on a line symbol, its family code or the wild: each needs its key for the
    // walk to be skipped without losing the report of a missing one.
    const std::size_t perSymbol = static_cast<std::size_t>(numberOfReels) + 1;
    const auto keyless = [&](std::size_t id) { return payRowOf_[id * perSymbol] < 0; };
    for (std::size_t id = 0; id < count; ++id) {
        const bool ends = isWild_[id] != 0 || isLine_[id] != 0;
        if (ends && (keyless(id) || keyless(family_[id]))) return;
    }
    if (base_.wild != kNoSymbol && keyless(base_.wild)) return;
    int fewest = numberOfReels + 1;  // no line pays at all
    // Searches for the smallest count with a pay above zero. Rows like {0, 2, 10, 30} pay nothing
    // for 2 and something for 3, so the answer is 3. The bound shrinks with each find, so longer
    // runs are not looked at again.
    for (std::size_t row = 0; row < payRowOf_.size(); ++row) {
        for (int reels = 2; reels < fewest && static_cast<std::size_t>(reels) < payCounts_;
             ++reels) {
            if (pays_[row * payCounts_ + static_cast<std::size_t>(reels)] > 0) fewest = reels;
        }
    }
    linesNeedReels_ = fewest;
}

// For each stop of each strip, records which classes the window shows and, per class, which lines
// pass through a cell showing it. The work is done once here so that a roll needs just a lookup by
// stop.
void SlotMachine::BuildStopLines() {
    const auto reels = static_cast<std::size_t>(std::max(numberOfReels, 0));
    const auto rows = static_cast<std::size_t>(std::max(numberOfRows, 0));
    // The clamp turns numberOfReels + 1, the mark of a table that pays nothing, into all the
    // reels; 0 covers none.
    const auto covered = static_cast<std::size_t>(std::clamp(linesNeedReels_, 0, numberOfReels));
    for (std::size_t index = 0; index < rollStrips_.size(); ++index) {
        RollStrip& strip = rollStrips_[index];
        strip.classesShown.clear();
        strip.linesShowing.clear();
        // With five reels strip 7 belongs to reel 2, counted from 0, of the second set.
        const std::size_t reel = index % std::max<std::size_t>(reels, 1);
        const std::size_t stopCount = strip.counts.size();
        // A reel past those a paying line must cover shows every class: the roll gathers the
        // classes over all reels without a test per reel.
        if (reel >= covered) {
            strip.classesShown.assign(stopCount, ~std::uint64_t{0});
            continue;
        }
        strip.classesShown.assign(stopCount, 0);
        strip.linesShowing.assign(stopCount * classCount_ * lineWords_, 0);
        for (std::size_t stop = 0; stop < stopCount; ++stop) {
            for (std::size_t row = 0; row < rows; ++row) {
                // The index may run past the strip's end without wrapping, because BuildRollStrips
                // repeats the first symbols there.
                const std::uint64_t bits = reachBits_[strip.ids[stop + row]];
                strip.classesShown[stop] |= bits;
                for (std::size_t c = 0; c < classCount_; ++c) {
                    if ((bits >> c & 1) == 0) continue;
                    for (std::size_t word = 0; word < lineWords_; ++word) {
                        // Indexed by stop, then class, then word. OR is needed because a class can
                        // show on several rows, each with lines of its own.
                        strip.linesShowing[(stop * classCount_ + c) * lineWords_ + word] |=
                            linesThrough_[(reel * rows + row) * lineWords_ + word];
                    }
                }
            }
        }
    }
}

// Fills a table of what a run becomes when the next symbol joins it, with kRunEnds where it
// breaks. A run of "05" stays "05" on a wild, a run of wilds becomes "05" when "05" follows, and
// "05" followed by "06" ends unless they share a family. It reads base_.wild, so base_ has to be
// set first.
void SlotMachine::BuildRunSteps() {
    const std::size_t count = codes_.size();
    runSteps_.assign(count * count, kRunEnds);
    for (std::size_t running = 0; running < count; ++running) {
        for (std::size_t id = 0; id < count; ++id) {
            SymbolId& step = runSteps_[running * count + id];
            if (isWild_[id] != 0) {
                step = static_cast<SymbolId>(running);
            } else if (isLine_[id] == 0) {
                step = kRunEnds;
            } else if (id == running || running == base_.wild) {
                step = static_cast<SymbolId>(id);
            } else if (family_[id] == family_[running]) {
                // Two different members of a family go on as the family's own code, so the run is
                // then paid by that code's key.
                step = family_[id];
            }
        }
    }
}

void SlotMachine::BuildRollStrips() {
    const auto rows = static_cast<std::size_t>(std::max(numberOfRows, 0));
    const auto make = [this, rows](const std::vector<SymbolId>& strip) {
        RollStrip out;
        out.length = static_cast<std::int32_t>(strip.size());
        // This is 2^64 / length rounded up, a factor with which a remainder can be taken by
        // multiplying instead of dividing. For a strip of one symbol it wraps to 0.
        if (out.length > 0) out.lengthInverse = ~std::uint64_t{0} / strip.size() + 1;
        // An empty strip shows empty cells at its one stop.
        const std::vector<SymbolId> source =
            strip.empty() ? std::vector<SymbolId>{kNoSymbol} : strip;
        // Repeats the start of the strip after its end: n symbols become n + max(rows, kStoreRows)
        // - 1 ids, so that a window or a store of kStoreRows cells from the last stop reads on
        // without wrapping.
        for (std::size_t i = 0; i + 1 < source.size() + std::max(rows, kStoreRows); ++i) {
            out.ids.push_back(source[i % source.size()]);
        }
        for (std::size_t stop = 0; stop < source.size(); ++stop) {
            // One byte per counted symbol kind, each row adding 1 to the byte of its symbol. A
            // window with two "bo" holds 2 in the freespin byte, and one addition can sum the
            // counts of several reels as long as no byte overflows.
            std::uint64_t packed = 0;
            for (std::size_t row = 0; row < rows; ++row) {
                packed += std::uint64_t{1} << (8 * countSlot_[out.ids[stop + row]]);
            }
            out.counts.push_back(packed);
        }
        return out;
    };
    rollStrips_.clear();
    for (const std::vector<SymbolId>& strip : strips_) rollStrips_.push_back(make(strip));
    plainSets_.clear();
    // plainSets_ stays empty when the window is too large or the packed counts could overflow;
    // otherwise it holds one flag per set, 1 when none of its strips is empty.
    if (numberOfReels < 1 || numberOfReels > kPlainReels || rows > kStoreRows ||
        !PackedCountsFit()) {
        return;
    }
    const auto reels = static_cast<std::size_t>(numberOfReels);
    for (std::size_t first = 0; first + reels <= strips_.size(); first += reels) {
        const bool filled =
            std::all_of(strips_.begin() + static_cast<std::ptrdiff_t>(first),
                        strips_.begin() + static_cast<std::ptrdiff_t>(first + reels),
                        [](const std::vector<SymbolId>& strip) { return !strip.empty(); });
        plainSets_.push_back(filled ? 1 : 0);
    }
}

void SlotMachine::ResolvePayKeys() {
    const int perSymbol = numberOfReels + 1;
    // Points into payoutData, which must not change while this method runs.
    std::vector<const std::vector<std::int32_t>*> payRows;
    std::map<std::string, std::int32_t, std::less<>> rowOfKey;
    std::size_t longestRow = 0;
    for (const auto& [key, pays] : payoutData) {
        rowOfKey.emplace(key, static_cast<std::int32_t>(payRows.size()));
        payRows.push_back(&pays);
        longestRow = std::max(longestRow, pays.size());
    }
    // One entry per symbol and number of wilds from 0 to numberOfReels; -1 means that the pay
    // table has no row.
    payRowOf_.assign(codes_.size() * static_cast<std::size_t>(perSymbol), -1);
    for (std::size_t id = 0; id < codes_.size(); ++id) {
        std::string key = codes_[id];
        // The key grows by one wild suffix per turn: "02", "02wi", "02wiwi". If the table has no
        // "02wiwiwi", three wilds fall back to the plain row of "02".
        for (int wilds = 0; wilds < perSymbol; ++wilds) {
            const auto found = rowOfKey.find(key);
            std::int32_t& row = payRowOf_[id * static_cast<std::size_t>(perSymbol) +
                                          static_cast<std::size_t>(wilds)];
            // A key with wild suffixes pays in place of the plain symbol when the table has it.
            row = found != rowOfKey.end() ? found->second
                                          : (wilds == 0 ? -1 : payRowOf_[id * perSymbol]);
            key += SYMBOL_WILD;
        }
    }
    // Counts 0 .. longest row + 1, at least up to a whole window of scatters.
    payCounts_ = std::max(longestRow + 2,
                          static_cast<std::size_t>(std::max(numberOfReels * numberOfRows, 0)) + 1);
    pays_.assign(payRowOf_.size() * payCounts_, 0);
    for (std::size_t at = 0; at < payRowOf_.size(); ++at) {
        if (payRowOf_[at] < 0) continue;
        const std::vector<std::int32_t>& pays = *payRows[static_cast<std::size_t>(payRowOf_[at])];
        if (pays.empty()) continue;
        for (std::size_t count = 2; count < payCounts_; ++count) {
            // Count 2 reads the first pay, and counts beyond the row repeat its last: {0, 2, 10,
            // 30} gives 2 for a count of 3, and 30 for 5 and above. Counts 0 and 1 keep their 0.
            pays_[at * payCounts_ + count] = pays[std::min(count - 2, pays.size() - 1)];
        }
    }
    missingKeyLogged_.assign(codes_.size(), 0);
}

// Returns the existing id for a known code, so repeated codes do no harm. New ids are handed out
// in sequence, which keeps codes_ and ids_ in step.
SlotMachine::SymbolId SlotMachine::InternNew(const std::string& code) {
    const auto found = ids_.find(code);
    if (found != ids_.end()) return found->second;
    const auto id = static_cast<SymbolId>(codes_.size());
    codes_.push_back(code);
    ids_.emplace(code, id);
    return id;
}

// Looks up without adding: an unknown code gives kNoSymbol, and the arrays sized by id stay valid.
SlotMachine::SymbolId SlotMachine::Intern(std::string_view code) const {
    const auto found = ids_.find(code);
    return found == ids_.end() ? kNoSymbol : found->second;
}

const std::string& SlotMachine::Code(SymbolId id) const {
    return id < codes_.size() ? codes_[id] : kEmpty;
}

void SlotMachine::NoteMissingKey(SymbolId symbol) const {
    // Logs a missing key once per symbol, so that repeated spins do not flood the log;
    // ResolvePayKeys clears the marks.
    if (missingKeyLogged_[symbol] != 0) return;
    missingKeyLogged_[symbol] = 1;
    engine::log::Error("SlotMachine " + MachineTypeName(type) +
                       ": the pay table has no entry for \"" + Code(symbol) + "\"");
}

std::int32_t SlotMachine::GetTokenCount(SpinType kind) const {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < tokens_.Size(); ++i) {
        if (tokens_.At(i).spinType == kind) ++count;
    }
    return count;
}

void SlotMachine::SetLineLevel(std::int32_t lines) {
    if (context().BetSelectionLocked()) return;
    const std::int32_t modulus = numberOfLines() + 1;
    // Wraps the choice around in both directions and skips 0: with 25 lines the modulus is 26, so
    // 26 and 0 give 1, while -1 gives 25.
    lineLevelSelection = std::max(((lines % modulus) + modulus) % modulus, 1);
}

bool SlotMachine::IsLineSymbol(std::string_view code) const {
    return std::find(lineSymbols.begin(), lineSymbols.end(), code) != lineSymbols.end();
}

bool SlotMachine::IsWild(std::string_view code) const {
    return code == SYMBOL_WILD;
}

bool SlotMachine::IsSymbolAvailable(std::string_view code) const {
    return std::find(allSymbols.begin(), allSymbols.end(), code) != allSymbols.end();
}

SlotMachine::SymbolId SlotMachine::RandomLineSymbolId() {
    // Without this return the highest index would be -1.
    if (lineSymbolIds_.empty()) return kNoSymbol;
    const auto last = static_cast<std::int32_t>(lineSymbolIds_.size()) - 1;
    return lineSymbolIds_[static_cast<std::size_t>(RandomSet::singleInRange(0, last))];
}

std::string SlotMachine::RandomLineSymbol() {
    return Code(RandomLineSymbolId());
}

std::vector<std::string> SlotMachine::SplitCodes(std::string_view codes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < codes.size()) {
        // Capping the end at the size matters: npos + 1 would wrap to 0 and the loop would start
        // over for ever. Runs of blanks give no empty codes, as a part is added only when it has a
        // length.
        const std::size_t end = std::min(codes.find(' ', start), codes.size());
        if (end > start) out.emplace_back(codes.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string SlotMachine::GetSymbol(int reel, int row) const {
    if (reel < 0 || reel >= numberOfReels) return {};
    // Rows in the window come from the spin's results; rows above or below it are read from the
    // strip around the stop.
    if (row >= 0 && row < numberOfRows) return slotResults(reel, row);
    const std::vector<SymbolId>& strip = Strip(reel);
    if (strip.empty()) return {};
    const auto length = static_cast<std::int64_t>(strip.size());
    // The remainder is taken twice because % keeps the sign: at stop 0 of a 26-symbol strip row -1
    // gives -1, then 25, the last symbol.
    const std::int64_t position =
        ((stops[reel] + static_cast<std::int64_t>(row)) % length + length) % length;
    return Code(strip[static_cast<std::size_t>(position)]);
}

}  // namespace zentorra
