#pragma once
// The Chicken machine: five reels of three rows on 25 lines, "bo" on reels 1 to 3 only. A spin
// that is not a free spin and shows exactly two "bo", none on reel 3, wins a prize of 1 to 4
// times its total bet, revealed on the pick screen among the three prizes not won. Three "bo"
// start ten free spins on the second reel set, whose multiplier rises by one per spin up to 10.

#include <array>
#include <cstdint>

#include "engine/random/RandomSet.h"
#include "slots/machines/FreeSpinSetSlotMachine.h"
#include "slots/rules/FreeSpinMachineValues.h"

namespace zentorra {

class ChickenSlotMachine : public FreeSpinSetSlotMachine,
                           public PrizePickMachine,
                           public BonusPrizeMachine {
public:
    static constexpr std::int32_t kMostFreegameMult = 10;

    ChickenSlotMachine() { plainLineRule = true; }

    RandomSet bonusPrizeRoller;
    Decimal bonusPrize;
    std::array<Decimal, 3> bonusOtherPrizes{};
    // The multiplier of the next free spin. It starts at 1, so a free spin before any trigger
    // (a stored token resuming) pays as it shows rather than nothing.
    std::int32_t freegameMult = 1;

    // Whether the last spin won the bonus prize, which the pick screen then reveals.
    bool bonusPrizeTriggered() const override { return bonusPrizeTriggered_; }
    Decimal pickPrize() const override { return bonusPrize; }
    std::span<const Decimal> pickOtherPrizes() const override { return bonusOtherPrizes; }

    void InitMachineData() override;
    void TallyMinigameFeature() override;
    void SetMultiplier() override;
    void SetNearHit() override;
    void ActuateResults() override;
    void SetFinalPayout() override;
    void AddFreespinScatter() override;
    void AddMinigameScatter() override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    bool bonusPrizeTriggered_ = false;
};

}  // namespace zentorra
