// The hand simulator: a seed repeats its report, and its figures agree with an exact count over
// the 312-card shoe.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "blackjack/rules/HandSimulator.h"

namespace zentorra::blackjack {
namespace {

// The report without its speed line.
std::string Figures(const SimOptions& options) {
    SubtractiveRandom random(options.seed);
    HandSimulator simulator(options, random);
    const std::string text = simulator.Run().Format();
    return text.substr(0, text.find("hands per second"));
}

TEST(HandSimulator, PinnedShortReport) {
    SimOptions options;
    options.hands = 2000;
    options.seed = 1;
    options.bet = 100;
    options.sideBet = 10;
    options.insurance = true;
    options.shaping = Shaping::NewPlayer;
    const std::string expected =
        "hands: 2000\n"
        "natural rate: 4.4500%\n"
        "dealer bust rate: 26.8500%\n"
        "player return per hand: +5.3000% (95% interval +0.3223% to +10.2777%)\n"
        "side-bet return: -33.2500%\n"
        "insurance return: -5.8824% (153 taken)\n";
    EXPECT_EQ(Figures(options), expected);
    EXPECT_EQ(Figures(options), expected) << "a seed repeats its report";
}

// A side bet never placed and insurance never taken have no return, not one of nothing.
TEST(HandSimulator, BetsNeverPlacedHaveNoReturn) {
    SimOptions options;
    options.hands = 2000;
    options.sideBet = 0;
    options.insurance = false;
    const std::string figures = Figures(options);
    EXPECT_NE(figures.find("\nside-bet return: n/a\ninsurance return: n/a (0 taken)\n"),
              std::string::npos)
        << figures;
}

// Exact probabilities of the dealer's hand drawn alone from a full shoe: ranks with their
// counts, drawing on 16 or less, standing on every 17, stopping at five cards.
struct DealerOdds {
    double natural = 0;
    double bust = 0;
};

void Walk(std::array<int, 10>& counts, int left, int hard, bool ace, int cards, double p,
          DealerOdds& odds) {
    const int total = ace && hard < 12 ? hard + 10 : hard;
    if (cards >= 2) {
        if (cards == 2 && total == 21) {
            odds.natural += p;
            return;
        }
        if (total > 21) {
            odds.bust += p;
            return;
        }
        if (total >= 17 || cards >= 5) return;
    }
    for (int rank = 0; rank < 10; ++rank) {
        if (counts[static_cast<std::size_t>(rank)] == 0) continue;
        const double q = p * counts[static_cast<std::size_t>(rank)] / left;
        --counts[static_cast<std::size_t>(rank)];
        Walk(counts, left - 1, hard + rank + 1, ace || rank == 0, cards + 1, q, odds);
        ++counts[static_cast<std::size_t>(rank)];
    }
}

DealerOdds ExactDealerOdds() {
    std::array<int, 10> counts{};
    counts.fill(4 * NUM_DECKS);
    counts[9] = 16 * NUM_DECKS;  // ten, jack, queen, king
    DealerOdds odds;
    Walk(counts, kShoeSize, 0, false, 0, 1.0, odds);
    return odds;
}

TEST(HandSimulator, AgreesWithAnExactCountOverTheShoe) {
    const DealerOdds exact = ExactDealerOdds();
    EXPECT_NEAR(exact.natural, 192.0 / 4043.0, 1e-12);

    // The player's first two cards are a natural as often as the dealer's.
    constexpr std::int64_t kHands = 1'000'000;
    SimOptions options;
    options.hands = kHands;
    options.seed = 1;
    SubtractiveRandom random(options.seed);
    HandSimulator simulator(options, random);
    const SimReport report = simulator.Run();
    const double natural = static_cast<double>(report.naturals) / kHands;
    EXPECT_NEAR(natural, exact.natural,
                4 * std::sqrt(exact.natural * (1 - exact.natural) / kHands));

    // The dealer alone, played by the table's own rules from the table's own shoe.
    SubtractiveRandom dealerRandom(2);
    Shoe shoe;
    OutcomeShaping shaping;
    Round round(shoe, shaping, dealerRandom);
    std::int64_t naturals = 0;
    std::int64_t busts = 0;
    for (std::int64_t i = 0; i < kHands; ++i) {
        round.Reset();
        round.Deal(DEALER_HAND, Shoe::kDeck);
        round.Deal(DEALER_HAND, Shoe::kDeck);
        if (round.hand(DEALER_HAND).IsNatural()) {
            ++naturals;
            continue;
        }
        Step step{Step::Name::DealerPlay, 0};
        while (step.name == Step::Name::DealerPlay) step = round.DealerPlay();
        busts += round.result(DEALER_HAND) == HandResult::BUST ? 1 : 0;
    }
    const double bust = static_cast<double>(busts) / kHands;
    EXPECT_NEAR(bust, exact.bust, 4 * std::sqrt(exact.bust * (1 - exact.bust) / kHands));
    EXPECT_NEAR(exact.bust, 0.27943, 0.00001);
    EXPECT_NEAR(static_cast<double>(naturals) / kHands, exact.natural,
                4 * std::sqrt(exact.natural * (1 - exact.natural) / kHands));
}

}  // namespace
}  // namespace zentorra::blackjack
