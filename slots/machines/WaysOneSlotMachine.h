#pragma once
// The Ways One machine: five reels of three rows paid by ways at a fixed price of 10 bets. A
// "bo" on reels 1, 3 and 5 wins 10, 15 or 20 free spins, played on the second reel set.

#include "slots/rules/SlotMachine.h"

namespace zentorra {

class WaysOneSlotMachine : public SlotMachine {
public:
    Decimal betBaseMult() const override { return Decimal(10); }
    Decimal scatterPayoutMult() const override { return Decimal(1); }
    void InitMachineData() override;
    void PrepMachine() override;
    void TallyFreespinFeature() override;
    void AddFreespinScatter() override { ForceFreespinSymbolOnReels({0, 2, 4}); }
};

}  // namespace zentorra
