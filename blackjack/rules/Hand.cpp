/*
 * Works out a hand's total afresh from its cards on each call, so there is no stored sum to keep
 * in step when cards are added or taken out, and names the hand results.
 */
#include "blackjack/rules/Hand.h"

namespace zentorra::blackjack {
namespace {

struct Sum {
    int hard = 0;
    bool ace = false;
};

Sum HardSum(const std::array<CardCode, Hand::kMaxCards>& cards, int count) {
    Sum sum;
    for (int i = 0; i < count; ++i) {
        const CardCode code = cards[static_cast<std::size_t>(i)];
        sum.hard += CardScore(code);
        sum.ace = sum.ace || IsAce(code);
    }
    return sum;
}

}  // namespace

int Hand::Total() const {
    const Sum sum = HardSum(cards_, count_);
    // Only one ace can count 11, since two would make 22. Ace, ace, nine is 11 hard and becomes
    // 21; ace, six, king is 17 hard and stays 17.
    return sum.ace && sum.hard < 12 ? sum.hard + 10 : sum.hard;
}

bool Hand::IsSoft() const {
    const Sum sum = HardSum(cards_, count_);
    return sum.ace && sum.hard < 12;
}

const char* HandResultName(HandResult result) {
    switch (result) {
        case HandResult::UNEVAL:
            return "UNEVAL";
        case HandResult::BUST:
            return "BUST";
        case HandResult::LOST:
            return "LOST";
        case HandResult::PUSH:
            return "PUSH";
        case HandResult::WON:
            return "WON";
        case HandResult::BJ:
            return "BJ";
    }
    // Reached only by a value outside the enumerators.
    return "UNEVAL";
}

}  // namespace zentorra::blackjack
