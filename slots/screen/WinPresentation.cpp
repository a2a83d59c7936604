/*
 * Works out a win's sound, coin amount and texts as pure functions of the values passed in, with
 * no shared state and no required order of calls.
 */
#include "slots/screen/WinPresentation.h"

#include <algorithm>

namespace zentorra::WinPresentation {

std::string WinSoundSet(const Decimal& payout, const Decimal& price, bool bigWin) {
    if (bigWin) return "bigWinSound";
    // At a price of 10, a payout of 20 gives the middle set, 10 the small one and 9 the tiny one.
    // The higher limit must be tested first, since it also meets the lower one.
    if (payout >= price * Decimal(2)) return "midWinSound";
    if (payout >= price) return "smallWinSound";
    return "tinyWinSound";
}

Decimal CoinStackAmount(const Decimal& payout, const Decimal& price) {
    if (price <= Decimal()) return payout;
    const Decimal quarter = Decimal::Parse("0.25").value();
    // At a price of 10, a payout of 30 gives a share of 0.5 and an amount of 15; a payout of 6 is
    // raised to a quarter, 1.5; from 60 up the whole payout is used.
    const Decimal share = std::min(std::max(payout / price / Decimal(6), quarter), Decimal(1));
    return payout * share;
}

std::vector<std::string> WinMessages(int winningLines, const Decimal& multiplier,
                                     const Decimal& payout, const std::string& linesWord) {
    std::vector<std::string> messages;
    if (winningLines > 1) messages.push_back(std::to_string(winningLines) + " " + linesWord);
    if (multiplier > Decimal(1) && payout > Decimal()) {
        // The payout already includes the multiplier, so the base is divided back out: 300 at 3
        // reads "100 X 3 = 300".
        const Decimal base = payout / multiplier;
        messages.push_back("[aaaaaa]" + base.Format("#,##0") + "[-][f26522] X " +
                           multiplier.ToString() + "[-][aaaaaa] = [-]" + payout.Format("#,##0"));
    }
    return messages;
}

}  // namespace zentorra::WinPresentation
