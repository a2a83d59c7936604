#pragma once
// The Stacked machine: five reels of three rows on 30 lines, every strip with a stack of three
// wilds. Three or more "bo" anywhere pay and win five free spins for each "bo" beyond the first,
// in free spins too; one "mg" on each of reels 1, 3 and 5 starts the mini-game.

#include "slots/rules/SlotMachine.h"

namespace zentorra {

class StackedSlotMachine : public SlotMachine {
public:
    StackedSlotMachine() { plainLineRule = true; }

    void InitMachineData() override;
    void TallyFreespinFeature() override;
    void AddMinigameScatter() override;
    void AddFreespinScatter() override { ForceFreespinSymbolOnReels({0, 1, 2, 3, 4}); }
};

}  // namespace zentorra
