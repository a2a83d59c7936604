/*
 * Decides before each deal whether it is forced and whether the dealer is set to bust, and draws
 * the dealer's cards for that case. ChooseDeal tries the forced deals first and leaves the bust
 * decision to DecideDealerBust. The caller's stats remember one-time deals and the early-bust
 * count, while playerSuckHelp carries wins and losses from modPlayerSuck into later decisions.
 */
#include "blackjack/rules/OutcomeShaping.h"

#include <algorithm>

namespace zentorra::blackjack {

std::int32_t InRange(SubtractiveRandom& random, std::int32_t lowest, std::int32_t highest) {
    // An empty range returns without drawing, so the generator does not advance.
    if (highest < lowest) return lowest;
    // Taken in 64 bits because the width of a full 32-bit range would overflow.
    const std::int64_t span = static_cast<std::int64_t>(highest) - lowest + 1;
    return static_cast<std::int32_t>(lowest + random.next31() % span);
}

const std::array<int, 4>& DeckPlan(DealKind kind) {
    static constexpr std::array<int, 4> normal = {0, 0, 0, 0};
    // Jack or queen, 7 to 9, ace, ten or king: a blackjack against 17 to 19.
    static constexpr std::array<int, 4> blackjack = {1, 3, 4, 2};
    // Jack or queen, 7 to 9, ten or king, jack or queen: 20 against 17 to 19.
    static constexpr std::array<int, 4> twenty = {1, 3, 2, 1};
    switch (kind) {
        case DealKind::ForcedBlackjack:
            return blackjack;
        case DealKind::ForcedTwenty:
            return twenty;
        case DealKind::Normal:
            break;
    }
    return normal;
}

OutcomeShaping::Choice OutcomeShaping::ChooseDeal(Stats& stats, std::int32_t level,
                                                  const engine::Decimal& experience,
                                                  bool playerIsMaxBetting, bool tournamentMode,
                                                  SubtractiveRandom& random) {
    Choice choice;
    if (allowForceWins) {
        // The forced win is used up by one deal unless debugAllowWins keeps it on.
        if (!debugAllowWins) allowForceWins = false;
        choice.kind = DealKind::ForcedBlackjack;
        return choice;
    }
    // The key's presence alone marks this deal as spent, whatever its value.
    if (playerIsMaxBetting && !stats.contains(kMaxBetAutoWin)) {
        stats[kMaxBetAutoWin] = 1;
        choice.kind = DealKind::ForcedTwenty;
        return choice;
    }
    if (level == 2 && experience >= engine::Decimal(40) && !stats.contains(kLowLevelAutoBj)) {
        stats[kLowLevelAutoBj] = 1;
        choice.kind = DealKind::ForcedBlackjack;
        return choice;
    }
    // Cleared before the decision, since the help rule only ever sets it to true.
    dealerAutoBust = false;
    if (!tournamentMode) DecideDealerBust(stats, choice, random);
    return choice;
}

void OutcomeShaping::DecideDealerBust(Stats& stats, Choice& choice, SubtractiveRandom& random) {
    engine::Decimal& count = stats.try_emplace(kDealerAutoBust, engine::Decimal(0)).first->second;
    // Deals 1 to 100 bust the dealer one time in four; from deal 101 the help value decides.
    if (count < engine::Decimal(kEarlyBustDeals)) {
        count += 1;
        choice.earlyBustCount = count.ToInt32().value_or(kEarlyBustDeals);
        dealerAutoBust = InRange(random, 0, 3) == 0;
        return;
    }
    choice.helpDraw = InRange(random, 0, 99);
    // At the starting -40 no draw is low enough. Five losses raise the help to 10, so draws 0 to 9
    // bust the dealer.
    if (choice.helpDraw < playerSuckHelp) dealerAutoBust = true;
}

void OutcomeShaping::modPlayerSuck(bool won) {
    playerSuckHelp = won ? std::max(playerSuckHelp - 15, kHelpStart) : playerSuckHelp + 10;
}

void OutcomeShaping::ApplyBonus(bool& firstTimeAds) {
    if (firstTimeAds) {
        allowForceWin();
        firstTimeAds = false;
    }
    applyWatchVideoMultiplier = true;
}

CardCode OutcomeShaping::DealerBustCard(const Hand& dealer, SubtractiveRandom& random) {
    const int cards = dealer.Count() + 1;  // the new card counts
    std::int32_t face = InRange(random, 1, 12);
    if (cards == 2) {
        const int first = CardScore(dealer.Card(0));
        // Faces 1 to 12 score 2 to 10, so a first card below 2 could never make 12 to 16.
        if (first >= 2) {
            // Some face always fits, so the loop ends: a first card of 10 needs a score of 2 to 6,
            // a first card of 2 needs a 10.
            while (FaceScore(face) + first < 12 || FaceScore(face) + first > 16) {
                face = InRange(random, 1, 12);
            }
        }
    } else if (cards == 3) {
        const int shown = CardScore(dealer.Card(0)) + CardScore(dealer.Card(1));
        // With 16 held the lowest face is 5, which scores 6 and makes 22.
        face = InRange(random, 21 - shown, 12);
    }
    const std::int32_t suit = InRange(random, 0, 3);
    return static_cast<CardCode>(face + 13 * suit);
}

}  // namespace zentorra::blackjack
