/*
 * Hands out card codes without replacement by clearing bits in inSet_, while codes_ and added_
 * keep the whole order so that Reset can restore it without adding the codes again. left_ must
 * match the bits set in inSet_, because Draw relies on it to land on a code.
 */
#include "blackjack/rules/CardSet.h"

#include <bit>

namespace zentorra::blackjack {

void CardSet::Add(CardCode code) {
    if (size_ >= kShoeSize) return;
    codes_[static_cast<std::size_t>(size_)] = code;
    const std::uint64_t bit = std::uint64_t{1} << (size_ % 64);
    inSet_[static_cast<std::size_t>(size_ / 64)] |= bit;
    added_[static_cast<std::size_t>(size_ / 64)] |= bit;
    ++size_;
    ++left_;
}

CardCode CardSet::Draw(SubtractiveRandom& random) {
    if (left_ == 0) return 0;
    // With 70 codes left, 64 of them in word 0, a remainder of 66 skips that word and takes the
    // third code left in word 1.
    int r = random.next31() % left_;
    for (std::size_t word = 0; word < inSet_.size(); ++word) {
        std::uint64_t bits = inSet_[word];
        const int inWord = std::popcount(bits);
        if (r >= inWord) {
            r -= inWord;
            continue;
        }
        for (; r > 0; --r) bits &= bits - 1;  // drop the lowest r codes left in this word
        const int bit = std::countr_zero(bits);
        inSet_[word] &= ~(std::uint64_t{1} << bit);
        --left_;
        return codes_[word * 64 + static_cast<std::size_t>(bit)];
    }
    return 0;
}

void CardSet::Reset() {
    inSet_ = added_;
    left_ = size_;
}

}  // namespace zentorra::blackjack
