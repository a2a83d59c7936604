#pragma once
// The permanent increases of the periodic bonus, taken at level-up: how many were taken and
// what they add to the bonus's base.

#include <cstdint>

namespace zentorra {

class ChooseBonusReward {
public:
    static constexpr const char* kIncreaseKey = "player_bonus_increase";

    // The stored count; a damaged or negative value reads as 0 (logged).
    static std::int32_t BonusIncreaseTimes();
    // 20 credits for each of the first 15 increases, 10 for each of the next 50, 5 after.
    static std::int32_t BonusIncreaseAmount();
    static std::int32_t IncreaseAmountFor(std::int32_t times);
    // What the next increase adds.
    static std::int32_t TheoreticalBonusIncrease();
};

}  // namespace zentorra
