#pragma once
// The six-deck shoe and the four fixed sets the forced deals draw from, by deck number:
// 0 the shoe, 1 jacks and queens, 2 tens and kings, 3 sevens to nines, 4 aces; any other
// number draws from the shoe. The shoe is full again at every hand; a fixed set is refilled
// when it runs dry, so a forced deal always deals the faces it promises.

#include <array>
#include <vector>

#include "blackjack/rules/CardSet.h"

namespace zentorra::blackjack {

class Shoe {
public:
    static constexpr int kDeck = 0;
    static constexpr int kJacksAndQueens = 1;
    static constexpr int kTensAndKings = 2;
    static constexpr int kSevensThruNines = 3;
    static constexpr int kJustAces = 4;

    Shoe();

    CardCode Draw(int decknum, SubtractiveRandom& random);
    // Cards dealt from the top of the shoe before it draws again (for scripted hands); each
    // leaves the shoe for the hand as a drawn card would.
    void Stack(std::vector<CardCode> cards);
    // All the shoe's drawn codes return; the fixed sets keep theirs.
    void ResetDeck() { sets_[kDeck].Reset(); }

    const CardSet& Set(int decknum) const { return sets_[static_cast<std::size_t>(decknum)]; }

private:
    std::array<CardSet, 5> sets_;
    std::vector<CardCode> stacked_;  // the top card last
};

}  // namespace zentorra::blackjack
