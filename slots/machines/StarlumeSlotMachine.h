#pragma once
// The expanding-wild machine: five reels of three rows on 25 lines, one set of strips for every
// spin. A wild that lands on an unlocked reel expands over the reel and locks it; on a paid spin
// or a respin it queues one RESPIN, in which the locked reels hold while the others spin again,
// so a chain goes on while each respin lands a new wild (at most three: only reels 2 to 4 carry
// one). A paid spin or respin that lands no wild wins ten free spins by chance, 142 in 10000;
// in free spins a landing wild locks its reel for the rest of the run, without respins.
//
// The reels view reads which reels expand this spin and the row each wild grows from.

#include <array>
#include <cstdint>

#include "slots/rules/ReelFeatureMachines.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {

class StarlumeSlotMachine : public SlotMachine, public ExpandingWildReels {
public:
    static constexpr std::size_t kReels = ExpandingWildReels::kReels;
    static constexpr std::int32_t kRows = 3;
    static constexpr std::int32_t kFreeSpins = 10;
    // The free-spin draw runs over 0 to kDraws - 1.
    static constexpr std::int32_t kDraws = 10000;

    StarlumeSlotMachine() { plainLineRule = true; }

    const std::array<bool, kReels>& reelsExpandingAndLocking() const override { return expanding_; }
    void setReelsExpandingAndLocking(const std::array<bool, kReels>& expanding) {
        expanding_ = expanding;
    }
    const std::array<std::int32_t, kReels>& rowToExpandFrom() const override {
        return rowToExpandFrom_;
    }
    void setRowToExpandFrom(const std::array<std::int32_t, kReels>& rows) {
        rowToExpandFrom_ = rows;
    }
    bool AnyReelExpanding() const;
    // Draws below this of 0 to kDraws - 1 win free spins: trunc(10000 / freespinHitrate).
    std::int32_t FreespinOdds() const;

    void InitMachineData() override;
    void SetSlotResults() override;
    void TallyFreespinFeature() override;
    void SetNearHit() override { nearHitAfterReel = numberOfReels; }
    void ActuateResults() override;
    void AddFreespinScatter() override {}
    void AddMinigameScatter() override;

private:
    void WriteFeatureState(FeatureStateWriter& state) const override;
    void ReadFeatureState(FeatureStateReader& state) override;

    // The five counts of the cells of the unlocked reels.
    void CountUnlockedCells();

    std::array<bool, kReels> expanding_{};
    std::array<std::int32_t, kReels> rowToExpandFrom_{};
};

}  // namespace zentorra
