#pragma once
// The Fiery Sevens machine: three reels of three rows, one line through the middle row, only
// three of a kind pays, at a fixed price of 3 bets. A wild (on reel 3 only) boosts its line's
// key; "06" to "08" and "09" to "10" pay as mixed families.

#include "slots/machines/ThreeReelSlotMachine.h"

namespace zentorra {

class FierySevensSlotMachine : public ThreeReelSlotMachine {
public:
    Decimal betBaseMult() const override { return Decimal(3); }
    Decimal scatterPayoutMult() const override { return Decimal(1); }
    void InitMachineData() override;
    // The debug tools' forced mini-game: a wild in the middle of reel 3.
    void AddMinigameScatter() override { SetSymbol(2, 1, SYMBOL_WILD); }
    void AddFreespinScatter() override {}
};

}  // namespace zentorra
