#pragma once
// What the reels view reads of the machines whose reels do more than spin and stop. The view
// names no machine, so it sees them through these interfaces: a machine that tumbles, a machine
// whose landing wilds expand over their reels, and a machine whose winning streak turns one more
// reel wild at each step.

#include <array>
#include <cstdint>

#include "slots/rules/SlotTypes.h"

namespace zentorra {

class TumblingReels {
public:
    virtual ~TumblingReels() = default;
    // On a respin: per cell, how many rows its symbol fell (0: it stayed); on any other spin
    // the number of rows in every cell, so that the whole grid falls in.
    virtual const Grid<std::int32_t>& symbolDropAmount() const = 0;
    // On a respin: the cells whose symbols won on the spin before and burst; else none.
    virtual const FlagGrid& burstingSymbols() const = 0;
};

class ExpandingWildReels {
public:
    static constexpr std::size_t kReels = 5;

    virtual ~ExpandingWildReels() = default;
    // Per reel: a wild landed on it this spin and expands over it.
    virtual const std::array<bool, kReels>& reelsExpandingAndLocking() const = 0;
    // Per reel: the row that wild landed on, where the flag is set.
    virtual const std::array<std::int32_t, kReels>& rowToExpandFrom() const = 0;
};

class StreakWildReels {
public:
    virtual ~StreakWildReels() = default;
    // 0 when no streak runs, else the streak's step s: reels numberOfReels - s on are wild.
    virtual std::int32_t winningStreak() const = 0;
};

}  // namespace zentorra
