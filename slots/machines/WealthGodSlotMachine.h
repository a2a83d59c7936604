#pragma once
// The Wealth God machine: five reels of three rows paid by ways at a fixed price of 30 bets.
// Three, four or five "bo" anywhere win 10, 15 or 25 free spins on the second reel set, whose
// wins are multiplied by 2 for the first five, 3 for the next five and so on, capped at the
// number of "bo" that started them.

#include <cstdint>

#include "slots/machines/FreeSpinSetSlotMachine.h"

namespace zentorra {

class WealthGodSlotMachine : public FreeSpinSetSlotMachine {
public:
    // The cap of the free-spin multiplier: the "bo" of the last trigger.
    std::int32_t freespinMaxMult = 3;
    // Free spins played since the last trigger.
    std::int32_t freespinNumber = 0;

    Decimal betBaseMult() const override { return Decimal(30); }
    Decimal scatterPayoutMult() const override { return Decimal(1); }
    void InitMachineData() override;
    void TallyFreespinFeature() override;
    void SetMultiplier() override;
    // The free spin's number moves on once its reels have stopped, so a tally run again (the
    // debug tools' forced features) reads the same multiplier.
    void ActuateResults() override;
    void AddFreespinScatter() override { ForceFreespinSymbolOnReels({0, 2, 4}); }

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;
};

}  // namespace zentorra
