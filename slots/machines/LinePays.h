#pragma once
// The last step of the machines' own line rules: a paying run's cells marked as winning, and the
// choice between a line's leading wilds and its symbol run.

#include <cstdint>

#include "slots/rules/SlotMachine.h"

namespace zentorra::LinePays {

// Marks the first `covered` cells of a line (its rows, one per reel) as winning and writes their
// rows into `winning`; returns `pay`, or 0 with nothing marked when the run pays nothing.
inline std::int32_t MarkRun(SlotMachine& machine, const std::int32_t* rows, std::int32_t* winning,
                            std::int32_t pay, int covered) {
    if (pay <= 0) return 0;
    for (int reel = 0; reel < covered; ++reel) {
        machine.slotWinningSymbols(reel, rows[reel]) = 1;
        winning[reel] = rows[reel];
    }
    return pay;
}

// The better of a line's leading wilds (wildPay over `wilds` reels) and its symbol run (runPay
// over `run` reels), marked; a tie goes to the run.
inline std::int32_t BetterOfWildsAndRun(SlotMachine& machine, const std::int32_t* rows,
                                        std::int32_t* winning, std::int32_t wildPay, int wilds,
                                        std::int32_t runPay, int run) {
    const bool wildsWin = wildPay > runPay;
    return MarkRun(machine, rows, winning, wildsWin ? wildPay : runPay, wildsWin ? wilds : run);
}

}  // namespace zentorra::LinePays
