/*
 * Checks the static helpers that turn a payout and a price into a win's sound set, coin stack
 * amount and message lines. Amounts are parsed from text into Decimal, so values such as 99.99 and
 * 37.5 compare exactly. Both helpers that weigh the payout against the price have a row for a
 * price of 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slots/screen/WinPresentation.h"

namespace zentorra {
namespace {

using engine::Decimal;

Decimal D(const char* text) {
    return Decimal::Parse(text).value();
}

TEST(WinPresentation, SoundTierBySizeAgainstThePrice) {
    struct Case {
        const char* payout;
        const char* price;
        bool big;
        const char* set;
    };
    // The rows sit on the tiers' edges: at a price of 50, 100 is twice the price and mid, 99.99
    // just misses it, 50 is still small and 49 tiny. The big flag wins over any size, even a
    // payout of 1.
    const Case cases[] = {
        {"100", "50", false, "midWinSound"},  {"99.99", "50", false, "smallWinSound"},
        {"50", "50", false, "smallWinSound"}, {"49", "50", false, "tinyWinSound"},
        {"1", "50", true, "bigWinSound"},     {"10", "0", false, "midWinSound"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WinPresentation::WinSoundSet(D(c.payout), D(c.price), c.big), c.set)
            << c.payout << " at " << c.price;
    }
}

TEST(WinPresentation, CoinStackAmountIsAQuarterToTheWholePayout) {
    struct Case {
        const char* payout;
        const char* price;
        const char* amount;
    };
    const Case cases[] = {
        {"150", "100", "37.5"},   // 1.5 x price: a quarter
        {"1200", "100", "1200"},  // 12 x price: the whole
        {"300", "100", "150"},    // 3 x price: a half
        {"600", "100", "600"},    // 6 x price: the whole
        {"80", "0", "80"},        // a price of 0 never divides
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WinPresentation::CoinStackAmount(D(c.payout), D(c.price)), D(c.amount))
            << c.payout << " at " << c.price;
    }
}

TEST(WinPresentation, MessagesForLinesAndMultipliers) {
    EXPECT_EQ(WinPresentation::WinMessages(2, Decimal(1), D("500"), "lines"),
              (std::vector<std::string>{"2 lines"}));
    // A single line is not worth a message.
    EXPECT_TRUE(WinPresentation::WinMessages(1, Decimal(1), D("500"), "lines").empty());
    // The first amount is the payout before the multiplier: 4,500 / 3 = 1,500.
    EXPECT_EQ(WinPresentation::WinMessages(1, Decimal(3), D("4500"), "lines"),
              (std::vector<std::string>{"[aaaaaa]1,500[-][f26522] X 3[-][aaaaaa] = [-]4,500"}));
    EXPECT_TRUE(WinPresentation::WinMessages(0, Decimal(3), Decimal(), "lines").empty());
}

}  // namespace
}  // namespace zentorra
