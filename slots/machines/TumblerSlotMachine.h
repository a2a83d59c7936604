#pragma once
// The tumbling machine: five reels of three rows on 20 lines. A paid spin or a respin that wins
// on a line or on scatters is followed by a tumble: its winning symbols burst, the symbols above
// fall into the gaps, new ones fall in from the strip above each reel's stop, and the new grid
// is tallied and paid again as a free RESPIN, without a draw. Only the grid that ends the chain
// (it wins nothing) looks for free spins ("bo" on reels 1 to 3) and the mini-game ("mg").
//
// Free spins do not tumble. The "bo" they show are collected: the multiplier of the following
// free spins rises to 2 at 3 collected and to 3 at 8, and the marks 3, 8 and 13 each add two
// free spins.
//
// The reels view shows a tumble from two grids: the cells that burst at the start of a respin
// and how many rows the symbol now in each cell fell.

#include <cstdint>

#include "slots/rules/ReelFeatureMachines.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class TumblerSlotMachine : public SlotMachine, public TumblingReels {
public:
    static constexpr std::int32_t kReels = 5;
    static constexpr std::int32_t kRows = 3;
    static constexpr std::int32_t kFreeSpins = 10;
    static constexpr std::int32_t kMostScatters = 5;
    static constexpr std::int32_t kMostCollected = 13;
    // A chain of tumbles ends after this many: that respin is taken as a grid that wins nothing,
    // so a run of lucky refills can never hold the machine.
    static constexpr std::int32_t kMostTumbles = 50;

    TumblerSlotMachine() { plainLineRule = true; }

    // "bo" collected in the current free-spin run, 0 to 13.
    std::int32_t accumulatedFreespinSymbols = 0;

    const Grid<std::int32_t>& symbolDropAmount() const override { return symbolDropAmount_; }
    void setSymbolDropAmount(const Grid<std::int32_t>& drops) { symbolDropAmount_ = drops; }
    const FlagGrid& burstingSymbols() const override { return burstingSymbols_; }
    void setBurstingSymbols(const FlagGrid& bursting) { burstingSymbols_ = bursting; }
    // The spin being tallied won and is followed by a tumble.
    bool willTumble() const { return willTumble_; }
    // The respins of the chain in play (0 on a spin that is not a respin).
    std::int32_t tumbles() const { return tumbles_; }

    // The count crosses the mark with this spin: old < targ <= old + inc.
    static bool reachThreshold(int old, int inc, int targ) {
        return old < targ && old + inc >= targ;
    }

    void InitMachineData() override;
    void SetSlotResults() override;
    void TallyLines() override;
    void TallyScatter() override;
    void TallyFreespinFeature() override;
    void TallyMinigameFeature() override;
    void SetMultiplier() override;
    void SetNearHit() override { nearHitAfterReel = numberOfReels; }
    void ActuateResults() override;
    void AddFreespinScatter() override;
    void AddMinigameScatter() override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // Rebuilds the window from the last spin's winning marks: the tumble of a respin.
    void TumbleWindow();
    void TumbleReel(int reel);
    // The chain has run its course: the window pays nothing and does not tumble again.
    bool ChainCapped() const { return spinType == SpinType::RESPIN && tumbles_ >= kMostTumbles; }
    bool Tumbles() const { return spinType == SpinType::NORMAL || spinType == SpinType::RESPIN; }
    void ClearLineWins();

    Grid<std::int32_t> symbolDropAmount_;
    FlagGrid burstingSymbols_;
    bool willTumble_ = false;
    std::int32_t tumbles_ = 0;
};

}  // namespace zentorra
