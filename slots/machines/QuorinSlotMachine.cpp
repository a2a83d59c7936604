/*
 * Plays a hold-and-respin feature that starts when reel 0 fills with the feature symbol. The
 * countdown respinFeatureSpins links the methods: ActuateResults starts it and holds back the wins
 * of every feature spin but the last, SetSlotResults keeps the held cells through each roll, and
 * SetFinalPayout counts down and releases the holds at zero. The triggering spin is itself the
 * first of the kFeatureSpins spins.
 */
#include "slots/machines/QuorinSlotMachine.h"

#include <array>

#include "slots/machines/MachineSetup.h"
#include "slots/machines/Paylines.h"
#include "slots/machines/StairwayTables.h"

namespace zentorra {
namespace {

constexpr int kReels = 5, kRows = 4;

// A strip sits at set x 5 + reel, so reel 2 of the free-spin set is entry 7.
constexpr std::array<const char*, 10> kStrips = {
    // set 0: paid spins and respins
    "05 08 04 10 10 10 10 10 06 09 03 02 06 07 bo 06 04 08 06 05 bo 02 03 07 09 04 07 08 04 02 "
    "09 04 07 03",
    "06 07 05 10 10 10 10 03 08 02 09 bo 03 08 02 06 03 wi 07 03 04 08 07 bo 09 04 05 06 07 02 "
    "03 bo 04 07 05 04 08 02",
    "09 06 03 10 10 10 10 08 04 09 07 03 04 08 03 02 bo 05 09 02 bo 07 06 04 08 05 wi 02 07 03 "
    "04 07 06 05 04",
    "02 08 03 10 10 10 10 06 04 07 03 09 04 06 08 04 05 wi 09 05 02 07 04 wi 06 09 04 03 08 05",
    "09 06 03 10 10 10 10 05 08 wi 07 09 04 08 02 03 07 06 02 08 05 06 09 wi 05 07 04 03 06 02 "
    "08 05",
    // set 1: free spins
    "05 08 04 10 10 10 10 10 10 06 09 03 02 06 07 bo 06 04 08 03 05 bo 02 03 07 09 04 07 08 04 "
    "02",
    "06 07 05 10 10 10 10 03 08 02 09 03 08 02 06 03 wi wi wi wi 07 03 04 08 07 bo 09 04 05 06 "
    "07 02 03 07 04 05",
    "09 06 03 10 10 10 10 08 04 09 07 03 04 08 03 02 bo 05 09 02 bo 07 06 04 08 05 wi wi wi wi "
    "02 07 03 04 07 06 05 04 07 02",
    "02 08 03 10 10 10 10 06 04 07 03 09 04 06 08 04 05 09 05 02 07 04 wi wi wi wi 06 09 04 03 "
    "08 05 07 06",
    "09 06 03 10 10 10 10 05 08 05 07 09 04 08 02 03 07 06 02 08 05 06 09 wi wi wi wi 07 04 03 "
    "06 02 08 05",
};

}  // namespace

void QuorinSlotMachine::InitMachineData() {
    SetUpMachine(*this, {
                            .type = MachineType::Quorin,
                            .reels = kReels,
                            .rows = kRows,
                            .hitrate = "0.4478",
                            .freespinSymbols = 3,
                            .freespinHitrate = "58.88",
                            .freespinRTP = "0.3417",
                            .lines = Paylines::FiveByFour(),
                            .strips = kStrips,
                        });
    payoutData = {
        {"02", {1, 5, 8, 30}},   {"03", {1, 5, 8, 30}},   {"04", {0, 5, 10, 50}},
        {"05", {0, 5, 10, 50}},  {"06", {0, 10, 15, 70}}, {"07", {0, 10, 15, 70}},
        {"08", {0, 15, 30, 80}}, {"09", {0, 15, 30, 80}}, {"10", {2, 20, 50, 100}},
        {"wi", {0, 0, 0, 0}},    {"bo", {0, 1, 1, 1}},
    };
    stairwayData = Stairway::TableB();
}

SlotMachine::SymbolId QuorinSlotMachine::FeatureId() {
    // Interned on first use and then kept. FirstReelFull and RenewHolds read the field directly,
    // so this must have run before them.
    if (featureId_ == kNoSymbol) featureId_ = Intern(respinFeatureSymbol);
    return featureId_;
}

void QuorinSlotMachine::SetSlotResults() {
    if (respinFeatureSpins <= 0) {
        SlotMachine::SetSlotResults();
        return;
    }
    // Every reel draws its stop; the held cells keep their symbols over it.
    std::array<SymbolId, kReels * kRows> kept{};
    // The window is copied before the base roll overwrites it. Reel 2, row 1 goes to index 2 x 4 +
    // 1 = 9.
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < kRows; ++row) kept[reel * kRows + row] = Cell(reel, row);
    }
    SlotMachine::SetSlotResults();
    const FlagGrid& held = symbolsLocked;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            if (held(reel, row) != 0) PlaceSymbol(reel, row, kept[reel * kRows + row]);
        }
    }
}

bool QuorinSlotMachine::FirstReelFull() const {
    for (int row = 0; row < numberOfRows; ++row) {
        // Only the feature symbol counts here; a wild on reel 0 does not help to fill it.
        if (Cell(0, row) != featureId_) return false;
    }
    return true;
}

void QuorinSlotMachine::RenewHolds() {
    const SymbolId wild = baseSymbols().wild;
    for (int reel = 0; reel < numberOfReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) {
            // The wins of this spin are held back, so its winning marks are removed too.
            slotWinningSymbols(reel, row) = 0;
            scatterWinningSymbols(reel, row) = 0;
            const SymbolId id = Cell(reel, row);
            // A held cell keeps its symbol through the next roll and qualifies again, so holds
            // only grow while the feature runs.
            symbolsLocked(reel, row) = id == featureId_ || id == wild ? 1 : 0;
        }
    }
}

void QuorinSlotMachine::ActuateResults() {
    FeatureId();
    // Only paid and free spins start the feature: on any other kind its countdown would run
    // over the player's next paid spin and drop that spin's line wins.
    const bool startsHere = spinType == SpinType::NORMAL || spinType == SpinType::FREESPIN;
    // Testing the countdown first keeps a full reel 0, which is locked during the feature, from
    // starting it again.
    if (respinFeatureSpins <= 0 && startsHere && FirstReelFull()) {
        reelsLocked[0] = 1;
        respinFeatureSpins = kFeatureSpins;
        if (spinType == SpinType::NORMAL) {
            // One spin fewer than the total, since the triggering spin uses up the first count.
            // Free spins get theirs one at a time in SetFinalPayout.
            InsertToken(SpinType::RESPIN, spinBetLevel, kFeatureSpins - 1);
        }
    }
    // True on every feature spin but the last. If kFeatureSpins were 3, the spins would see 3, 2
    // and 1, and only the one at 1 would keep its line wins and free-spin trigger.
    if (respinFeatureSpins > 1) {
        RenewHolds();
        for (Decimal& credit : lineCreditValues) credit = Decimal();
        freespinFeatureTriggered = false;
        freespinHitCreditValue = Decimal();
    }
    SlotMachine::ActuateResults();
}

void QuorinSlotMachine::SetFinalPayout() {
    SlotMachine::SetFinalPayout();
    if (respinFeatureSpins <= 0) return;
    // Counts down after ActuateResults has tested the value; doing it earlier would let a spin pay
    // too soon.
    --respinFeatureSpins;
    if (respinFeatureSpins == 0) {
        symbolsLocked.Fill(0);
        reelsLocked[0] = 0;
    } else if (spinType == SpinType::FREESPIN) {
        // Adds a free spin for the next feature spin, so the feature does not use up the ones
        // already won.
        InsertToken(SpinType::FREESPIN, spinBetLevel, 1);
    }
}

void QuorinSlotMachine::AddMinigameScatter() {
    // Leaves a running feature alone, as its window holds the kept symbols.
    if (respinFeatureSpins > 0) return;
    for (int row = 0; row < numberOfRows; ++row) SetSymbol(0, row, respinFeatureSymbol);
}

void QuorinSlotMachine::WriteFeatureState(FeatureStateWriter& state) const {
    state.Int("featureSpins", respinFeatureSpins);
    // The window is saved with the countdown because the next feature spin takes its held symbols
    // from it. ReadFeatureState reads the two in the same order.
    WriteWindow(state);
}

void QuorinSlotMachine::ReadFeatureState(FeatureStateReader& state) {
    respinFeatureSpins = state.Int("featureSpins", 0, kFeatureSpins);
    ReadWindow(state);
}

}  // namespace zentorra
