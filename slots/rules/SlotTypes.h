#pragma once
// The small value types of the slot engine: machine kinds, spin kinds, outcome-control flags,
// spin tokens, and the per-cell grids of a machine's window.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace zentorra {

// The index of the machine-class table. The text form is part of stored keys and log texts.
enum class MachineType : std::int32_t {
    ReelsOne = 1,
    Stacked = 2,
    Tumble = 3,
    FierySevens = 4,
    FiveStar = 5,
    Knight = 6,
    Pyramid = 7,
    Starlume = 8,
    ZarovoduCity = 9,
    BirthdayParty = 10,
    Quorin = 11,
    Werewolf = 12,
    Casino = 13,
    Chicken = 14,
    FortunateWheel = 15,
    WaysOne = 16,
    MysteryStacks = 17,
    Tessel1 = 18,
    Tessel2 = 19,
    Tessel3 = 20,
    Tessel4 = 21,
    WealthGod = 22,
    GoldenDragon = 23,
};

// "ReelsOne", "Tessel1", ...; the number as text for a value outside the table.
std::string MachineTypeName(MachineType type);
std::optional<MachineType> ParseMachineType(std::string_view name);

enum class SpinType : std::int32_t {
    NONE = 0,
    NORMAL = 1,  // paid
    BONUS = 2,
    FREESPIN = 3,
    RESPIN = 4,
    TOURNAMENT = 5,
};

std::string_view SpinTypeName(SpinType type);

// Outcome-control flags of a spin, combined with "or".
namespace SpinControl {
inline constexpr std::int32_t NATURAL = 0;
inline constexpr std::int32_t DESIRE_FREESPIN = 1;
inline constexpr std::int32_t DESIRE_MINIGAME = 2;
inline constexpr std::int32_t DESIRE_HIT = 4;
inline constexpr std::int32_t DESIRE_NO_MINIGAME = 8;
inline constexpr std::int32_t DESIRE_NO_FREESPIN = 16;
inline constexpr std::int32_t DESIRE_MISS = 32;
inline constexpr std::int32_t FORCE_LOSS = 64;
inline constexpr std::int32_t GUARANTEE_HIT = 128;
}  // namespace SpinControl

// One spin paid for or won and not yet played.
struct Token {
    SpinType spinType = SpinType::NONE;
    engine::Decimal betLevel;  // per line
    std::int32_t lineLevel = 0;
};

// A value per window cell, indexed [reel, row]. The cells are stored in whole blocks of
// `Block` values (the padding after the last cell is never indexed).
template <class T, std::size_t Block = 1>
class Grid {
public:
    void Resize(int reels, int rows, T fill = T{}) {
        reels_ = reels;
        rows_ = rows;
        const std::size_t cells = static_cast<std::size_t>(reels) * static_cast<std::size_t>(rows);
        cells_.assign((cells + Block - 1) / Block * Block, fill);
    }
    void Fill(T value) { std::fill(cells_.begin(), cells_.end(), value); }
    T& operator()(int reel, int row) { return cells_[Index(reel, row)]; }
    const T& operator()(int reel, int row) const { return cells_[Index(reel, row)]; }
    T* data() { return cells_.data(); }
    const T* data() const { return cells_.data(); }
    int reels() const { return reels_; }
    int rows() const { return rows_; }
    // The values stored, padding included: whole blocks.
    std::size_t stored() const { return cells_.size(); }

private:
    std::size_t Index(int reel, int row) const {
        return static_cast<std::size_t>(reel) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }

    int reels_ = 0;
    int rows_ = 0;
    std::vector<T> cells_;
};

// The recent triggers of a feature, by the paid spin they came on: aging them all is one count,
// and the oldest, at the front, are the ones that expire.
class TriggerHistory {
public:
    // One more paid spin: every trigger is a spin older; those `limit` spins old or older are
    // forgotten.
    // Inline: most spins forget nothing, and only the oldest trigger need be looked at.
    void Advance(std::int64_t limit) {
        ++clock_;
        if (oldest_ < spins_.size() && clock_ - spins_[oldest_] >= limit) Forget(limit);
    }
    // A trigger on the current spin (age 0).
    void Record() { spins_.push_back(clock_); }
    bool Empty() const { return oldest_ == spins_.size(); }
    // The ages of the triggers kept, oldest first.
    std::vector<std::int64_t> Ages() const {
        std::vector<std::int64_t> ages;
        for (std::size_t i = oldest_; i < spins_.size(); ++i) ages.push_back(clock_ - spins_[i]);
        return ages;
    }

private:
    // Forgets the triggers `limit` spins old or older, the oldest of which is.
    void Forget(std::int64_t limit);
    // Forgotten triggers are dropped from the front once this many have gathered.
    static constexpr std::size_t kCompactAfter = 32;
    std::int64_t clock_ = 0;
    std::vector<std::int64_t> spins_;
    std::size_t oldest_ = 0;
};

// An amount added to a sum again and again (a spin's price), with its whole credits worked out
// once: a `CreditSum` counts those in 64 bits instead of adding decimals.
class CreditAmount {
public:
    CreditAmount() = default;
    explicit CreditAmount(const engine::Decimal& value);
    const engine::Decimal& Value() const { return value_; }

private:
    friend class CreditSum;
    engine::Decimal value_;
    engine::Decimal zero_;  // zero at the value's scale
    std::int64_t credits_ = 0;
    bool whole_ = false;
};

// A running sum of money. Whole amounts of one scale are counted as 64-bit credits, and the sum
// becomes a decimal only when read, with the value and the scale that adding every amount to a
// decimal would have given; other amounts are added as decimals.
class CreditSum {
public:
    CreditSum() = default;
    // Implicit, so a sum is set from a decimal as a decimal sum was.
    CreditSum(const engine::Decimal& value) : rest_(value) {}

    void Add(const CreditAmount& amount) {
        std::int64_t credits = 0;
        if (amount.whole_ && amount.zero_.Scale() == zero_.Scale() &&
            !__builtin_add_overflow(credits_, amount.credits_, &credits)) {
            credits_ = credits;
        } else {
            AddSlowly(amount);
        }
    }
    CreditSum& operator+=(const engine::Decimal& amount) {
        rest_ += amount;
        return *this;
    }
    CreditSum& operator+=(const CreditSum& other) { return *this += other.Value(); }
    engine::Decimal Value() const { return rest_ + (engine::Decimal(credits_) + zero_); }

private:
    void AddSlowly(const CreditAmount& amount);

    engine::Decimal rest_;
    engine::Decimal zero_;  // zero at the scale of the credits counted
    std::int64_t credits_ = 0;
};

// Winning marks worked out only when something reads them: a tally that defers its marks to a
// grid or a row list gives it a source, which the holder asks on its first access since. A
// simulation reads no marks, so it never has them written.
class DeferredMarks {
public:
    // Sets the flag of every winning cell in a grid of `rows` rows (a reel's rows together).
    virtual void MarkCells(std::uint8_t* flags, std::size_t rows) const = 0;
    // Writes the winning rows of the lines that won into their lists (which hold -1).
    virtual void WriteRows(std::vector<std::vector<std::int32_t>>& rows) const = 0;

protected:
    DeferredMarks() = default;
    DeferredMarks(const DeferredMarks&) = default;
    DeferredMarks& operator=(const DeferredMarks&) = default;
    ~DeferredMarks() = default;
};

// A flag per cell; bytes rather than std::vector<bool>, which packs bits and is slow to write.
// Most spins mark nothing, so the grid knows when no cell can have been written since it was
// cleared (any writable access counts as a write), and clearing it again then costs nothing.
// Marks deferred to it are set on its first access after (a copy has them set), and a fill
// drops them.
class FlagGrid {
public:
    FlagGrid() = default;
    FlagGrid(const FlagGrid& other) : flags_(other.SettledFlags()), clear_(other.clear_) {}
    FlagGrid& operator=(const FlagGrid& other) {
        if (this != &other) {
            flags_ = other.SettledFlags();
            clear_ = other.clear_;
            deferred_ = nullptr;
        }
        return *this;
    }
    ~FlagGrid() = default;

    void Resize(int reels, int rows, std::uint8_t fill = 0) {
        deferred_ = nullptr;
        flags_.Resize(reels, rows, fill);
        clear_ = fill == 0;
    }
    void Fill(std::uint8_t value) {
        deferred_ = nullptr;
        if (value == 0 && clear_) return;
        // In whole blocks of fixed size, as stores in place: a libc call to fill a window's few
        // cells costs more than the fill.
        const std::uint64_t word = std::uint64_t{0x0101010101010101} * value;
        const std::uint64_t block[2] = {word, word};
        static_assert(sizeof block == kBlock);
        std::uint8_t* flags = flags_.data();
        for (std::size_t at = 0; at < flags_.stored(); at += kBlock) {
            std::memcpy(flags + at, block, kBlock);
        }
        clear_ = value == 0;
    }
    std::uint8_t& operator()(int reel, int row) {
        Settle();
        clear_ = false;
        return flags_(reel, row);
    }
    const std::uint8_t& operator()(int reel, int row) const {
        Settle();
        return flags_(reel, row);
    }
    std::uint8_t* data() {
        Settle();
        clear_ = false;
        return flags_.data();
    }
    const std::uint8_t* data() const {
        Settle();
        return flags_.data();
    }
    int reels() const { return flags_.reels(); }
    int rows() const { return flags_.rows(); }

    // Adds the marks of `marks` on the next access; marks deferred before are set first.
    void Defer(const DeferredMarks& marks) {
        Settle();
        deferred_ = &marks;
    }
    bool Deferred() const { return deferred_ != nullptr; }
    // Sets the marks deferred to the grid now (before their source changes).
    void Settle() const {
        if (deferred_ == nullptr) return;
        const DeferredMarks* marks = deferred_;
        deferred_ = nullptr;
        clear_ = false;
        marks->MarkCells(flags_.data(), static_cast<std::size_t>(flags_.rows()));
    }

private:
    static constexpr std::size_t kBlock = 16;
    const Grid<std::uint8_t, kBlock>& SettledFlags() const {
        Settle();
        return flags_;
    }

    mutable Grid<std::uint8_t, kBlock> flags_;
    mutable bool clear_ = true;
    mutable const DeferredMarks* deferred_ = nullptr;
};

// The winning rows of each line, a list a line holding for each reel the row the line won on
// or -1. Rows deferred to it are written on its first access after.
class LineWinningRows {
public:
    using Rows = std::vector<std::int32_t>;

    LineWinningRows() = default;
    LineWinningRows(const LineWinningRows& other) : rows_(other.all()) {}
    LineWinningRows& operator=(const LineWinningRows& other) {
        if (this != &other) {
            rows_ = other.all();
            deferred_ = nullptr;
        }
        return *this;
    }
    ~LineWinningRows() = default;

    void assign(std::size_t lines, const Rows& rows) {
        deferred_ = nullptr;
        rows_.assign(lines, rows);
    }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    Rows& operator[](std::size_t line) {
        Settle();
        return rows_[line];
    }
    const Rows& operator[](std::size_t line) const {
        Settle();
        return rows_[line];
    }
    std::vector<Rows>::iterator begin() {
        Settle();
        return rows_.begin();
    }
    std::vector<Rows>::iterator end() { return rows_.end(); }
    std::vector<Rows>::const_iterator begin() const {
        Settle();
        return rows_.begin();
    }
    std::vector<Rows>::const_iterator end() const { return rows_.end(); }
    const std::vector<Rows>& all() const {
        Settle();
        return rows_;
    }
    operator const std::vector<Rows>&() const { return all(); }
    friend bool operator==(const LineWinningRows& a, const LineWinningRows& b) {
        return a.all() == b.all();
    }
    friend bool operator==(const LineWinningRows& a, const std::vector<Rows>& b) {
        return a.all() == b;
    }

    // Writes the rows of `marks` on the next access, instead of rows deferred before.
    void Defer(const DeferredMarks& marks) { deferred_ = &marks; }
    // Forgets rows deferred and not yet written: true when there were some (the lists then
    // still hold what they held before they were deferred).
    bool DropDeferred() {
        const bool dropped = deferred_ != nullptr;
        deferred_ = nullptr;
        return dropped;
    }

private:
    void Settle() const {
        if (deferred_ == nullptr) return;
        const DeferredMarks* marks = deferred_;
        deferred_ = nullptr;
        marks->WriteRows(rows_);
    }

    mutable std::vector<Rows> rows_;
    mutable const DeferredMarks* deferred_ = nullptr;
};

}  // namespace zentorra
