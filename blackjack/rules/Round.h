#pragma once
// One deal at the table, from the first card to the settlement, without money or views: the
// three hands and their results, the phase that says which controls may act, and each step's
// successor with its wait. The table behaviour charges and pays and runs the successor as a
// delayed named call; the simulator runs it at once. Both deal the same cards from the same
// draws.

#include <array>
#include <cstdint>

#include "blackjack/rules/Hand.h"
#include "blackjack/rules/OutcomeShaping.h"
#include "blackjack/rules/Shoe.h"

namespace zentorra::blackjack {

// The step that follows another, and after how many seconds.
struct Step {
    enum class Name : std::uint8_t {
        None,
        DealInitial,
        CheckInsurance,
        OfferInsurance,
        CheckDealtBlackjacks,
        Decide,
        DealNextHand,
        DealerPlay,
        ComputeHands,
    };
    Name name = Name::None;
    double wait = 0;
    // The dealer's hole card is turned up before the step.
    bool reveal = false;
};

// Told of every result a hand gets, in the order they are set.
class ResultListener {
public:
    virtual ~ResultListener() = default;
    virtual void OnHandResult(int hand, HandResult result, const Hand& cards) = 0;
};

class Round {
public:
    // Which controls are live; a control acts only in the phase that shows it.
    enum class Phase : std::uint8_t { Betting, Dealing, Insurance, Decision, Settled };

    struct Decisions {
        bool doubleDown = false;
        bool split = false;
        bool surrender = false;
    };

    struct DealtBlackjacks {
        bool playerBlackjack = false;
        bool dealerBlackjack = false;
        // Insurance's return (3 times its stake) when the dealer had the blackjack.
        std::int64_t insuranceReturn = 0;
        // 15 times the side bet when player hand 1 is a blackjack.
        std::int64_t sideBetReturn = 0;
        Step next;
    };

    struct HandPay {
        HandResult result = HandResult::UNEVAL;
        // What the hand gives back (stake included), video double included.
        std::int64_t returned = 0;
        // The chips shown on the stack and the dealer's share of them.
        std::int64_t shown = 0;
        std::int64_t dealerPays = 0;
        // The deal's return once this hand was paid.
        std::int64_t returnSoFar = 0;
    };

    struct Settlement {
        std::int64_t r = 0;
        bool anyWon = false;
        bool surrendered = false;
        // A hand lost or busted: the top-up prompt is to be checked.
        bool lostAHand = false;
        // Seconds before the bet controls come back (before any interstitial).
        double wait = 0;
        int handsPaid = 0;
        std::array<HandPay, 2> hands{};
    };

    Round(Shoe& shoe, OutcomeShaping& shaping, SubtractiveRandom& random)
        : shoe_(shoe), shaping_(shaping), random_(random) {}

    void SetListener(ResultListener* listener) { listener_ = listener; }

    // A fresh deal: a full shoe, empty hands, nothing decided.
    void Reset();
    Phase phase() const { return phase_; }
    void SetPhase(Phase phase) { phase_ = phase; }

    // The next of the four initial cards, with the deck numbers of the deal kind; its successor.
    // The hand that got the card is in dealtTo (-1 when all four were dealt).
    Step DealInitial(DealKind kind, int& dealtTo);
    // After the hole card: insurance offered when the dealer shows an ace and the balance covers
    // bet / 2.
    Step CheckInsurance(std::int64_t balance, std::int32_t bet);
    DealtBlackjacks CheckDealtBlackjacks(std::int32_t bet, std::int32_t sideBet);
    Decisions Offer(std::int64_t balance, std::int32_t bet) const;

    // The player's decisions; each answers the step after it.
    Step Hit();
    Step Stand() { return {Step::Name::DealNextHand, 0}; }
    Step DoubleDown();
    // The split's two stages: hand 1's second card moves to hand 2; hand 1 gets a new one.
    void SplitCards();
    Step SplitSecondCard();
    Step DealNextHand();
    Step DealerPlay();
    Settlement ComputeHands(std::int32_t bet, bool tournamentMode);

    // The card of the deck number (the dealer's follows the bust rule while it is on).
    CardCode Deal(int hand, int decknum);
    void SetResult(int hand, HandResult result);

    const Hand& hand(int index) const { return hands_[static_cast<std::size_t>(index)]; }
    HandResult result(int index) const { return results_[static_cast<std::size_t>(index)]; }
    bool IsBlackjack(int index) const;
    int currentHand = PLAYER_HAND_1;
    bool didSplit = false;
    bool didSurrender = false;
    bool boughtInsurance = false;
    std::array<bool, 2> didDoubleDown{};

private:
    Step AfterNewCard();
    HandPay Pay(int hand, std::int32_t bet, bool tournamentMode);

    Shoe& shoe_;
    OutcomeShaping& shaping_;
    SubtractiveRandom& random_;
    ResultListener* listener_ = nullptr;
    std::array<Hand, 3> hands_{};
    std::array<HandResult, 3> results_{};
    Phase phase_ = Phase::Betting;
};

}  // namespace zentorra::blackjack
