#pragma once
// One hand's cards: codes in a fixed array, so dealing allocates nothing. A hand below 22 holds
// at most 21 cards (aces), and one more card busts it.

#include <array>
#include <cstdint>

#include "blackjack/rules/Cards.h"

namespace zentorra::blackjack {

class Hand {
public:
    static constexpr int kMaxCards = 24;

    void Add(CardCode code) {
        if (count_ < kMaxCards) cards_[static_cast<std::size_t>(count_++)] = code;
    }
    // Takes the last card out (the split moves it to the other hand); 0 from an empty hand.
    CardCode TakeLast() {
        return count_ > 0 ? cards_[static_cast<std::size_t>(--count_)] : CardCode{0};
    }
    void Clear() { count_ = 0; }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    CardCode Card(int index) const { return cards_[static_cast<std::size_t>(index)]; }

    // The cards' scores, an ace counting 11 while that keeps the sum at most 21.
    int Total() const;
    // Two cards totalling 21.
    bool IsNatural() const { return count_ == 2 && Total() == 21; }
    // Two cards of the same face (two kings split, a king and a queen do not).
    bool IsPair() const { return count_ == 2 && CardFace(cards_[0]) == CardFace(cards_[1]); }
    // An ace counts 11 in Total.
    bool IsSoft() const;

private:
    std::array<CardCode, kMaxCards> cards_{};
    int count_ = 0;
};

}  // namespace zentorra::blackjack
