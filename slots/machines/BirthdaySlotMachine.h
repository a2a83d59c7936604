#pragma once
// The Birthday machine: five reels of three rows on 25 lines. "bo" on the first three reels or
// more, counted from reel 1, pays and starts free spins with one of three feature sets (10, 7 or
// 5 free spins with small, medium or large wild multipliers): drawn at random at the trigger,
// then chosen by the player on the choice panel before the spins are queued. A free spin that
// shows two wilds or more multiplies its whole win by a draw from the set's roller.

#include <array>
#include <cstdint>

#include "engine/random/RandomSet.h"
#include "slots/rules/MachinePanelValues.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class BirthdaySlotMachine : public SlotMachine, public FeatureSetChoiceMachine {
public:
    static constexpr std::int32_t kFeatureSets = 3;

    BirthdaySlotMachine() { plainLineRule = true; }

    std::array<RandomSet, kFeatureSets> wildMultipliers;
    std::array<std::int32_t, kFeatureSets> spinCounts = {10, 7, 5};
    std::int32_t selectedFeatureSet = 0;

    // The player's choice of feature set, clamped into 0..2.
    void SelectFeatureSet(std::int32_t num) override;
    // The reels from reel 1 on that each show a "bo", up to the first that shows none.
    std::int32_t LeadingFreespinReels() const;

    void InitMachineData() override;
    void TallyFreespinFeature() override;
    void SetMultiplier() override;
    void SetNearHit() override;
    // The free spins are queued only at the payout, once the player has chosen the set.
    void ActuateResults() override {}
    void SetFinalPayout() override;
    void AddFreespinScatter() override { ForceFreespinSymbolOnReels({0, 1, 2}); }
    void AddMinigameScatter() override {}

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // selectedFeatureSet as an index, whatever was written into it.
    std::size_t SetInForce() const;
};

}  // namespace zentorra
