/*
 * Sets up a five-reel line machine from its own tables and gives its free spins a separate reel
 * set. InitMachineData gathers what is particular to this machine and hands it to InitTesselData,
 * which adds the shared figures and stores the whole. PrepMachine picks the reel set, so it has to
 * run before the stops of a spin are drawn. The near-hit and forced-scatter steps both rest on the
 * fact that only the three middle reels carry "bo".
 */
#include "slots/machines/Tessel1SlotMachine.h"

#include <array>

#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

// Four reel sets of five strips, stop 0 first. Set 0 plays every spin but free spins, set 3 the
// free spins; sets 1 and 2 are kept with the machine and never selected.
constexpr std::array<const char*, 20> kStrips = {
    // set 0, reel 0 (60 stops)
    "10 03 09 08 03 06 05 07 04 03 10 08 04 03 02 09 06 07 08 05 10 04 03 09 02 08 07 06 10 02 09 "
    "05 08 06 05 07 02 04 03 09 10 08 02 06 05 04 07 09 08 03 10 02 04 06 05 02 09 07 08 04",
    // set 0, reel 1 (60 stops)
    "06 08 05 09 07 02 03 04 wi 02 06 10 08 07 05 04 03 wi 09 06 05 02 bo 07 08 04 03 wi 06 05 02 "
    "10 09 07 bo 04 03 08 06 05 02 xp 04 07 03 wi 04 09 08 bo 06 05 03 10 02 07 04 03 02 bo",
    // set 0, reel 2 (60 stops)
    "02 bo 04 06 xp 07 05 03 02 wi 04 09 08 06 bo 05 03 07 10 04 02 03 bo 06 05 03 wi 04 08 07 03 "
    "02 09 06 05 02 xp 04 03 02 07 bo 05 08 06 04 03 02 10 wi 02 05 09 07 06 04 03 08 wi 05",
    // set 0, reel 3 (60 stops)
    "07 09 05 06 04 02 03 xp 10 07 08 bo 05 06 04 03 09 02 03 05 07 02 wi 08 10 06 02 04 03 05 02 "
    "09 bo 06 07 08 05 04 wi 03 10 02 bo 04 06 05 09 04 08 07 03 bo 02 05 06 10 04 03 08 bo",
    // set 0, reel 4 (55 stops)
    "03 wi 06 09 02 08 03 10 05 07 04 03 06 09 05 08 04 02 10 07 03 06 09 05 02 08 04 02 07 10 06 "
    "09 05 08 04 03 02 07 wi 06 10 05 09 03 04 08 07 02 06 09 10 08 05 04 07",
    // set 1, reel 0 (60 stops)
    "10 03 09 08 03 06 05 07 04 03 10 08 04 03 02 09 06 07 08 05 10 04 03 09 02 08 07 06 10 02 09 "
    "05 08 06 05 07 02 04 03 09 10 08 02 06 05 04 07 09 08 03 10 02 04 06 05 02 09 07 08 04",
    // set 1, reel 1 (60 stops)
    "06 08 05 09 07 02 03 04 wi 02 06 10 08 07 05 04 03 wi 09 06 05 02 bo 07 08 04 03 wi 06 05 02 "
    "10 09 07 bo 04 03 08 06 05 02 xp 04 07 03 wi 04 09 08 bo 06 05 03 10 02 07 04 03 02 bo",
    // set 1, reel 2 (60 stops)
    "02 bo 04 06 xp 07 05 03 02 wi 04 09 08 06 bo 05 03 07 10 04 02 03 bo 06 05 03 wi 04 08 07 03 "
    "02 09 06 05 02 xp 04 03 02 07 bo 05 08 06 04 03 02 10 wi 02 05 09 07 06 04 03 08 wi 05",
    // set 1, reel 3 (60 stops)
    "07 09 05 06 04 02 03 xp 10 07 08 bo 05 06 04 03 09 02 03 05 07 02 wi 08 10 06 02 04 03 05 02 "
    "09 bo 06 07 08 05 04 wi 03 10 02 bo 04 06 05 09 04 08 07 03 bo 02 05 06 wi 04 03 08 bo",
    // set 1, reel 4 (57 stops)
    "03 wi 06 09 02 08 03 10 05 07 04 03 06 09 05 08 04 02 10 07 03 06 09 02 08 05 10 04 wi 02 07 "
    "10 06 09 05 08 04 03 02 07 wi 06 10 05 09 03 04 08 07 02 06 09 10 08 05 04 07",
    // set 2, reel 0 (60 stops)
    "10 03 09 08 03 06 05 07 04 03 10 08 04 03 02 09 06 07 08 05 10 04 03 09 02 08 07 06 10 02 09 "
    "05 08 06 05 07 02 04 03 09 10 08 02 06 05 04 07 09 08 03 10 02 04 06 05 02 09 07 08 04",
    // set 2, reel 1 (60 stops)
    "06 08 05 09 07 02 03 04 wi 02 06 10 08 07 05 04 03 wi 09 06 05 02 bo 07 08 04 03 wi 06 05 02 "
    "10 09 07 bo 04 03 08 06 05 02 xp 04 07 03 wi 04 09 08 bo 06 05 03 10 02 07 04 03 02 bo",
    // set 2, reel 2 (60 stops)
    "02 bo 04 06 xp 07 05 03 02 wi 04 09 08 06 bo 05 03 07 10 04 02 03 bo 06 05 03 wi 04 08 07 03 "
    "02 09 06 05 02 xp 04 03 02 07 bo 05 08 06 04 03 02 10 wi 02 05 09 07 06 04 03 08 wi 05",
    // set 2, reel 3 (60 stops)
    "07 09 05 wi 04 02 03 xp 10 07 08 bo 05 06 04 03 09 02 03 05 07 02 wi 08 10 06 02 04 03 05 02 "
    "09 bo 06 07 08 05 04 wi 03 10 02 bo 04 06 05 09 04 08 07 03 bo 02 05 06 wi 04 03 08 bo",
    // set 2, reel 4 (58 stops)
    "03 wi 06 09 02 08 03 10 05 07 04 03 06 09 05 wi 08 04 02 10 07 03 06 09 02 08 05 10 04 wi 02 "
    "07 10 06 09 05 08 04 03 02 07 wi 06 10 05 09 03 04 08 07 02 06 09 10 08 05 04 07",
    // set 3, reel 0 (60 stops)
    "10 03 09 08 03 06 05 07 04 03 10 08 04 03 02 09 06 07 08 05 10 04 03 09 02 08 07 06 10 02 09 "
    "05 08 06 05 07 02 04 03 09 10 08 02 06 05 04 07 09 08 03 10 02 04 06 05 02 09 07 08 04",
    // set 3, reel 1 (60 stops)
    "06 08 05 09 bo 02 03 04 wi 02 06 10 08 07 05 10 03 wi 09 06 05 02 bo 07 08 04 03 wi 06 05 02 "
    "10 bo 09 07 04 wi 08 06 05 02 xp 04 07 03 wi 04 09 08 bo 06 05 03 10 wi 07 04 03 02 bo",
    // set 3, reel 2 (60 stops)
    "02 bo 04 06 xp 07 10 03 02 wi 04 09 08 bo 06 05 03 wi 07 10 04 bo 03 06 05 wi 03 04 08 bo 07 "
    "02 09 wi 06 05 02 xp 04 07 05 wi 08 06 04 03 bo 02 10 02 05 09 wi 07 06 04 03 08 wi 05",
    // set 3, reel 3 (60 stops)
    "07 09 05 06 wi 02 03 xp 10 07 08 bo 05 06 04 wi 09 02 03 05 07 02 wi 08 10 06 wi 04 03 09 wi "
    "02 06 07 bo 08 05 04 wi 03 10 02 bo 04 06 05 09 wi 04 08 07 bo 05 06 10 wi 04 03 08 bo",
    // set 3, reel 4 (60 stops)
    "03 wi 06 09 02 08 03 05 07 04 wi 03 06 05 09 04 02 10 07 03 06 05 wi 02 08 04 02 07 10 03 06 "
    "09 wi 05 08 04 03 07 02 04 06 wi 10 05 09 03 04 08 07 wi 02 06 09 10 02 08 05 wi 04 07",
};

}  // namespace

void Tessel1SlotMachine::InitMachineData() {
    // The 20 strips lie set after set with five reels each, so reel r of set s, both from 0, is
    // entry 5 * s + r; the free-spin set 3 begins at entry 15. A strip added or removed in the
    // middle would shift all that follow. The "bo" row pays nothing, so three "bo" are worth only
    // their free spins.
    InitTesselData({
        .type = MachineType::Tessel1,
        .rows = 3,
        .ways = false,
        .minigameSymbolsToTrigger = 3,
        .lines = Paylines::FiveByThree(30),
        .strips = kStrips,
        .pays =
            {
                {"02", {0, 10, 40, 200}},
                {"03", {0, 10, 40, 200}},
                {"04", {0, 20, 80, 400}},
                {"05", {0, 20, 80, 400}},
                {"06", {0, 30, 120, 600}},
                {"07", {0, 30, 120, 600}},
                {"08", {0, 50, 200, 1000}},
                {"09", {0, 60, 240, 1200}},
                {"10", {0, 75, 300, 1500}},
                {"wi", {0, 0, 0, 0}},
                {"bo", {0, 0, 0, 0}},
            },
    });
}

// Fills the machine from the caller's tables. The five reels, the three "bo" to trigger and the
// rates are fixed here, so a change to one of them reaches each machine that is set up through
// this method. The tables come by value, which lets their lines and pays be moved out without
// copying them again.
void Tessel1SlotMachine::InitTesselData(TesselTables tables) {
    SetUpMachine(*this, {
                            .type = tables.type,
                            .reels = 5,
                            .rows = tables.rows,
                            .ways = tables.ways,
                            .hitrate = "0.3754",
                            .freespinSymbols = 3,
                            .freespinHitrate = "90.43",
                            .freespinRTP = "0.1042",
                            .minigameSymbols = tables.minigameSymbolsToTrigger,
                            .lines = std::move(tables.lines),
                            .strips = tables.strips,
                        });
    // Only the lines were moved out above, so the pays are still whole here. Neither may be read
    // from the tables after its move.
    payoutData = std::move(tables.pays);
    stairwayData = Stairway::TableB();
}

void Tessel1SlotMachine::PrepMachine() {
    // The base step goes first so that the choice below has the last word; in the other order a
    // reel set picked by the base would replace the free-spin set.
    SlotMachine::PrepMachine();
    // Other spins keep the reel set they have after the base step.
    if (spinType == SpinType::FREESPIN) currentReelData = kFreeSpinReelSet;
}

// With five reels and three "bo" to trigger, the call passes 0, 3 and 2. Index 3 is the last reel
// with "bo" on its strips, so reel 5 can never complete a trigger, and 2 is one "bo" short of it.
void Tessel1SlotMachine::SetNearHit() {
    NearHitOnFreespinCount(0, numberOfReels - 2, freespinSymbolsToTrigger - 1);
}

// Raises the grid to a trigger by putting a "bo" on middle reels that show none. It works on a
// grid that is already drawn and counted, since it starts from numFreespinSymbols and reads the
// cells.
void Tessel1SlotMachine::AddFreespinScatter() {
    // Free spins stay as drawn, so forcing a trigger cannot lengthen a running series.
    if (spinType == SpinType::FREESPIN) return;
    const SymbolId freespin = baseSymbols().freespin;
    // Indexes 1 to 3 are reels 2 to 4, the only ones whose strips carry "bo". The count is tested
    // again before each reel, so a grid that already has three "bo" is left alone.
    for (int reel = 1; reel <= 3 && numFreespinSymbols < freespinSymbolsToTrigger; ++reel) {
        bool shows = false;
        // A reel that shows "bo" in some row is skipped and gets no second one. With a single "bo"
        // on reel 2, reels 3 and 4 get one each, which makes the three.
        for (int row = 0; row < numberOfRows; ++row) shows = shows || Cell(reel, row) == freespin;
        // Both ends of the range can be drawn, hence numberOfRows - 1: with three rows the result
        // is 0, 1 or 2. A row is drawn only for a reel that needs a "bo", so the number of random
        // draws depends on the grid.
        if (!shows) SetSymbol(reel, RandomSet::singleInRange(0, numberOfRows - 1), SYMBOL_FREESPIN);
    }
}

}  // namespace zentorra
