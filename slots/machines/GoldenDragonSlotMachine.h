#pragma once
// The Golden Dragon machine: five reels of three rows on all 30 lines. A line pays the better of
// its unbroken wilds from reel 1 and its symbol run (a tie goes to the run). "bo" on three or
// more leading reels wins 8 free spins on the second reel set, where every symbol run with a
// wild is multiplied by a multiplier rolled for the spin, from richer tables as the series goes
// on. Two lions "07" or two crabs "08" on reels 1 and 5 pay a rolled multiple of the stake, in
// every kind of spin.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/RandomSet.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class GoldenDragonSlotMachine : public SlotMachine, public PrizeCellsMachine {
public:
    static constexpr std::int32_t kFreeSpins = 8;

    // One prize of a spin: what it paid and the rows of its cells on reels 1 and 5.
    struct FeaturePrize {
        Decimal credit;
        std::int32_t firstReelRow = 0;
        std::int32_t lastReelRow = 0;
    };

    std::string lionSymb = "07";
    std::string crabSymb = "08";
    RandomSet lionPrizeRoller;  // multiples of the stake
    RandomSet crabPrizeRoller;
    // The free spins' line multipliers by free-spin index 0, 1, 2, and 3 on.
    std::array<RandomSet, 4> freespinMultRollers;
    // Free spins played since the last trigger.
    std::int32_t currentFreespin = 0;

    std::int32_t freegameLineMult() const { return freegameLineMult_; }
    void setFreegameLineMult(std::int32_t mult) { freegameLineMult_ = mult; }
    // The rows of the prize cells last marked on reels 1 and 5: meaningful in a spin whose
    // minigameCreditValue is above 0 (when both prizes pay, the crab's).
    std::int32_t featurePrizeRowFirstReel() const override { return featurePrizeRowFirstReel_; }
    void setFeaturePrizeRowFirstReel(std::int32_t row) { featurePrizeRowFirstReel_ = row; }
    std::int32_t featurePrizeRowLastReel() const override { return featurePrizeRowLastReel_; }
    void setFeaturePrizeRowLastReel(std::int32_t row) { featurePrizeRowLastReel_ = row; }
    // The prizes the last tally paid, each with its own cells, so that a spin paying both
    // labels each pair of cells with its own prize; minigameCreditValue is their sum.
    const std::vector<FeaturePrize>& featurePrizes() const { return featurePrizes_; }

    void InitMachineData() override;
    void PrepMachine() override;
    void TallyLines() override;
    Decimal GetLineValue(const std::vector<std::int32_t>& line,
                         std::vector<std::int32_t>& winningSymbols) override;
    void TallyFreespinFeature() override;
    void TallyMinigameFeature() override;
    void SetNearHit() override;
    void ActuateResults() override;
    void AddMinigameScatter() override;
    void AddFreespinScatter() override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // The line rule in line bets over a line's rows; writes the winning rows into `winning`
    // (which holds -1 on every reel) and marks the cells.
    std::int32_t LinePay(const std::int32_t* rows, std::int32_t* winning);
    // Pays the prize of `symbol` when reels 1 and 5 show it twice or more; `id` caches its
    // interned id (the base interns the codes after InitMachineData).
    void PayPrize(const std::string& symbol, SymbolId& id, RandomSet& roller);

    std::int32_t freegameLineMult_ = 0;
    std::int32_t featurePrizeRowFirstReel_ = 0;
    std::int32_t featurePrizeRowLastReel_ = 0;
    std::vector<FeaturePrize> featurePrizes_;
    SymbolId lionId_ = kNoSymbol;
    SymbolId crabId_ = kNoSymbol;
};

}  // namespace zentorra
