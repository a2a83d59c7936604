#pragma once
// The rules of a tournament at the table: the prize and experience of each place, the 99
// simulated players and their hands, the standings and the refusal rule that keeps a user below
// the minimum place from being overtaken by big jumps.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/random/SubtractiveRandom.h"

namespace zentorra::blackjack {

inline constexpr int tournamentTotalPlayers = 100;
inline constexpr int kTournamentHands = 10;
inline constexpr int kPaidPlaces = 50;
// Below this many chips the user cannot bet the smallest rung and the tournament ends.
inline constexpr std::int64_t kTournamentMinChips = 10;
inline constexpr std::int64_t kOpponentBetCap = 10'000'000;
inline constexpr int kBoardRows = 10;
inline constexpr int kUserId = -1;

// A tournament or duel to start: the fee on which chips and prizes are based, and the charge
// taken from the balance (half the fee during the half-price happy hour, nothing when free).
struct TournamentEntry {
    std::string name;
    std::int32_t fee = 0;
    std::int32_t charge = 0;
    bool free = false;
};

struct TourneyPlayer {
    int id = 0;
    engine::Decimal creds;
};

// More chips first; equal chips by lower id first (the user, id -1, before everybody else).
bool RanksBefore(const TourneyPlayer& a, const TourneyPlayer& b);

// Which experience specials are on.
struct ExpSpecials {
    bool tenTimesTopFive = false;  // "10x_xp_tournament_top5"
    bool doubled = false;          // "2x_xp_tournament"
};

// The prize of place index + 1: the place's multiplier times the buy-in, cut toward zero; 0 from
// place 51.
std::int64_t getTournamentPayout(int index, std::int64_t buyin);
std::int64_t getTournamentExp(int index, std::int64_t buyin, ExpSpecials specials);

// The simulated players' side, drawing only from the generator given.
class Opponents {
public:
    explicit Opponents(SubtractiveRandom& random) : random_(random) {}

    // The bet of a player holding `credits`, with `highest` the richest participant's chips.
    engine::Decimal rollOpponentBet(const engine::Decimal& credits, const engine::Decimal& highest);
    // The player's chips after one hand.
    engine::Decimal playOpponentHand(const engine::Decimal& credits,
                                     const engine::Decimal& highest);

private:
    SubtractiveRandom& random_;
};

// The 100 participants of the tournament being played, kept in standings order.
class TournamentField {
public:
    TournamentField();

    // Everybody holds the buy-in in chips; sorted.
    void Reset(std::int64_t buyin);
    void Sort();
    // The user's index in the standings (place - 1).
    int UserIndex() const;
    TourneyPlayer& User();
    const std::vector<TourneyPlayer>& Players() const { return players_; }
    engine::Decimal highestBalance() const;

    // Every simulated player plays one hand; a count that would pass the user with a gain of
    // 20% or more is refused while the user's place is at or past `minPlace`. Sorted after.
    void PlayOpponents(Opponents& opponents, int minPlace);

    struct Board {
        std::array<int, kBoardRows> positions{};
        std::array<engine::Decimal, kBoardRows> chips{};
        int place = 0;
        engine::Decimal userChips;
    };
    // The first ten in the current order (a simulated player shows id + 1, the user 0).
    Board BoardRows() const;

private:
    std::vector<TourneyPlayer> players_;
};

}  // namespace zentorra::blackjack
