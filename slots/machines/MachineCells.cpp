/*
 * Counts, marks and writes symbols in a machine's window, working through the machine passed in
 * and keeping no state between calls. The near hit and the forced placement both build on the
 * per-reel count.
 */
#include "slots/machines/MachineCells.h"

#include "engine/random/RandomSet.h"

namespace zentorra::MachineCells {

int CountOnReel(const SlotMachine& machine, int reel, std::string_view code) {
    int shown = 0;
    for (int row = 0; row < machine.numberOfRows; ++row)
        shown += machine.slotResults(reel, row) == code;
    return shown;
}

bool ReelShows(const SlotMachine& machine, int reel, std::string_view code) {
    return CountOnReel(machine, reel, code) > 0;
}

void MarkWinning(SlotMachine& machine, std::string_view code) {
    for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        for (int row = 0; row < machine.numberOfRows; ++row) {
            if (machine.slotResults(reel, row) != code) continue;
            machine.slotWinningSymbols(reel, row) = 1;
            machine.scatterWinningSymbols(reel, row) = 1;
        }
    }
}

void NearHitOnFirstReels(SlotMachine& machine, int reels) {
    // One past the last reel index stands for no near hit.
    machine.nearHitAfterReel = machine.numberOfReels;
    int count = 0;
    for (int reel = 0; reel < reels && reel < machine.numberOfReels; ++reel) {
        count += CountOnReel(machine, reel, SlotMachine::SYMBOL_FREESPIN);
        // The count must land exactly on one short. With a trigger of 3, going from 1 to 3 on one
        // reel gives no near hit.
        if (count > 0 && count == machine.freespinSymbolsToTrigger - 1) {
            machine.nearHitAfterReel = reel;
            return;
        }
    }
}

void PlaceOnReels(SlotMachine& machine, std::string_view code, const std::int32_t& count,
                  std::int32_t target, std::initializer_list<int> reels) {
    for (const int reel : reels) {
        if (target >= 0 && count >= target) return;
        // Reels outside the grid or already showing the code are skipped, so a forced reel gains
        // at most one.
        if (reel < 0 || reel >= machine.numberOfReels || ReelShows(machine, reel, code)) continue;
        machine.SetSymbol(reel, RandomSet::singleInRange(0, machine.numberOfRows - 1), code);
    }
}

}  // namespace zentorra::MachineCells
