// The tournament's rules without a table: prizes and experience per place, the standings
// order, the simulated players' bets and the refusal rule.

#include <gtest/gtest.h>

#include <vector>

#include "blackjack/rules/TournamentRules.h"
#include "blackjack/rules/TournamentSimulator.h"

namespace zentorra::blackjack {
namespace {

using engine::Decimal;

// Places in the table count from 1. With a buy-in of 1000 the prizes run from 25 buy-ins down to a
// quarter, then nothing from place 51, while experience never falls below 1,000.
TEST(TournamentRulesTest, PlacesAndSpecialsGivePrizeAndExperience) {
    struct Case {
        int place;
        ExpSpecials specials;
        std::int64_t prize;
        std::int64_t exp;
    };
    const ExpSpecials none{};
    const ExpSpecials top5{true, false};
    const ExpSpecials doubled{false, true};
    // The rows sit on both sides of the band edges: 10 and 11, 50 and 51, and 5 and 6 for the
    // first special, which multiplies experience by ten. The last row sets both specials for place
    // 6, where just the doubling applies: 2,000 becomes 4,000.
    const std::vector<Case> cases = {
        {1, none, 25'000, 5'000},
        {2, none, 15'000, 4'000},
        {3, none, 11'000, 3'000},
        {4, none, 11'000, 3'000},
        {5, none, 3'000, 2'000},
        {10, none, 3'000, 2'000},
        {11, none, 250, 1'500},
        {50, none, 250, 1'500},
        {51, none, 0, 1'000},
        {100, none, 0, 1'000},
        {1, top5, 25'000, 50'000},
        {5, top5, 3'000, 20'000},
        {6, top5, 3'000, 2'000},
        {51, top5, 0, 1'000},
        {1, doubled, 25'000, 10'000},
        {51, doubled, 0, 2'000},
        {6, {true, true}, 3'000, 4'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Both functions take a zero-based place, hence the minus one.
        EXPECT_EQ(getTournamentPayout(c.place - 1, 1000), c.prize);
        EXPECT_EQ(getTournamentExp(c.place - 1, 1000, c.specials), c.exp);
    }
    EXPECT_EQ(getTournamentPayout(10, 1001), 250) << "a quarter of an odd buy-in is cut";
}

TEST(TournamentRulesTest, StandingsSortByExactChipsThenId) {
    TournamentField field;
    field.Reset(1000);
    EXPECT_EQ(field.UserIndex(), 0) << "on equal chips the user stands first";
    // Half a chip apart, and more than the 32-bit range apart: both order by chips.
    auto& players = const_cast<std::vector<TourneyPlayer>&>(field.Players());
    players[5].creds = *Decimal::Parse("1000.5");
    players[7].creds = Decimal(std::int64_t{5'000'000'000});
    // Writing chips straight into the list leaves the old order standing until Sort runs.
    field.Sort();
    EXPECT_EQ(field.Players()[0].creds, Decimal(std::int64_t{5'000'000'000}));
    EXPECT_EQ(field.Players()[1].creds, *Decimal::Parse("1000.5"));
    EXPECT_EQ(field.UserIndex(), 2);
    // Indexes 0 and 1 were placed by chips, so the id order is checked from the user at index 2
    // onwards.
    for (std::size_t i = 3; i < field.Players().size(); ++i) {
        EXPECT_LT(field.Players()[i - 1].id, field.Players()[i].id);
    }
}

TEST(TournamentRulesTest, RichPlayersBetTheCap) {
    SubtractiveRandom random(7);
    Opponents opponents(random);
    int allIn = 0;
    for (int i = 0; i < 400; ++i) {
        // Even a tenth of these credits is 30,000,000, far over the cap, so a bet is either
        // everything or exactly the cap.
        const Decimal credits(std::int64_t{300'000'000});
        const Decimal bet = opponents.rollOpponentBet(credits, credits);
        if (bet == credits) {
            ++allIn;
            continue;
        }
        EXPECT_EQ(bet, Decimal(std::int64_t{10'000'000}));
    }
    EXPECT_GT(allIn, 0) << "one bet in twenty is everything";
    // One in twenty of 400 bets is about 20; the limit leaves room for three times that.
    EXPECT_LT(allIn, 60);
}

TEST(TournamentRulesTest, BetsStayBetweenATenthAndThreeFifthsInTens) {
    SubtractiveRandom random(11);
    Opponents opponents(random);
    for (int i = 0; i < 500; ++i) {
        // Steps of 37 give credits that are mostly not multiples of ten, so the last check tests
        // the rounding of the bet itself.
        const Decimal credits(std::int64_t{1000 + 37 * i});
        const Decimal bet = opponents.rollOpponentBet(credits, Decimal(std::int64_t{40'000}));
        // An all-in bet breaks the three-fifths limit by design and need not be a multiple of ten.
        if (bet == credits) continue;
        const double b = bet.ToDouble();
        // Cutting to tens may take up to ten chips off the lower limit: a tenth of 1,037 is 103.7,
        // and a bet of 100 still passes.
        EXPECT_GE(b, 0.1 * credits.ToDouble() - 10);
        EXPECT_LT(b, 0.6 * credits.ToDouble());
        EXPECT_EQ(static_cast<std::int64_t>(b) % 10, 0);
    }
}

// Plays hands and checks every simulated player's move against the user's place before it.
struct Round {
    int placeBefore;
    int passedWithBigGain;
};

std::vector<Round> PlayRounds(TournamentField& field, int minPlace, std::int64_t userChips,
                              int hands) {
    // The seed is fixed, so two calls that differ in minPlace start from the same random sequence
    // and can be compared.
    SubtractiveRandom random(20240314);
    Opponents opponents(random);
    field.Reset(1000);
    // The user's chips go in after Reset, which levels the field, and need a Sort before the place
    // is read.
    field.User().creds = Decimal(userChips);
    field.Sort();
    std::vector<Round> rounds;
    for (int h = 0; h < hands; ++h) {
        // Chips are kept by id, not by position, because positions can change while the opponents
        // play.
        std::vector<Decimal> before(tournamentTotalPlayers);
        for (const TourneyPlayer& p : field.Players()) {
            if (p.id >= 0) before[static_cast<std::size_t>(p.id)] = p.creds;
        }
        const int place = field.UserIndex() + 1;
        const Decimal user = field.User().creds;
        field.PlayOpponents(opponents, minPlace);
        int passed = 0;
        for (const TourneyPlayer& p : field.Players()) {
            if (p.id < 0) continue;
            const Decimal old = before[static_cast<std::size_t>(p.id)];
            // Counts a player who ends above the user after gaining at least a fifth. Multiplying
            // both sides avoids a fraction: 1,000 to 1,200 gives 12,000 against 12,000 and counts,
            // 1,190 does not. Players already ahead of the user count too.
            if (p.creds > user && p.creds * Decimal(10) >= old * Decimal(12)) ++passed;
        }
        rounds.push_back({place, passed});
    }
    return rounds;
}

TEST(TournamentRulesTest, NoBigJumpPassesAUserAtOrPastTheMinimumPlace) {
    TournamentField field;
    for (const Round& round : PlayRounds(field, 10, 400, 10)) {
        // The rule under test applies from place 10 on, so a better place would make the next
        // check meaningless.
        ASSERT_GE(round.placeBefore, 10);
        EXPECT_EQ(round.passedWithBigGain, 0) << "place " << round.placeBefore;
    }
    TournamentField unlimited;
    // A minimum place of 101 lies beyond the last of the 100 places, which switches the rule off.
    EXPECT_GT(PlayRounds(unlimited, 101, 400, 1).front().passedWithBigGain, 0)
        << "without the rule such jumps happen";
}

TEST(TournamentRulesTest, AUserInFirstPlaceRefusesNothing) {
    TournamentField held;
    TournamentField free;
    const auto limited = PlayRounds(held, 10, 50'000, 1);
    // The baseline without the rule. From the same seed, a single refusal in the other run would
    // leave different chips somewhere.
    const auto open = PlayRounds(free, 101, 50'000, 1);
    ASSERT_EQ(limited.front().placeBefore, 1);
    for (std::size_t i = 0; i < held.Players().size(); ++i) {
        EXPECT_EQ(held.Players()[i].creds, free.Players()[i].creds);
    }
}

TEST(TournamentRulesTest, TheBoardShowsTheFirstTenWithTheUserAsZero) {
    TournamentField field;
    field.Reset(500);
    // Below everyone else's 500, the user is last, so the ten rows hold plain places and the
    // user's own place and chips come separately.
    field.User().creds = Decimal(100);
    field.Sort();
    const TournamentField::Board board = field.BoardRows();
    EXPECT_EQ(board.positions[0], 1);
    EXPECT_EQ(board.positions[9], 10);
    EXPECT_EQ(board.place, 100);
    EXPECT_EQ(board.userChips, Decimal(100));
    field.User().creds = Decimal(900);
    field.Sort();
    EXPECT_EQ(field.BoardRows().positions[0], 0);
    EXPECT_EQ(field.BoardRows().place, 1);
}

TEST(TournamentSimulatorTest, ASeedRepeatsItsTournamentsAndEveryPlaceIsCounted) {
    // A new simulator for each run keeps state from carrying over, so equal reports come from the
    // seed.
    const auto run = [](int rung, std::int32_t seed) {
        TournamentSimOptions options;
        options.tournaments = 200;
        options.rung = rung;
        options.seed = seed;
        return TournamentSimulator(options).Run();
    };
    const TournamentSimReport first = run(4, 9);
    EXPECT_EQ(first.Format(), run(4, 9).Format());
    EXPECT_NE(first.Format(), run(4, 10).Format());
    std::int64_t counted = 0;
    // The bands must add up to the number of tournaments: none is dropped or counted twice.
    for (std::int64_t band : first.places) counted += band;
    EXPECT_EQ(counted, 200);
    EXPECT_GT(first.endedEarly, 0) << "big bets go broke before the tenth hand";
    // Betting ten chips a hand keeps the user near the buy-in: paid, seldom in the top ten.
    const TournamentSimReport small = run(0, 9);
    EXPECT_EQ(small.places[5], 0);
    EXPECT_GE(small.places[4], 190);
    // A quarter of the buy-in is the smallest prize, so the mean cannot be lower when all are
    // paid. Ten finishes at three buy-ins among 190 quarters would give 0.3875, just under the
    // upper limit.
    EXPECT_GE(small.returnMean, 0.25);
    EXPECT_LT(small.returnMean, 0.4);
    EXPECT_NE(small.Format().find(" (95%), the prize in buy-ins (1: the buy-in back)\n"),
              std::string::npos)
        << small.Format();
}

}  // namespace
}  // namespace zentorra::blackjack
