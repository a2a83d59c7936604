/*
 * Plays a blackjack deal as a chain of small steps: a step changes the hands or results and
 * answers which step comes next and after what wait, so the caller sets the pace. A hand stays
 * open while its result is UNEVAL, and that value decides whether the dealer still draws and which
 * hands the settlement compares. currentHand and didSplit steer the player's turns, so they must
 * be right before DealNextHand runs. Reset comes before the first card, and ComputeHands comes
 * last because it fills in the results still open and pays from them.
 */
#include "blackjack/rules/Round.h"

namespace zentorra::blackjack {

// The results are cleared directly, not through SetResult, so the listener hears nothing. The
// phase, the listener and any cards stacked in the shoe stay as they were.
void Round::Reset() {
    shoe_.ResetDeck();
    for (Hand& cards : hands_) cards.Clear();
    results_.fill(HandResult::UNEVAL);
    didSplit = false;
    didSurrender = false;
    boughtInsurance = false;
    didDoubleDown.fill(false);
    currentHand = PLAYER_HAND_1;
}

// While dealerAutoBust is on, the dealer's card is chosen from the cards already held; decknum is
// ignored and the shoe, stacked cards included, is not touched.
CardCode Round::Deal(int hand, int decknum) {
    Hand& cards = hands_[static_cast<std::size_t>(hand)];
    const CardCode code = hand == DEALER_HAND && shaping_.dealerAutoBust
                              ? OutcomeShaping::DealerBustCard(cards, random_)
                              : shoe_.Draw(decknum, random_);
    cards.Add(code);
    return code;
}

// The result is stored before the listener is told, so a listener that reads it back sees the new
// value. A hand may be set more than once, and each call is reported.
void Round::SetResult(int hand, HandResult result) {
    results_[static_cast<std::size_t>(hand)] = result;
    if (listener_ != nullptr) listener_->OnHandResult(hand, result, this->hand(hand));
}

// The flag makes this true for whichever hand is asked about, the dealer's too, so with it on
// CheckDealtBlackjacks ends in a push.
bool Round::IsBlackjack(int index) const {
    return shaping_.isBlackjackHackEnabled || hand(index).IsNatural();
}

// The card due is worked out from the hand sizes alone, so no counter is kept: player, dealer,
// player, dealer. Each call deals at most one card; a fifth call deals none and answers an empty
// step.
Step Round::DealInitial(DealKind kind, int& dealtTo) {
    const std::array<int, 4>& decks = DeckPlan(kind);
    const Hand& player = hand(PLAYER_HAND_1);
    const Hand& dealer = hand(DEALER_HAND);
    dealtTo = -1;
    if (player.Empty()) {
        dealtTo = PLAYER_HAND_1;
        Deal(PLAYER_HAND_1, decks[0]);
    } else if (dealer.Empty()) {
        dealtTo = DEALER_HAND;
        Deal(DEALER_HAND, decks[1]);
    } else if (player.Count() == 1) {
        dealtTo = PLAYER_HAND_1;
        Deal(PLAYER_HAND_1, decks[2]);
    } else if (dealer.Count() == 1) {
        dealtTo = DEALER_HAND;
        Deal(DEALER_HAND, decks[3]);
        return {Step::Name::CheckInsurance, 0.8};
    } else {
        return {};
    }
    return {Step::Name::DealInitial, 0.4};
}

Step Round::CheckInsurance(std::int64_t balance, std::int32_t bet) {
    boughtInsurance = false;
    const Hand& dealer = hand(DEALER_HAND);
    // The empty test must come first because Card(0) is read right after it. The half is a
    // whole-number division: a bet of 25 needs a balance of 12.
    if (!dealer.Empty() && IsAce(dealer.Card(0)) && balance >= bet / 2) {
        return {Step::Name::OfferInsurance, 0};
    }
    return {Step::Name::CheckDealtBlackjacks, 0};
}

// The dealer is judged first because the player's branch reads the dealer's result to tell a push
// from a win. With a bet of 25, insurance returns 3 * 12 = 36. The side bet depends on the
// player's blackjack alone, so it also pays on a push.
Round::DealtBlackjacks Round::CheckDealtBlackjacks(std::int32_t bet, std::int32_t sideBet) {
    DealtBlackjacks dealt;
    dealt.dealerBlackjack = IsBlackjack(DEALER_HAND);
    if (boughtInsurance && dealt.dealerBlackjack) {
        dealt.insuranceReturn = 3 * static_cast<std::int64_t>(bet / 2);
    }
    if (dealt.dealerBlackjack) SetResult(DEALER_HAND, HandResult::BJ);
    dealt.playerBlackjack = IsBlackjack(PLAYER_HAND_1);
    if (dealt.playerBlackjack) {
        if (result(DEALER_HAND) == HandResult::BJ) {
            SetResult(PLAYER_HAND_1, HandResult::PUSH);
            // This replaces the BJ set above, so the listener hears two results for the dealer in
            // a push.
            SetResult(DEALER_HAND, HandResult::PUSH);
        } else {
            SetResult(PLAYER_HAND_1, HandResult::BJ);
            SetResult(DEALER_HAND, HandResult::LOST);
        }
        dealt.sideBetReturn = 15 * static_cast<std::int64_t>(sideBet);
    } else if (result(DEALER_HAND) == HandResult::BJ) {
        SetResult(PLAYER_HAND_1, HandResult::LOST);
    }
    // The player's hand is still open only when neither side has a blackjack. Otherwise DealerPlay
    // turns up the hole card, finds the hand decided and goes on to ComputeHands without drawing.
    dealt.next = result(PLAYER_HAND_1) == HandResult::UNEVAL
                     ? Step{Step::Name::Decide, 0}
                     : Step{Step::Name::DealerPlay, 1.4, true};
    return dealt;
}

Round::Decisions Round::Offer(std::int64_t balance, std::int32_t bet) const {
    Decisions offer;
    const Hand& cards = hand(currentHand);
    // Doubling and splitting each need a further full bet, hence the balance test; surrender does
    // not. After a split a two-card hand may still double, but not split again or surrender.
    if (cards.Count() == 2 && balance >= bet) {
        offer.doubleDown = true;
        offer.split = !didSplit && cards.IsPair();
    }
    offer.surrender = cards.Count() == 2 && !didSplit;
    return offer;
}

Step Round::Hit() {
    Deal(currentHand, Shoe::kDeck);
    const int total = hand(currentHand).Total();
    // A total of exactly 21 ends the turn too, but its result stays UNEVAL so that it is compared
    // with the dealer's total later.
    if (total <= 20) return {Step::Name::Decide, 0};
    if (total > 21) SetResult(currentHand, HandResult::BUST);
    return {Step::Name::DealNextHand, 0.8};
}

// One card is dealt and the turn ends whatever the total. The flag belongs to this hand alone, and
// Pay reads it to count the bet twice.
Step Round::DoubleDown() {
    didDoubleDown[static_cast<std::size_t>(currentHand)] = true;
    Deal(currentHand, Shoe::kDeck);
    if (hand(currentHand).Total() > 21) SetResult(currentHand, HandResult::BUST);
    return {Step::Name::DealNextHand, 0.8};
}

// Both hands hold one card fewer than a playable pair needs after this: hand 1 is completed by
// SplitSecondCard, hand 2 by DealNextHand once hand 1 is finished.
void Round::SplitCards() {
    didSplit = true;
    hands_[PLAYER_HAND_2].Add(hands_[PLAYER_HAND_1].TakeLast());
}

Step Round::AfterNewCard() {
    // A blackjack made after a split ends that hand's turn and is paid at the blackjack rate in
    // Pay.
    if (IsBlackjack(currentHand)) {
        SetResult(currentHand, HandResult::BJ);
        return {Step::Name::DealNextHand, 0.8};
    }
    return {Step::Name::Decide, 0};
}

Step Round::SplitSecondCard() {
    Deal(currentHand, Shoe::kDeck);
    return AfterNewCard();
}

Step Round::DealNextHand() {
    // Moving currentHand on makes this branch run once per deal; the next call, after hand 2,
    // falls through to the dealer.
    if (currentHand == PLAYER_HAND_1 && didSplit) {
        currentHand = PLAYER_HAND_2;
        Deal(PLAYER_HAND_2, Shoe::kDeck);
        return AfterNewCard();
    }
    return {Step::Name::DealerPlay, 0.8, true};
}

// Draws one card per call and names itself as the next step until the dealer stands. After a
// split, one open hand is enough to make the dealer play.
Step Round::DealerPlay() {
    const bool decided = result(PLAYER_HAND_1) != HandResult::UNEVAL &&
                         (!didSplit || result(PLAYER_HAND_2) != HandResult::UNEVAL);
    if (decided) return {Step::Name::ComputeHands, 0};
    const Hand& dealer = hand(DEALER_HAND);
    // The dealer stands on 17 or more, or on five cards even when they total 16 or less.
    if (dealer.Total() <= 16 && dealer.Count() < 5) {
        Deal(DEALER_HAND, Shoe::kDeck);
        return {Step::Name::DealerPlay, 0.8};
    }
    if (dealer.Total() > 21) SetResult(DEALER_HAND, HandResult::BUST);
    return {Step::Name::ComputeHands, 0.2};
}

// Surrender is settled first and pays no hand: half the bet comes back, 12 of 25, and handsPaid
// stays 0. Otherwise each open hand gets its result before it is paid, while hands already bust or
// blackjack keep theirs.
Round::Settlement Round::ComputeHands(std::int32_t bet, bool tournamentMode) {
    Settlement settled;
    if (didSurrender) {
        settled.surrendered = true;
        settled.lostAHand = true;
        settled.r = bet / 2;
        shaping_.modPlayerSuck(false);
        return settled;
    }
    const int last = didSplit ? PLAYER_HAND_2 : PLAYER_HAND_1;
    for (int h = PLAYER_HAND_1; h <= last; ++h) {
        if (result(h) == HandResult::UNEVAL) {
            const HandResult dealer = result(DEALER_HAND);
            if (dealer == HandResult::BJ || dealer == HandResult::WON) {
                SetResult(h, HandResult::LOST);
            } else if (dealer == HandResult::PUSH) {
                SetResult(h, HandResult::PUSH);
            } else if (dealer == HandResult::LOST || dealer == HandResult::BUST) {
                SetResult(h, HandResult::WON);
            } else {
                const int p = hand(h).Total();
                const int d = hand(DEALER_HAND).Total();
                const HandResult mine =
                    p == d ? HandResult::PUSH : (p > d ? HandResult::WON : HandResult::LOST);
                SetResult(h, mine);
                // After a split the dealer's result must stay open. If hand 1 won 20 to 18 and the
                // dealer were marked LOST, hand 2 with 17 would be taken as WON by the branches
                // above instead of losing on totals.
                if (!didSplit) {
                    SetResult(DEALER_HAND, p == d ? HandResult::PUSH
                                                  : (p > d ? HandResult::LOST : HandResult::WON));
                }
            }
        }
        HandPay pay = Pay(h, bet, tournamentMode);
        settled.r += pay.returned;
        pay.returnSoFar = settled.r;
        settled.anyWon = settled.anyWon || pay.result == HandResult::WON;
        settled.lostAHand =
            settled.lostAHand || pay.result == HandResult::LOST || pay.result == HandResult::BUST;
        if (pay.result == HandResult::WON || pay.result == HandResult::BJ) settled.wait = 1;
        settled.hands[static_cast<std::size_t>(h)] = pay;
        ++settled.handsPaid;
    }
    return settled;
}

// A bet of 100 that was doubled down and won gives a = 200 and returns 400, or 800 with the video
// double; shown and dealerPays stay at 400 and 200.
Round::HandPay Round::Pay(int hand, std::int32_t bet, bool tournamentMode) {
    HandPay pay;
    pay.result = result(hand);
    const std::int64_t m = didDoubleDown[static_cast<std::size_t>(hand)] ? 2 : 1;
    const bool doubled = !tournamentMode && shaping_.applyWatchVideoMultiplier;
    switch (pay.result) {
        case HandResult::WON: {
            const std::int64_t a = static_cast<std::int64_t>(bet) * m;
            pay.shown = 2 * a;
            pay.dealerPays = a;
            pay.returned = 2 * a;
            break;
        }
        case HandResult::BJ: {
            // The half is cut toward zero: a bet of 25 earns 37 and returns 62.
            const auto b = static_cast<std::int64_t>(static_cast<float>(bet) * 1.5F);
            pay.shown = bet + b;
            pay.dealerPays = b;
            pay.returned = bet + b;
            break;
        }
        // A push gives back the whole stake, doubled down or not, and leaves before the video
        // double. Lost and bust hands leave the same way with a return of 0.
        case HandResult::PUSH:
            pay.returned = static_cast<std::int64_t>(bet) * m;
            shaping_.modPlayerSuck(false);
            return pay;
        default:
            shaping_.modPlayerSuck(false);
            return pay;
    }
    // A watched video doubles each winning hand's own return once.
    if (doubled) {
        pay.returned *= 2;
        shaping_.allowForceWins = false;
    }
    shaping_.modPlayerSuck(true);
    return pay;
}

}  // namespace zentorra::blackjack
