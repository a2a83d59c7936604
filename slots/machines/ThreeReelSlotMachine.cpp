/*
 * Lays three-reel rules over the base spin: a counter kept outside the machine in SlotsRNGGod
 * forces a hit for low-level players, while bonus spins and big wins are settled against fixed
 * thresholds.
 */
#include "slots/machines/ThreeReelSlotMachine.h"

#include "slots/rules/SlotsRNGGod.h"

namespace zentorra {

void ThreeReelSlotMachine::AnalyzeRNGControl() {
    SlotMachine::AnalyzeRNGControl();
    if (context().PlayerLevel() > kHelpedLevel) return;
    std::int32_t& counter = SlotsRNGGod::fierySevensFTUX();
    ++counter;
    // A fresh threshold every spin: the guarantee falls 3 to 6 counted spins after the last.
    const std::int32_t threshold = rand().next(3, 7);
    if (counter >= threshold) {
        // From -8 the counter reaches 3 after 11 more counted spins and 6 after 14, so if nothing
        // else moves it the next guarantee falls within that span.
        counter = kCounterAfterHit;
        control |= SpinControl::GUARANTEE_HIT;
    }
}

void ThreeReelSlotMachine::SetBonusSpinResults() {
    RollBonusWindow();
    if (context().BonusSpinWinnings() > context().BonusSpinMaxWinnings()) {
        SetLoss();
        return;
    }
    if (context().UnitValue() > 0.5f) {
        SetLoss();
        AddLineWin(3, 0, static_cast<int>(lineSymbols.size()) - 1, 0);
    }
}

void ThreeReelSlotMachine::SetBigWin() {
    const bool kind = spinType == SpinType::NORMAL || spinType == SpinType::RESPIN;
    bigWin = kind && !finalCreditPayout.IsZero() &&
             finalCreditPayout >= Decimal(kBigWinPrices) * spinBetLevel * betBaseMult();
}

}  // namespace zentorra
