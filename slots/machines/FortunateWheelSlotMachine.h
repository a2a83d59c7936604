#pragma once
// The Fortunate Wheel machine: three reels of three rows on five lines, whose stops are drawn by
// weight. An "mg" on reel 3 spins a wheel of 22 weighted prizes, paid with the spin's win.

#include <array>
#include <cstdint>

#include "engine/random/RandomSet.h"
#include "slots/machines/ThreeReelSlotMachine.h"

namespace zentorra {

class FortunateWheelSlotMachine : public ThreeReelSlotMachine {
public:
    static constexpr std::size_t kWheelSize = 22;

    // One roller per reel whose item j is stop j.
    std::array<RandomSet, 3> reelsWeights;
    // Item i is wheel index i.
    RandomSet wheelRoller;
    std::array<std::int32_t, kWheelSize> wheelValues{};
    // The spin shows "mg"; raised as the mini-game flag only at the payout, so the engine never
    // opens a mini-game scene for the wheel.
    bool wheelMinigameHit = false;

    void InitMachineData() override;
    void SetSlotResults() override;
    void TallyMinigameFeature() override;
    void SetFinalPayout() override;
    void AddMinigameScatter() override;

protected:
    void RollBonusWindow() override;

private:
    void DrawStops();
};

}  // namespace zentorra
