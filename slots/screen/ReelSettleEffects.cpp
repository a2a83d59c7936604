/*
 * Launches the effects of one column at rest by scanning the machine's results for that column row
 * by row. Show is the entry: it runs the free-spin stars, the power-up sparks and the experience
 * boxes through the screen's hooks, then the wild reel of a streak through the reels manager. Each
 * hook is tested before it is called, so a screen may leave out those it doesn't need. The flight
 * counter is shared by the column's stars and spaces out their arrival.
 */
#include "slots/screen/ReelSettleEffects.h"

#include <fmt/format.h>

#include <string>

#include "slots/rules/ReelFeatureMachines.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/MachineScreenHooks.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {

void ReelSettleEffects::Show() {
    SlotMachine* machine = manager_.Machine();
    if (machine == nullptr) return;
    const MachineScreenHooks* screen = CurrentMachineScreenHooks();
    const int rows = machine->numberOfRows;
    if (screen != nullptr) {
        if (machine->numFreespinSymbols > 0) FreeSpinStars(*machine, *screen);
        const SlotsEngine* slots = SlotsEngine::Instance();
        if (slots != nullptr && slots->power_up_charge_hit && screen->flyPowerUpSparks) {
            for (int row = 0; row < rows; ++row) {
                if (machine->slotResults(reel_, row) == SlotMachine::SYMBOL_POWER) {
                    screen->flyPowerUpSparks(reel_, row);
                }
            }
        }
        if (screen->addWinBox) {
            for (int row = 0; row < rows; ++row) {
                if (machine->slotResults(reel_, row) == SlotMachine::SYMBOL_XP) {
                    screen->addWinBox(reel_, row, 0, true);
                }
            }
        }
    }
    // Stands outside the hook test, because the swaps go through the manager and need no screen.
    StreakWilds(*machine);
}

float ReelSettleEffects::NextStarTime(int row, bool byRow) {
    // Counted before use, so the first flight already carries one step. A first star on row 2 with
    // byRow set takes 2/3 + 0.5 + 0.15, about 1.32 seconds; without byRow it takes 0.65.
    ++flights_;
    return (byRow ? static_cast<float>(row) * kStarRowTime : 0.0F) + kStarTime +
           static_cast<float>(flights_) * kStarStep;
}

void ReelSettleEffects::FreeSpinStars(SlotMachine& machine, const MachineScreenHooks& screen) {
    const bool freeSpin = machine.spinType == SpinType::FREESPIN;
    for (int row = 0; row < machine.numberOfRows; ++row) {
        if (machine.slotResults(reel_, row) != SlotMachine::SYMBOL_FREESPIN) continue;
        if (machine.type == MachineType::FiveStar) {
            // A screen without the starBarFilled hook counts as not filled, so the star still
            // flies.
            const bool filled = screen.starBarFilled && screen.starBarFilled(reel_);
            if (!filled && screen.flyStar) {
                screen.flyStar(reel_, row, FlyingStarTarget::StarBar, "", NextStarTime(row, true));
            }
            // The swap doesn't depend on the star: the symbol turns wild even when the bar is full
            // or the screen has no flyStar.
            manager_.SwapSymbol(reel_, row, SlotMachine::SYMBOL_WILD, true);
        }
        if (!screen.flyStar) continue;
        if (machine.type == MachineType::Stacked && freeSpin && machine.freespinsGained > 0) {
            screen.flyStar(reel_, row, FlyingStarTarget::SpinsRemaining,
                           fmt::format("+{}", machine.freespinsGained), NextStarTime(row, true));
        }
        // Tested apart from the Stacked case above, so a Stacked machine that tumbles can launch
        // two stars from one cell in a free spin.
        if ((machine.type == MachineType::ReelsOne || manager_.isTumbler()) && freeSpin) {
            screen.flyStar(reel_, row, FlyingStarTarget::BonusStars, "", NextStarTime(row, false));
        }
    }
}

void ReelSettleEffects::StreakWilds(const SlotMachine& machine) {
    const auto* streak = dynamic_cast<const StreakWildReels*>(&machine);
    if (streak == nullptr) return;
    const int s = streak->winningStreak();
    // The streak picks one reel, counted from the right: on five reels a streak of 2 turns reel 3
    // wild, 3 turns reel 2, and 5 turns reel 0. A streak longer than the reel count gives a
    // negative index, which no reel matches.
    if (s < 2 || reel_ != machine.numberOfReels - s) return;
    for (int row = 0; row < machine.numberOfRows; ++row) {
        manager_.SwapSymbol(reel_, row, SlotMachine::SYMBOL_WILD, true);
    }
}

}  // namespace zentorra
