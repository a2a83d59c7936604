#pragma once
// The Zarovodu machine: five reels of three rows on 25 lines with wild-boosted pays. A "bo" on
// each of reels 1, 3 and 5 starts ten free spins on the second reel set and draws a prize of 1,
// 2, 3 or 5 times the stake, paid with the trigger. Every "mg" landing in the free spins is
// counted, and the last free spin pays one stake per "mg" counted.

#include <array>
#include <cstdint>

#include "engine/random/RandomSet.h"
#include "slots/machines/FreeSpinSetSlotMachine.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/MachinePanelValues.h"

namespace zentorra {

class ZarovoduSlotMachine : public FreeSpinSetSlotMachine,
                            public FreeGameBonusMachine,
                            public PrizePickMachine {
public:
    ZarovoduSlotMachine() { plainLineRule = true; }

    RandomSet freegamePrizeMultRoller;
    // The "mg" landed in the free spins of the current free game.
    std::int32_t totalFreespinBonusSymbols = 0;
    // The bonus paid by the last free spin; 0 from the start of every spin until that payout.
    Decimal finalFreespinExtraBonus;
    Decimal freegamePrize;
    std::array<Decimal, 3> freegameOtherPrizes{};

    std::int32_t freeGameBonusSymbols() const override { return totalFreespinBonusSymbols; }
    Decimal freeGameExtraBonus() const override { return finalFreespinExtraBonus; }
    Decimal pickPrize() const override { return freegamePrize; }
    std::span<const Decimal> pickOtherPrizes() const override { return freegameOtherPrizes; }

    void InitMachineData() override;
    void PrepMachine() override;
    void TallyMinigameFeature() override;
    void SetNearHit() override;
    void ActuateResults() override;
    void SetFinalPayout() override;
    void AddFreespinScatter() override;
    // Forces a wild on reel 2, not a mini-game: the machine has none.
    void AddMinigameScatter() override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;
};

}  // namespace zentorra
