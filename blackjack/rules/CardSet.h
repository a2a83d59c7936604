#pragma once
// A set of card codes drawn without replacement, as a weighted random set of weight-1 codes
// draws them: r = the generator's next value mod the codes left, and the card is the r-th code
// left in the order the codes were added. The codes left are a bit per code, so the r-th is
// found by counting bits a word at a time instead of walking the list.

#include <array>
#include <cstdint>

#include "blackjack/rules/Cards.h"
#include "engine/random/SubtractiveRandom.h"

namespace zentorra::blackjack {

class CardSet {
public:
    // Adds a code at the end of the order; a full set refuses it.
    void Add(CardCode code);
    // The next card; 0 (the ace of diamonds) from an empty set.
    CardCode Draw(SubtractiveRandom& random);
    // Every drawn code back in the set.
    void Reset();

    int Size() const { return size_; }
    int Left() const { return left_; }
    bool Empty() const { return left_ == 0; }

private:
    static constexpr int kWords = (kShoeSize + 63) / 64;

    std::array<CardCode, kShoeSize> codes_{};
    std::array<std::uint64_t, kWords> inSet_{};
    std::array<std::uint64_t, kWords> added_{};
    int size_ = 0;
    int left_ = 0;
};

}  // namespace zentorra::blackjack
