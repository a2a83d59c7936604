/*
 * Turns places into prizes and experience, rolls the simulated players' hands and keeps the
 * standings. PlayOpponents joins these: it asks Opponents for each player's new count, may refuse
 * it, and sorts once all have played. It takes the user's index as the user's rank, so the field
 * must be sorted whenever the user's chips have changed before it is called.
 */
#include "blackjack/rules/TournamentRules.h"

#include <algorithm>
#include <cmath>

namespace zentorra::blackjack {
namespace {

using engine::Decimal;

// Per place, index = place - 1; places 51 to 100 have none.
constexpr std::array<float, kPaidPlaces> Multipliers(float first, float second, float third,
                                                     float fifthToTenth, float rest) {
    std::array<float, kPaidPlaces> table{};
    table[0] = first;
    table[1] = second;
    table[2] = table[3] = third;
    for (std::size_t i = 4; i < 10; ++i) table[i] = fifthToTenth;
    for (std::size_t i = 10; i < table.size(); ++i) table[i] = rest;
    return table;
}

constexpr std::array<float, kPaidPlaces> tournamentPayoutMults = Multipliers(25, 15, 11, 3, 0.25F);
constexpr std::array<float, kPaidPlaces> tournamentExpMults = Multipliers(5, 4, 3, 2, 1.5F);

// The cast drops the fraction: 0.25 times a buy-in of 1010 is 252.5 and gives 252.
std::int64_t Cut(float multiplier, std::int64_t buyin) {
    return static_cast<std::int64_t>(multiplier * static_cast<float>(buyin));
}

}  // namespace

bool RanksBefore(const TourneyPlayer& a, const TourneyPlayer& b) {
    if (a.creds != b.creds) return a.creds > b.creds;
    // Ids are unique in the field, so equal chips still have one fixed order and the sort gives
    // the same standings each time.
    return a.id < b.id;
}

std::int64_t getTournamentPayout(int index, std::int64_t buyin) {
    if (index < 0 || index >= kPaidPlaces) return 0;
    return Cut(tournamentPayoutMults[static_cast<std::size_t>(index)], buyin);
}

std::int64_t getTournamentExp(int index, std::int64_t buyin, ExpSpecials specials) {
    // The specials do not add up: in the top five the tenfold one wins over the double. First
    // place with a buy-in of 1000 then earns 5 * 10 * 1000 = 50000; unpaid places still earn the
    // buy-in times m.
    const int m = (index < 5 && specials.tenTimesTopFive) ? 10 : specials.doubled ? 2 : 1;
    if (index < 0 || index >= kPaidPlaces) return m * buyin;
    return Cut(tournamentExpMults[static_cast<std::size_t>(index)] * static_cast<float>(m), buyin);
}

// A draw below 5 stakes everything. Otherwise the bet leans from a tenth of the chips for the
// leader toward 60% for those far behind. With 1000 chips against 2000 the range is 100 to 600 and
// the target 350; of the draws 200 and 427 the second is nearer, and it is rounded down to 420.
Decimal Opponents::rollOpponentBet(const Decimal& credits, const Decimal& highest) {
    if (random_.next(0, 100) < 5) return credits;
    const double c = credits.ToDouble();
    const double lo = 0.1 * c;
    // With no chips both ends are 0, so the test below returns a bet of 0. The cap also keeps both
    // ends within 32 bits for the draws.
    const double hi = std::min(0.6 * c, static_cast<double>(kOpponentBetCap));
    // Past 100,000,000 chips even a tenth is above the cap: the cap is the bet.
    if (lo >= hi) return Decimal(static_cast<std::int64_t>(hi) / 10 * 10);
    const double h = highest.ToDouble();
    const double target = h > 0 ? (1 - c / h) * (hi - lo) + lo : lo;
    const auto low = static_cast<std::int32_t>(lo);
    const auto high = static_cast<std::int32_t>(hi);
    const std::int32_t first = random_.next(low, high);
    const std::int32_t second = random_.next(low, high);
    const std::int32_t nearer =
        std::abs(first - target) < std::abs(second - target) ? first : second;
    return Decimal(static_cast<std::int64_t>(nearer / 10 * 10));
}

// The bet is rolled before the outcome; swapping the two would change what a given seed produces.
Decimal Opponents::playOpponentHand(const Decimal& credits, const Decimal& highest) {
    const Decimal bet = rollOpponentBet(credits, highest);
    const std::int32_t v = random_.next(0, 100);
    if (v < 45) return credits - bet;
    if (v < 50) return credits;
    if (v < 95) return credits + bet;
    return credits + bet * Decimal(3) / Decimal(2);
}

TournamentField::TournamentField() {
    players_.push_back({kUserId, Decimal(0)});
    for (int id = 0; id < tournamentTotalPlayers - 1; ++id) players_.push_back({id, Decimal(0)});
}

void TournamentField::Reset(std::int64_t buyin) {
    for (TourneyPlayer& player : players_) player.creds = Decimal(buyin);
    // All counts are equal here, so the user, with the lowest id, starts in first place.
    Sort();
}

void TournamentField::Sort() {
    std::sort(players_.begin(), players_.end(), RanksBefore);
}

int TournamentField::UserIndex() const {
    const auto user = std::find_if(players_.begin(), players_.end(),
                                   [](const TourneyPlayer& p) { return p.id == kUserId; });
    return static_cast<int>(user - players_.begin());
}

// The reference names a slot in the standings, so after a sort it may belong to another player;
// fetch it again then.
TourneyPlayer& TournamentField::User() {
    return players_[static_cast<std::size_t>(UserIndex())];
}

Decimal TournamentField::highestBalance() const {
    Decimal highest = players_.front().creds;
    for (const TourneyPlayer& player : players_) highest = std::max(highest, player.creds);
    return highest;
}

void TournamentField::PlayOpponents(Opponents& opponents, int minPlace) {
    int p = UserIndex();
    const Decimal user = User().creds;
    // Every hand sees the richest participant as the field stands; kept up as counts change.
    Decimal highest = highestBalance();
    for (TourneyPlayer& player : players_) {
        if (player.id == kUserId) continue;
        const Decimal old = player.creds;
        const Decimal next = opponents.playOpponentHand(old, highest);
        // With the user on 1000 chips and at or past minPlace, a jump from 900 to 1100 is refused
        // (11000 >= 10800), while one to 1050 is let through. A refused player keeps the old
        // count, though the random draws are spent.
        const bool refused =
            p + 1 >= minPlace && next > user && next * Decimal(10) >= old * Decimal(12);
        if (refused) continue;
        player.creds = next;
        if (next > highest) highest = next;
        // When a richest player loses chips another may hold the same count or come next, so the
        // whole field is searched again.
        if (old == highest && next < old) highest = highestBalance();
        // p follows the user's place without sorting during the loop, so the next refusal test
        // sees the current rank. A tie counts as behind the user, as in RanksBefore.
        if (old > user && next <= user) --p;
        if (old <= user && next > user) ++p;
    }
    Sort();
}

TournamentField::Board TournamentField::BoardRows() const {
    Board board;
    for (std::size_t i = 0; i < board.positions.size() && i < players_.size(); ++i) {
        board.positions[i] = players_[i].id + 1;
        board.chips[i] = players_[i].creds;
    }
    const int index = UserIndex();
    // Given apart from the rows because the user may stand below the ten shown.
    board.place = index + 1;
    board.userChips = players_[static_cast<std::size_t>(index)].creds;
    return board;
}

}  // namespace zentorra::blackjack
