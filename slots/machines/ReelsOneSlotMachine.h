#pragma once
// The Reels One machine: five reels of three rows on 30 lines. Three or more "bo" on a paid spin
// pay and win 10 free spins. In free spins every "bo" is collected: at 3 collected the following
// free spins pay double and at 8 triple, and each of the marks 3, 8 and 13 adds 2 free spins; free
// spins never win 10 more. One "mg" on each of reels 2 to 4 starts the mini-game.

#include <cstdint>

#include "slots/rules/SlotMachine.h"

namespace zentorra {

class ReelsOneSlotMachine : public SlotMachine {
public:
    ReelsOneSlotMachine() { plainLineRule = true; }

    // The "bo" collected in the current free-spin run (0 to 13).
    std::int32_t accumulatedFreespinSymbols = 0;

    // The count `old` passes the mark `targ` when `inc` more are added.
    static bool reachThreshold(std::int32_t old, std::int32_t inc, std::int32_t targ) {
        return old < targ && old + inc >= targ;
    }

    void InitMachineData() override;
    void TallyFreespinFeature() override;
    void SetMultiplier() override;
    void SetNearHit() override;
    void ActuateResults() override;
    void AddMinigameScatter() override;
    void AddFreespinScatter() override { ForceFreespinSymbolOnReels({0, 1, 2, 3, 4}); }

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;
};

}  // namespace zentorra
