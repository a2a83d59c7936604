#pragma once
// The Casino machine: five reels of three rows on the first 25 lines, with a winning streak. A
// spin whose last reel shows three wilds locks that reel and earns a free respin at its bet;
// each streak respin that wins on a line locks one more wild reel to the left and earns the
// next, up to four streak spins. In the free game the streak plays on free spins. A "bo" on
// reels 1 and 5 wins 8 free spins on the second reel set.

#include <cstdint>
#include <string>

#include "slots/rules/ReelFeatureMachines.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class CasinoSlotMachine : public SlotMachine, public StreakWildReels {
public:
    CasinoSlotMachine() { plainLineRule = true; }

    // 0 when no streak runs, else the step (1 to 4) the next streak spin plays: reels
    // numberOfReels - winningStreak on are wild.
    std::int32_t winningStreak() const override { return winningStreak_; }
    // The spin being played is a streak spin.
    bool secFeatureActive = false;

    void InitMachineData() override;
    void PrepMachine() override;
    void SetSlotResults() override;
    void TallyFreespinFeature() override;
    void SetNearHit() override;
    void ActuateResults() override;
    void LogSample() override;
    void AddMinigameScatter() override;
    void AddFreespinScatter() override;
    std::string SamplingReport() const override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // Locks reel `reel` and its cells.
    void LockReel(int reel, bool locked);
    bool LineWon() const;

    std::int32_t winningStreak_ = 0;
};

}  // namespace zentorra
