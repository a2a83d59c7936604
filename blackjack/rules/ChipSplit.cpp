/*
 * Turns an amount into chips by scaling it down to a small number of units and taking the largest
 * denominations first; whatever the divisions by ten cut off is not shown.
 */
#include "blackjack/rules/ChipSplit.h"

#include <algorithm>

namespace zentorra::blackjack {

ChipSplit SplitChips(std::int64_t amount) {
    ChipSplit split;
    std::int64_t a = amount / 10;
    std::int64_t units = a;
    if (amount >= 1301) {
        // 20,000 starts as 2000, becomes 200 and then 20 units at offset 2: one chip of 20.
        for (;;) {
            // The cap keeps Colour in bounds: denomination index 3 plus offset 3 is 6, the last
            // entry of CHIP_COLORS.
            split.colourOffset = std::min(split.colourOffset + 1, 3);
            units = a / 10;
            if (a <= 1300) break;
            a = units;
        }
    }
    for (int d = static_cast<int>(CHIP_DENOMINATIONS.size()) - 1; d >= 0; --d) {
        const std::int32_t value = CHIP_DENOMINATIONS[static_cast<std::size_t>(d)];
        while (units >= value && split.count < ChipSplit::kMaxChips) {
            split.denominations[static_cast<std::size_t>(split.count++)] =
                static_cast<std::uint8_t>(d);
            units -= value;
        }
    }
    return split;
}

}  // namespace zentorra::blackjack
