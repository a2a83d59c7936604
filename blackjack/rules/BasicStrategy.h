#pragma once
// A fixed basic strategy for this table: six decks, the dealer stands on soft 17, doubling on
// any two cards (after a split too), one split, late surrender on the first two cards.

#include <cstdint>

#include "blackjack/rules/Hand.h"
#include "blackjack/rules/Round.h"

namespace zentorra::blackjack {

enum class Action : std::uint8_t { Hit, Stand, DoubleDown, Split, Surrender };

// The play for a hand against the dealer's up card among the decisions offered.
Action BasicStrategy(const Hand& hand, CardCode dealerUp, const Round::Decisions& offer);

}  // namespace zentorra::blackjack
