// The table's rule classes on their own: card codes and totals, the shoe, chips, ladders and
// shaping.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "blackjack/rules/BetLadder.h"
#include "blackjack/rules/ChipSplit.h"
#include "blackjack/rules/OutcomeShaping.h"
#include "blackjack/rules/Shoe.h"
#include "engine/random/RandomSet.h"

namespace zentorra::blackjack {
namespace {

// Codes of the first deck: face f of suit 0.
constexpr CardCode A = 0, C5 = 4, C6 = 5, C9 = 8, C10 = 9, J = 10, Q = 11, K = 12;

Hand HandOf(std::initializer_list<CardCode> codes) {
    Hand hand;
    for (CardCode code : codes) hand.Add(code);
    return hand;
}

// An ace counts 11 while the total stays within 21, and 1 otherwise: two aces make 11 + 1 = 12,
// and ace, nine, ace makes 11 + 9 + 1 = 21. A natural is 21 in exactly two cards, so king, queen,
// ace is not one.
TEST(BlackjackHand, TotalsAndNaturals) {
    struct Case {
        std::vector<CardCode> cards;
        int total;
        bool natural;
    };
    const std::vector<Case> cases = {
        {{A, C6}, 17, false},   {{A, A}, 12, false},      {{A, C9, A}, 21, false},
        {{K, Q, A}, 21, false}, {{A, K}, 21, true},       {{A, C5, C5}, 21, false},
        {{C10, J}, 20, false},  {{K, C6, C6}, 22, false},
    };
    for (const Case& c : cases) {
        Hand hand;
        for (CardCode code : c.cards) hand.Add(code);
        EXPECT_EQ(hand.Total(), c.total) << c.cards.size() << " cards";
        EXPECT_EQ(hand.IsNatural(), c.natural);
    }
    // Code 25 is the king of the next suit, since 25 = 13 + 12. A pair needs equal faces and not
    // just equal values, so a king and a queen, both worth ten, are no pair.
    EXPECT_TRUE(HandOf({K, 12 + 13}).IsPair());
    EXPECT_FALSE(HandOf({K, Q}).IsPair());
    EXPECT_EQ(CardSuit(13 * 3 + 4), 3);
    // 311 is the last code of the shoe: 311 = 23 * 13 + 12, a king. The face repeats every 13
    // codes, across suits and decks.
    EXPECT_EQ(CardFace(311), 12);
}

// The shoe draws exactly the card the weighted set's linear walk draws from the same generator.
TEST(BlackjackShoe, DrawsMatchTheRandomSetWalk) {
    // Both sets get the same codes in the same order, with weight 1 in the walk. The order
    // matters, because the walk picks a card by its position.
    CardSet fast;
    RandomSet walk;
    for (int code = 0; code < kShoeSize; ++code) {
        fast.Add(static_cast<CardCode>(code));
        walk.add(code, 1);
    }
    for (int seed : {1, 7, 20240314}) {
        RandomSet::Seed(seed);
        // Copies the generator's state, so it must come after Seed and before the first roll. From
        // here on each side advances its own copy.
        SubtractiveRandom a = RandomSet::random();  // the same stream, drawn separately
        for (int round = 0; round < 3; ++round) {
            for (int draw = 0; draw < kShoeSize; ++draw) {
                ASSERT_EQ(fast.Draw(a), walk.roll()) << "seed " << seed << " draw " << draw;
            }
            // Drawing from the empty set must not use up a random number. The walk makes no
            // matching roll here, so an extra step would put the two streams out of line in the
            // next round.
            EXPECT_EQ(fast.Draw(a), 0) << "an empty set yields the ace of diamonds";
            fast.Reset();
            walk.reset();
        }
    }
}

TEST(BlackjackShoe, EveryHandStartsFromAFullShoe) {
    Shoe shoe;
    SubtractiveRandom random(3);
    for (int i = 0; i < 10; ++i) shoe.Draw(Shoe::kDeck, random);
    // The ten cards stay out of the deck until ResetDeck puts them back; drawing alone does not
    // refill it at this point.
    EXPECT_EQ(shoe.Set(Shoe::kDeck).Left(), kShoeSize - 10);
    shoe.ResetDeck();
    EXPECT_EQ(shoe.Set(Shoe::kDeck).Left(), kShoeSize);
}

// An emptied fixed set is refilled, so the thirteenth jack or queen and the seventh forced ace
// are still a jack or queen and an ace.
TEST(BlackjackShoe, FixedSetsRefillWhenDry) {
    Shoe shoe;
    SubtractiveRandom random(11);
    // Forty draws run each small set dry more than once: twelve jacks and queens are gone after 12
    // draws, six aces after 6. Faces count from 0, so 9 is a ten, 12 a king, and 6 to 8 are seven
    // to nine.
    for (int draw = 0; draw < 40; ++draw) {
        const int face = CardFace(shoe.Draw(Shoe::kJacksAndQueens, random));
        EXPECT_TRUE(face == 10 || face == 11) << "draw " << draw;
        EXPECT_TRUE(IsAce(shoe.Draw(Shoe::kJustAces, random)));
        const int ten = CardFace(shoe.Draw(Shoe::kTensAndKings, random));
        EXPECT_TRUE(ten == 9 || ten == 12);
        const int seven = CardFace(shoe.Draw(Shoe::kSevensThruNines, random));
        EXPECT_TRUE(seven >= 6 && seven <= 8);
    }
}

TEST(BlackjackChips, SplitIntoColoursAndDenominations) {
    using C = E_CHIP_COLOR;
    const std::map<std::int64_t, std::vector<C>> cases = {
        {10, {C::GREEN}},
        {125, {C::RED, C::RED, C::GREEN, C::GREEN}},
        {1300, {C::BLACK, C::BLACK, C::BLUE, C::RED, C::RED}},
        {1310, {C::BLUE, C::BLUE, C::RED, C::RED, C::RED}},
        {5000, {C::WHITE}},
        {100000, {C::YELLOW, C::YELLOW}},
        {1000000, {C::PURPLE, C::PURPLE}},
    };
    for (const auto& [amount, colours] : cases) {
        const ChipSplit split = SplitChips(amount);
        std::vector<C> got;
        // `count` bounds the valid chip indexes. The vectors compare element by element, so the
        // order of the colours is checked as well as their number.
        for (int chip = 0; chip < split.count; ++chip) got.push_back(split.Colour(chip));
        EXPECT_EQ(got, colours) << amount;
    }
    EXPECT_EQ(SplitChips(150'000'000).colourOffset, 3);
}

// The rows fit one rule: keep the leading digit and turn the next one into 0 if it is below 4, or
// into 5 otherwise. So 246 gives 250, 375 gives 350 and 1234 gives 1000. Below 100 the hundreds
// digit counts as a leading 0, which is why 39 falls to 0 and 40 rises to 50.
TEST(BlackjackLadder, TwoDigitRounding) {
    const std::map<std::int64_t, std::int32_t> cases = {
        {246, 250}, {375, 350}, {1234, 1000}, {2988, 2500}, {39, 0}, {40, 50}, {99, 50}, {50, 50}};
    for (const auto& [x, rounded] : cases) EXPECT_EQ(BetLadder::R(x), rounded) << x;
}

TEST(BlackjackLadder, RungsFollowTheBalance) {
    using Rungs = std::array<std::int32_t, 7>;
    // After the fixed 20, the rungs fit 2, 5, 15, 35, 60 and 100 percent of the balance, rounded
    // by R: 2 percent of 12345 is 246, which becomes 250. The row for 1000 has the rungs that 2500
    // would give, so its upper rungs exceed the balance. The last row stops at 10000000.
    const std::vector<std::pair<std::int64_t, Rungs>> bets = {
        {1000, {20, 50, 100, 350, 850, 1500, 2500}},
        {5000, {20, 100, 250, 750, 1500, 3000, 5000}},
        {12345, {20, 250, 600, 1500, 4000, 7500, 10000}},
        {100000, {20, 2000, 5000, 15000, 35000, 60000, 100000}},
        {50'000'000, {20, 200000, 500000, 1500000, 3500000, 6000000, 10000000}},
    };
    for (const auto& [balance, rungs] : bets) {
        BetLadder ladder;
        ladder.calcBetAmounts({balance, 10, false, false});
        EXPECT_EQ(ladder.betSetpoints, rungs) << balance;
    }
    // The side ladder begins at 0, which is no side bet. Its top rung stays under the balance in
    // both rows: 4500 of 5000 and 95000 of 100000.
    const std::vector<std::pair<std::int64_t, Rungs>> sides = {
        {5000, {0, 10, 50, 250, 950, 2500, 4500}},
        {100000, {0, 10, 1500, 5500, 15000, 55000, 95000}},
    };
    for (const auto& [balance, rungs] : sides) {
        BetLadder ladder;
        ladder.calcBetAmounts({balance, 10, false, false});
        EXPECT_EQ(ladder.sideBetSetpoints, rungs) << balance;
    }
}

TEST(BlackjackLadder, ControlsAndFirstBet) {
    BetLadder ladder;
    const BetLadder::Context rich{1000, 10, false, false};
    ladder.calcBetAmounts(rich);
    EXPECT_FALSE(ladder.betInfos[4].greyed) << "850 is covered, 1500 is not";
    EXPECT_TRUE(ladder.betInfos[5].greyed);
    EXPECT_TRUE(ladder.betInfos[6].greyed);

    // Doubling 600 would give 1200, more than the balance of 1000, so the bet stops at the balance
    // even though 1000 is not a rung.
    ladder.bet = 600;
    ladder.doubleBetPressed(rich);
    EXPECT_EQ(ladder.bet, 1000);

    // Habits: M = 100 gives 130; S = 50 gives 60 (halves to even), S = 150 gives 160.
    BetLadder habits;
    const BetLadder::Context table{100000, 10, false, false};
    habits.calcBetAmounts(table);
    EXPECT_EQ(habits.SetBetFromMode(table, 100, 50), 130);
    EXPECT_EQ(habits.sideBet, 60);
    habits.SetBetFromMode(table, 100, 150);
    EXPECT_EQ(habits.sideBet, 160);

    // Bet all at a balance that is not a multiple of 10.
    BetLadder all;
    all.betAllPressed({12345, 10, false, false});
    // The odd 5 is left over, because bets are whole tens.
    EXPECT_EQ(all.bet, 12340);
    EXPECT_TRUE(all.playerIsMaxBetting);

    // A dropped balance takes the bet to the highest covered rung at the end of a deal.
    BetLadder drop;
    drop.bet = 2500;
    drop.calcBetAmounts({2400, 10, false, false});
    // 2400 covers the rung of 1500 but not the next one, 2500. The bet lands on a rung and not on
    // the balance itself.
    EXPECT_EQ(drop.bet, 1500);
}

// The side bet is capped like the bet, so 15 times it stays far inside 64 bits and no balance
// wraps it.
TEST(BlackjackLadder, MaxSideBetIsCapped) {
    BetLadder ladder;
    ladder.bet = 20;
    // 5000000000 does not fit into 32 bits, so the cap has to apply before the amount is narrowed.
    ladder.setMaxSideBet({5'000'000'000, 10, false, false});
    EXPECT_EQ(ladder.sideBet, BetLadder::kMaxBet);
    ladder.setMaxSideBet({905, 10, false, false});
    // The main bet of 20 comes off first: 905 - 20 = 885, which is cut to whole tens, 880.
    EXPECT_EQ(ladder.sideBet, 880);
    ladder.doubleBetPressed({5'000'000'000, 10, false, false});
    ladder.doubleBetPressed({5'000'000'000, 10, false, false});
    EXPECT_LE(ladder.bet, BetLadder::kMaxBet);
}

TEST(BlackjackShaping, DealChoiceOrder) {
    struct Case {
        const char* name;
        bool allowForceWins;
        bool maxBetting;
        std::int32_t level;
        std::int32_t experience;
        DealKind expected;
        DealKind then;
    };
    const std::vector<Case> cases = {
        {"forced on request", true, true, 2, 50, DealKind::ForcedBlackjack, DealKind::ForcedTwenty},
        {"bet all", false, true, 2, 50, DealKind::ForcedTwenty, DealKind::ForcedBlackjack},
        {"early blackjack", false, false, 2, 40, DealKind::ForcedBlackjack, DealKind::Normal},
        {"too little experience", false, false, 2, 39, DealKind::Normal, DealKind::Normal},
        {"level 3", false, false, 3, 90, DealKind::Normal, DealKind::Normal},
    };
    for (const Case& c : cases) {
        // Shaping and statistics are new for each case but shared by its two calls, so the second
        // call sees that the first forced deal is used up. In "bet all" the forced twenty comes
        // first; level 2 with 50 experience then qualifies for the early blackjack, which needs at
        // least 40.
        OutcomeShaping shaping;
        shaping.allowForceWins = c.allowForceWins;
        OutcomeShaping::Stats stats;
        SubtractiveRandom random(5);
        EXPECT_EQ(
            shaping.ChooseDeal(stats, c.level, c.experience, c.maxBetting, false, random).kind,
            c.expected)
            << c.name;
        // Each forced deal comes once; the next rule in the order follows.
        EXPECT_EQ(
            shaping.ChooseDeal(stats, c.level, c.experience, c.maxBetting, false, random).kind,
            c.then)
            << c.name;
    }
}

TEST(BlackjackShaping, HelpValueAndEarlyBusts) {
    OutcomeShaping shaping;
    shaping.modPlayerSuck(true);
    EXPECT_EQ(shaping.playerSuckHelp, -40);
    // Five calls with false raise the value by 50 in all, from -40 to 10.
    for (int i = 0; i < 5; ++i) shaping.modPlayerSuck(false);
    EXPECT_EQ(shaping.playerSuckHelp, 10);

    OutcomeShaping early;
    OutcomeShaping::Stats stats;
    SubtractiveRandom random(9);
    int busts = 0;
    for (int deal = 0; deal < 100; ++deal) {
        // Counts a deal when it belongs to the early phase and the dealer is also set to bust.
        busts += early.ChooseDeal(stats, 10, 0, false, false, random).earlyBustCount > 0 &&
                 early.dealerAutoBust;
    }
    // The statistic counts deals and not busts: it stands at 100 although about a quarter of them
    // were set to bust.
    EXPECT_EQ(stats[OutcomeShaping::kDealerAutoBust], engine::Decimal(100));
    // At a chance of one in four, 100 deals have a standard deviation of about 4.3, so 13 allows
    // three of them on either side. The fixed seed makes the count repeat.
    EXPECT_NEAR(busts, 25, 13);
    // From the 101st deal the help value decides: never at -40, always at 100.
    early.playerSuckHelp = -40;
    for (int deal = 0; deal < 50; ++deal) {
        early.ChooseDeal(stats, 10, 0, false, false, random);
        EXPECT_FALSE(early.dealerAutoBust);
    }
    early.playerSuckHelp = 100;
    for (int deal = 0; deal < 50; ++deal) {
        early.ChooseDeal(stats, 10, 0, false, false, random);
        EXPECT_TRUE(early.dealerAutoBust);
    }
}

// Seeded deals under the bust rule: no ace up, a hard 12 to 16, bust on the third card.
TEST(BlackjackShaping, DealerBustRule) {
    for (int seed = 1; seed <= 2000; ++seed) {
        SubtractiveRandom random(seed);
        Hand dealer;
        // The card depends on the hand so far, so each one must be added before the next is asked
        // for.
        dealer.Add(OutcomeShaping::DealerBustCard(dealer, random));
        EXPECT_FALSE(IsAce(dealer.Card(0)));
        dealer.Add(OutcomeShaping::DealerBustCard(dealer, random));
        EXPECT_GE(dealer.Total(), 12);
        EXPECT_LE(dealer.Total(), 16);
        EXPECT_FALSE(dealer.IsSoft());
        dealer.Add(OutcomeShaping::DealerBustCard(dealer, random));
        // The third card has to fit the total: a hard 12 busts only with a card worth ten, 12 + 10
        // = 22, while a hard 16 busts with a six or higher.
        EXPECT_GT(dealer.Total(), 21) << "seed " << seed;
    }
}

}  // namespace
}  // namespace zentorra::blackjack
