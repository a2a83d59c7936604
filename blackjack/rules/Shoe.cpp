/*
 * Fills the shoe and the fixed sets once, then serves draws from a scripted stack, the shoe or one
 * of the sets.
 */
#include "blackjack/rules/Shoe.h"

namespace zentorra::blackjack {

Shoe::Shoe() {
    for (int code = 0; code < kShoeSize; ++code) sets_[kDeck].Add(static_cast<CardCode>(code));
    for (int block = 0; block < NUM_DECKS; ++block) {
        // Codes run in blocks of 13 with the ace first, so in block 2 the ace is 26, the ten 35
        // and the king 38.
        const auto b = static_cast<CardCode>(13 * block);
        sets_[kJacksAndQueens].Add(static_cast<CardCode>(b + 10));
        sets_[kJacksAndQueens].Add(static_cast<CardCode>(b + 11));
        sets_[kSevensThruNines].Add(static_cast<CardCode>(b + 6));
        sets_[kSevensThruNines].Add(static_cast<CardCode>(b + 7));
        sets_[kSevensThruNines].Add(static_cast<CardCode>(b + 8));
        sets_[kTensAndKings].Add(static_cast<CardCode>(b + 9));
        sets_[kTensAndKings].Add(static_cast<CardCode>(b + 12));
        sets_[kJustAces].Add(b);
    }
}

void Shoe::Stack(std::vector<CardCode> cards) {
    // Stored reversed so that the first card given is at the back, where Draw pops it. Cards left
    // from an earlier call are dropped.
    stacked_.assign(cards.rbegin(), cards.rend());
}

CardCode Shoe::Draw(int decknum, SubtractiveRandom& random) {
    if (decknum <= kDeck || decknum >= static_cast<int>(sets_.size())) {
        if (!stacked_.empty()) {
            const CardCode top = stacked_.back();
            stacked_.pop_back();
            return top;
        }
        return sets_[kDeck].Draw(random);
    }
    CardSet& set = sets_[static_cast<std::size_t>(decknum)];
    // Only the fixed sets refill themselves; the shoe relies on ResetDeck between hands.
    if (set.Empty()) set.Reset();
    return set.Draw(random);
}

}  // namespace zentorra::blackjack
