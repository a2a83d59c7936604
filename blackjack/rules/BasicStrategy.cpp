/*
 * Picks a play by fixed thresholds on the hand's total and the dealer's up card. Surrender is
 * considered first, then a split, then the soft or hard table, and a play is returned only if the
 * offer allows it or it is a plain hit or stand. Counting the ace as 11 makes it the highest up
 * card, so tests such as "up to 6" exclude it.
 */
#include "blackjack/rules/BasicStrategy.h"

namespace zentorra::blackjack {
namespace {

// The up card's value, the ace as 11.
int UpValue(CardCode up) {
    return IsAce(up) ? 11 : CardScore(up);
}

bool ShouldSplit(int pair, int up) {
    switch (pair) {
        case 11:  // aces
        case 8:
            return true;
        case 10:
            return false;
        case 9:
            // Nines split against 2 to 6, 8 and 9; against 7, 10 and ace the 18 stands.
            return up != 7 && up <= 9;
        case 7:
            return up <= 7;
        case 6:
            return up <= 6;
        case 5:
            // Fives are played as a hard 10, which may double.
            return false;
        case 4:
            return up == 5 || up == 6;
        default:
            return up <= 7;  // twos and threes
    }
}

Action Soft(int total, int up, bool canDouble) {
    // The fallback differs by total: 18 stands when doubling is not offered, lower totals hit.
    const auto doubleOr = [canDouble](Action otherwise) {
        return canDouble ? Action::DoubleDown : otherwise;
    };
    if (total >= 19) return Action::Stand;
    if (total == 18) {
        if (up >= 3 && up <= 6) return doubleOr(Action::Stand);
        return up <= 8 ? Action::Stand : Action::Hit;
    }
    if (total == 17) return up >= 3 && up <= 6 ? doubleOr(Action::Hit) : Action::Hit;
    if (total >= 15) return up >= 4 && up <= 6 ? doubleOr(Action::Hit) : Action::Hit;
    return up >= 5 && up <= 6 ? doubleOr(Action::Hit) : Action::Hit;
}

Action Hard(int total, int up, bool canDouble) {
    if (total >= 17) return Action::Stand;
    if (total >= 13) return up <= 6 ? Action::Stand : Action::Hit;
    if (total == 12) return up >= 4 && up <= 6 ? Action::Stand : Action::Hit;
    // An 11 doubles against everything but the ace, which counts 11 here.
    const bool doubles =
        (total == 11 && up <= 10) || (total == 10 && up <= 9) || (total == 9 && up >= 3 && up <= 6);
    return doubles && canDouble ? Action::DoubleDown : Action::Hit;
}

}  // namespace

Action BasicStrategy(const Hand& hand, CardCode dealerUp, const Round::Decisions& offer) {
    const int up = UpValue(dealerUp);
    const int total = hand.Total();
    const bool soft = hand.IsSoft();
    // Pairs are kept out, so two eights reach the split test instead of being surrendered as 16.
    if (offer.surrender && !soft && !hand.IsPair()) {
        if ((total == 16 && up >= 9) || (total == 15 && up == 10)) return Action::Surrender;
    }
    if (offer.split && hand.IsPair()) {
        const int pair = IsAce(hand.Card(0)) ? 11 : CardScore(hand.Card(0));
        if (ShouldSplit(pair, up)) return Action::Split;
    }
    return soft ? Soft(total, up, offer.doubleDown) : Hard(total, up, offer.doubleDown);
}

}  // namespace zentorra::blackjack
