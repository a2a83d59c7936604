#pragma once
// What the two three-reel machines of the lobby share: the early-level guaranteed hit on the
// counter SlotsRNGGod::fierySevensFTUX, their bonus-spin result with its three-long planted win,
// and the big win at 25 spin prices.

#include <cstdint>

#include "slots/rules/SlotMachine.h"

namespace zentorra {

class ThreeReelSlotMachine : public SlotMachine {
public:
    // Players of this level or below get the shared early-level help.
    static constexpr std::int32_t kHelpedLevel = 2;
    // The counter's value after a guaranteed hit.
    static constexpr std::int32_t kCounterAfterHit = -8;
    static constexpr std::int32_t kBigWinPrices = 25;

    void AnalyzeRNGControl() override;
    void SetBonusSpinResults() override;
    void SetBigWin() override;

protected:
    ThreeReelSlotMachine() { plainLineRule = true; }
};

}  // namespace zentorra
