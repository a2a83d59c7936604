#pragma once
// Card codes of the six-deck shoe and the results a hand can end with.
//
// A card is a code 0 to 311: its face is code mod 13 (0 the ace, 1 to 8 the "2" to "9", 9 the
// "10", 10 to 12 jack, queen, king) and its suit (code / 13) mod 4 (diamond, club, heart, spade).

#include <cstdint>

namespace zentorra::blackjack {

using CardCode = std::int16_t;

inline constexpr int NUM_DECKS = 6;
inline constexpr int kShoeSize = 52 * NUM_DECKS;

// Indexes of the three hands in every per-hand array; the insurance stack follows them.
inline constexpr int PLAYER_HAND_1 = 0;
inline constexpr int PLAYER_HAND_2 = 1;
inline constexpr int DEALER_HAND = 2;
inline constexpr int INSURANCE_BET = 3;

enum class HandResult : std::int8_t { UNEVAL = 0, BUST = 1, LOST = 2, PUSH = 3, WON = 4, BJ = 5 };

const char* HandResultName(HandResult result);

constexpr int CardFace(int code) {
    return code % 13;
}
constexpr int CardSuit(int code) {
    return (code / 13) % 4;
}
constexpr bool IsAce(int code) {
    return CardFace(code) == 0;
}
// 1 for an ace, the number for "2" to "10", 10 for the picture cards.
constexpr int CardScore(int code) {
    const int face = CardFace(code);
    return face >= 9 ? 10 : face + 1;
}
// The face's own score, for the dealer-bust rule that draws faces.
constexpr int FaceScore(int face) {
    return face >= 9 ? 10 : face + 1;
}

}  // namespace zentorra::blackjack
