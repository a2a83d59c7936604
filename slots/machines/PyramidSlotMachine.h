#pragma once
// The Pyramid machine: five reels of three rows on the first 25 lines. Every paid spin draws one
// of three reel sets, every free spin one of two sets without wilds or "bo". When the three
// middle reels fill with "bo" the machine draws, at once, a prize (a multiple of the stake, paid
// with the triggering spin), a number of free spins and their win multiplier, and the values not
// won, which the pick screen shows under the chests the player did not pick.
//
// It keeps sampling counters of its own, one group per reel set, in place of the engine's.

#include <array>
#include <cstdint>
#include <string>

#include "engine/random/RandomSet.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class PyramidSlotMachine : public SlotMachine, public PrizePickMachine {
public:
    static constexpr std::int32_t kFirstFreeGameSet = 3;

    // The free game the last trigger drew, and the values it did not win (each roller's values
    // but the won one, once each, in the order drawn).
    Decimal freegamePrize;
    std::array<Decimal, 5> freegameOtherPrizes{};
    std::int32_t freegameSpins = 0;
    std::array<std::int32_t, 3> freegameOtherSpins{};
    std::int32_t freegameMult = 1;
    std::array<std::int32_t, 3> freegameOtherMults{};

    RandomSet reelsetRoller;
    RandomSet freegameReelsetRoller;
    RandomSet freegamePrizeMultRoller;
    RandomSet freegameSpinsRoller;
    RandomSet freegameMultRoller;

    // The sampling counters of one reel set's spins.
    struct SampleGroup {
        std::int64_t spins = 0;
        std::int64_t hits = 0;
        Decimal win;
        std::int64_t priTrigs = 0;  // main-game sets only
    };
    // By reel set: main game A, B, C (sets 0 to 2), free game D, E (sets 3, 4).
    std::array<SampleGroup, 5> sampleGroups{};
    // The free-game prizes won in the main game.
    Decimal sampleMG_BonusWin;

    // What the pick screen reveals.
    Decimal pickPrize() const override { return freegamePrize; }
    std::span<const Decimal> pickOtherPrizes() const override { return freegameOtherPrizes; }
    std::int32_t pickSpins() const override { return freegameSpins; }
    std::span<const std::int32_t> pickOtherSpins() const override { return freegameOtherSpins; }
    std::int32_t pickMultiplier() const override { return freegameMult; }
    std::span<const std::int32_t> pickOtherMultipliers() const override {
        return freegameOtherMults;
    }

    void InitMachineData() override;
    void PrepMachine() override;
    void TallyFreespinFeature() override;
    void SetMultiplier() override;
    void SetNearHit() override;
    void ActuateResults() override;
    void LogSample() override;
    void AddMinigameScatter() override {}
    void AddFreespinScatter() override;
    void ResetSampling() override;
    std::string SamplingReport() const override;
    void MergeSampling(const SlotMachine& part) override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;
};

}  // namespace zentorra
