#pragma once
// The Tessel1 machine: five reels of three rows, thirty paylines, a spin price of 50 bets
// whatever the lines, ten free spins for three free-spin symbols, played on reel set 3.

#include "slots/engine/SlotMachine.h"

namespace zentorra {

class Tessel1SlotMachine : public SlotMachine {
public:
    Tessel1SlotMachine() { plainLineRule = true; }

    Decimal betBaseMult() const override { return Decimal(50); }
    Decimal scatterPayoutMult() const override { return Decimal(1); }
    void InitMachineData() override;
    void PrepMachine() override;
    void SetNearHit() override;
    void AddMinigameScatter() override {}
    void AddFreespinScatter() override;

protected:
    // The reel set of free spins.
    static constexpr std::int32_t kFreeSpinReelSet = 3;
};

}  // namespace zentorra
