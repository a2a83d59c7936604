#pragma once
// The Werewolf machine: five reels of three rows on the first 25 lines, no free spins. Three or
// more "bo" (on reels 3, 4 and 5) lock the player's bet: the streak is warming. The next trigger
// starts the hot streak, a chain of free respins on the second reel set in which runs of one and
// two line symbols pay 1 and 2 line bets; the trigger after that ends it and frees the bet. The
// warming state is the engine's bet lock; the streak's running win is totalFreespinPayout.

#include <cstdint>
#include <vector>

#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class WerewolfSlotMachine : public SlotMachine, public HotStreakMachine {
public:
    WerewolfSlotMachine() { plainLineRule = true; }

    bool hotStreak() const override { return hotStreak_; }
    void setHotStreak(bool on) { hotStreak_ = on; }

    void InitMachineData() override;
    void PrepMachine() override;
    void TallyLines() override;
    Decimal GetLineValue(const std::vector<std::int32_t>& line,
                         std::vector<std::int32_t>& winningSymbols) override;
    void TallyFreespinFeature() override;
    void SetNearHit() override;
    void ActuateResults() override;
    void SetFinalPayout() override;
    void AddMinigameScatter() override {}
    void AddFreespinScatter() override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // The streak's line rule in line bets over a line's rows: the table's pay, and n line bets
    // for a run of n = 1 or 2 line symbols. Writes the winning rows into `winning` (which holds
    // -1 on every reel) and marks the cells.
    std::int32_t StreakLinePay(const std::int32_t* rows, std::int32_t* winning);

    bool hotStreak_ = false;
};

}  // namespace zentorra
