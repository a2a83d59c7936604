#pragma once
// The rules of a win's presentation on the reels: which win sound set plays, the coin stacks'
// amount and the win messages. Each takes the price of the spin that won (its own bet, not the
// bet selected since), and a price of 0 never divides.

#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace zentorra::WinPresentation {

using engine::Decimal;

// "bigWinSound" for a big win; else "midWinSound" from twice the price, "smallWinSound" from
// the price, "tinyWinSound" below it.
std::string WinSoundSet(const Decimal& payout, const Decimal& price, bool bigWin);

// payout x min(max(payout / price / 6, 0.25), 1); the whole payout when the price is 0.
Decimal CoinStackAmount(const Decimal& payout, const Decimal& price);

// The count of winning lines when more than one ("<n> <lines word>"), then the multiplier's
// sum in colour tags when the multiplier is above 1 and the payout above 0.
std::vector<std::string> WinMessages(int winningLines, const Decimal& multiplier,
                                     const Decimal& payout, const std::string& linesWord);

}  // namespace zentorra::WinPresentation
