/*
 * Copies a machine's opening figures into its fields, turning the decimal texts into Decimal
 * values and the strip texts into lists of codes.
 */
#include "slots/machines/MachineSetup.h"

#include <utility>

namespace zentorra {

void SetUpMachine(SlotMachine& machine, MachineFigures figures) {
    using engine::Decimal;
    machine.type = figures.type;
    machine.numberOfReels = figures.reels;
    machine.numberOfRows = figures.rows;
    machine.waysPay = figures.ways;
    machine.hitrateAvg = Decimal::Parse(figures.hitrate).value();
    machine.freespinSymbolsToTrigger = figures.freespinSymbols;
    machine.freespinHitrate = Decimal::Parse(figures.freespinHitrate).value();
    machine.freespinRTP = Decimal::Parse(figures.freespinRTP).value();
    machine.minigameSymbolsToTrigger = figures.minigameSymbols;
    machine.minigameHitrate = Decimal::Parse(figures.minigameHitrate).value();
    machine.minigameRTP = Decimal::Parse(figures.minigameRTP).value();
    machine.lineStrings = std::move(figures.lines);
    for (const char* strip : figures.strips) {
        // Strips are appended in the order given, set after set, so a second call on the same
        // machine would add them again.
        machine.reelsData.push_back(SlotMachine::SplitCodes(strip));
    }
}

}  // namespace zentorra
