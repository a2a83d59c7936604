#pragma once
// The Knight machine: five reels of three rows on 25 lines, "bo" on reels 1 to 3 only. Three
// "bo" start three free spins on the second reel set and settle, with the trigger, a prize paid
// at once, the colosseum multiplier of every "10" line in those free spins, and the roller of
// the wild patterns (reels 2 to 4 turned wild) that each free spin draws.

#include <array>
#include <cstdint>
#include <string>

#include "engine/random/RandomSet.h"
#include "slots/machines/FreeSpinSetSlotMachine.h"
#include "slots/rules/FreeSpinMachineValues.h"

namespace zentorra {

class KnightSlotMachine : public FreeSpinSetSlotMachine, public PrizePickMachine {
public:
    static constexpr std::size_t kPatterns = 8;

    KnightSlotMachine() { plainLineRule = true; }

    RandomSet freegamePrizeMultRoller;
    RandomSet colosseumMultRoller;
    RandomSet wildStrip1Roller;
    RandomSet wildStrip2Roller;
    // [pattern][reel]: the reels the pattern turns wild.
    std::array<std::array<bool, 5>, kPatterns> wildStripTable{};
    std::int32_t wildStrip1RollerWeight = 96;
    // The pattern roller of the current free game. It starts as wildStrip1Roller, so a free spin
    // before any trigger (a stored token resuming) draws a pattern like any other.
    RandomSet* currentWildStripRoller = &wildStrip1Roller;
    std::int32_t currentWildStrip = 0;
    std::string colosseumSymbol = "10";
    Decimal freegamePrize;
    std::array<Decimal, 4> freegameOtherPrizes{};
    std::int32_t colosseumMult = 1;
    std::array<std::int32_t, 4> colosseumOtherMults{};

    // What the pick screen reveals: the prize and the colosseum multiplier.
    Decimal pickPrize() const override { return freegamePrize; }
    std::span<const Decimal> pickOtherPrizes() const override { return freegameOtherPrizes; }
    std::int32_t pickMultiplier() const override { return colosseumMult; }
    std::span<const std::int32_t> pickOtherMultipliers() const override {
        return colosseumOtherMults;
    }

    void InitMachineData() override;
    void SetSlotResults() override;
    // The base line rule, then each paying "10" line of a free spin times colosseumMult.
    void TallyLines() override;
    void TallyFreespinFeature() override;
    void SetNearHit() override;
    void ActuateResults() override;
    void AddFreespinScatter() override { ForceFreespinSymbolOnReels({0, 1, 2}); }
    void AddMinigameScatter() override {}

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // The symbol a paying line's run paid for: its first cell that is not a wild.
    std::string_view PaidSymbol(std::size_t line) const;
};

}  // namespace zentorra
