/*
 * Plays whole hands without a table and turns their results into averages. PlayHand charges the
 * stakes, chooses the deal, then follows the Step that each Round call returns until the hand is
 * ready to settle, asking Decide whenever the player must act. Run repeats PlayHand and sums the
 * outcomes into a SimReport, which Format prints. The generator, the shaping state and stats_
 * carry over from hand to hand, so the order of calls affects the figures and a second Run
 * continues from the first.
 */
#include "blackjack/rules/HandSimulator.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "blackjack/rules/BasicStrategy.h"

namespace zentorra::blackjack {
namespace {

// Far above any stake, so the simulated balance never limits a decision.
constexpr std::int64_t kBalance = std::numeric_limits<std::int64_t>::max() / 4;
// A level past the early forced blackjack.
constexpr std::int32_t kLevel = 10;

// A return with its sign, "n/a" for a bet never placed.
std::string Percent(const std::optional<double>& share) {
    // The share is a fraction: -0.07 prints as "-7.0000%".
    return share ? fmt::format("{:+.4f}%", 100.0 * *share) : "n/a";
}

}  // namespace

// shoe_ and shaping_ are passed to round_, so they must stay declared before it in the class. The
// generator is held by reference and must outlive the simulator.
HandSimulator::HandSimulator(const SimOptions& options, SubtractiveRandom& random)
    : options_(options), random_(random), round_(shoe_, shaping_, random), balance_(kBalance) {
    if (options_.shaping == Shaping::Past100) {
        // Starting the count at its limit makes DecideDealerBust skip the one-in-four rule and use
        // the help value from the first hand.
        stats_[OutcomeShaping::kDealerAutoBust] = OutcomeShaping::kEarlyBustDeals;
    }
}

// Only main stakes enter outcome.staked, which the player's return is measured against. Side bets
// and insurance are still reported to onStake but are accounted for separately.
void HandSimulator::Stake(std::int64_t amount, HandOutcome& outcome, bool main) {
    if (main) outcome.staked += amount;
    if (onStake) onStake(amount);
}

// Plays one decision and returns the step that follows it. The extra stake of a double or split is
// reported before the round acts, because an onStake handler may draw from the shared generator
// and so change the cards that follow.
Step HandSimulator::Decide(HandOutcome& outcome) {
    const Hand& cards = round_.hand(round_.currentHand);
    const Round::Decisions offer = round_.Offer(balance_, options_.bet);
    switch (BasicStrategy(cards, round_.hand(DEALER_HAND).Card(0), offer)) {
        case Action::Hit:
            return round_.Hit();
        case Action::Stand:
            return round_.Stand();
        case Action::DoubleDown:
            Stake(options_.bet, outcome, true);
            return round_.DoubleDown();
        case Action::Split:
            Stake(options_.bet, outcome, true);
            round_.SplitCards();
            return round_.SplitSecondCard();
        case Action::Surrender:
            // Surrender goes straight to settlement, so the dealer's play is skipped; the flag is
            // set first so that it is in place by then.
            round_.didSurrender = true;
            return {Step::Name::ComputeHands, 0};
    }
    return round_.Stand();
}

// Takes effect for later hands. Run divides each result by this bet, so it must not be 0.
void HandSimulator::SetStake(std::int32_t bet, std::int64_t balance) {
    options_.bet = bet;
    balance_ = balance;
}

HandOutcome HandSimulator::PlayHand() {
    HandOutcome outcome;
    Stake(options_.bet, outcome, true);
    // Reported even when the side bet is 0, so onStake gets both opening calls for every hand.
    Stake(options_.sideBet, outcome, false);
    round_.Reset();
    DealKind kind = DealKind::Normal;
    // With shaping off, ChooseDeal is not called and takes nothing from the generator. Otherwise
    // the fixed level, zero experience and no max betting rule out the forced deals that depend on
    // them.
    if (options_.shaping != Shaping::Off) {
        kind = shaping_.ChooseDeal(stats_, kLevel, engine::Decimal(0), false, false, random_).kind;
    }
    int dealtTo = -1;
    Step step{Step::Name::DealInitial, 0};
    while (step.name == Step::Name::DealInitial) step = round_.DealInitial(kind, dealtTo);
    step = round_.CheckInsurance(balance_, options_.bet);
    if (step.name == Step::Name::OfferInsurance && options_.insurance) {
        round_.boughtInsurance = true;
        // Whole credits only: a bet of 25 buys insurance for 12.
        outcome.insuranceStake = options_.bet / 2;
        Stake(outcome.insuranceStake, outcome, false);
    }
    const Round::DealtBlackjacks dealt =
        round_.CheckDealtBlackjacks(options_.bet, options_.sideBet);
    // Read before any decision, because a split hand of an ace and a ten would also pass
    // IsNatural.
    outcome.natural = round_.hand(PLAYER_HAND_1).IsNatural();
    outcome.insuranceReturn = dealt.insuranceReturn;
    outcome.sideBetReturn = dealt.sideBetReturn;
    step = dealt.next;
    while (step.name != Step::Name::ComputeHands && step.name != Step::Name::None) {
        switch (step.name) {
            case Step::Name::Decide:
                step = Decide(outcome);
                break;
            case Step::Name::DealNextHand:
                step = round_.DealNextHand();
                break;
            case Step::Name::DealerPlay:
                step = round_.DealerPlay();
                break;
            default:
                step = {};
                break;
        }
    }
    // Settles the hand whichever step ended the loop, so a surrendered hand is settled here too.
    outcome.returned = round_.ComputeHands(options_.bet, false).r;
    outcome.dealerBust = round_.result(DEALER_HAND) == HandResult::BUST;
    return outcome;
}

SimReport HandSimulator::Run() {
    SimReport report;
    double sum = 0;
    double squares = 0;
    std::int64_t sideStaked = 0;
    std::int64_t sideReturned = 0;
    std::int64_t insuranceStaked = 0;
    std::int64_t insuranceReturned = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < options_.hands; ++i) {
        const HandOutcome hand = PlayHand();
        // Measured in initial bets: a lost double at a bet of 100 stakes 200, returns 0 and counts
        // as -2.
        const double result =
            static_cast<double>(hand.returned - hand.staked) / static_cast<double>(options_.bet);
        sum += result;
        squares += result * result;
        report.naturals += hand.natural ? 1 : 0;
        report.dealerBusts += hand.dealerBust ? 1 : 0;
        sideStaked += options_.sideBet;
        sideReturned += hand.sideBetReturn;
        insuranceStaked += hand.insuranceStake;
        insuranceReturned += hand.insuranceReturn;
        report.insuranceTaken += hand.insuranceStake > 0 ? 1 : 0;
    }
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report.hands = options_.hands;
    // At least 1, so a run of no hands reports zeros instead of dividing by zero.
    const auto n = static_cast<double>(std::max<std::int64_t>(report.hands, 1));
    report.returnMean = sum / n;
    // Rounding can leave this difference slightly below zero, and its square root would then be
    // NaN.
    const double variance = std::max(0.0, squares / n - report.returnMean * report.returnMean);
    // A variance of 1.21 over 1,000,000 hands gives 1.96 * 0.0011, or about 0.0022 bets either
    // way.
    report.returnHalfWidth = 1.96 * std::sqrt(variance / n);
    // Net of the stake: 930 returned on 1000 staked is -0.07. With nothing staked the field stays
    // empty and prints as "n/a".
    if (sideStaked > 0) {
        report.sideBetReturn =
            static_cast<double>(sideReturned - sideStaked) / static_cast<double>(sideStaked);
    }
    if (insuranceStaked > 0) {
        report.insuranceReturn = static_cast<double>(insuranceReturned - insuranceStaked) /
                                 static_cast<double>(insuranceStaked);
    }
    return report;
}

std::string SimReport::Format() const {
    const auto n = static_cast<double>(std::max<std::int64_t>(hands, 1));
    std::string text;
    text += fmt::format("hands: {}\n", hands);
    text += fmt::format("natural rate: {:.4f}%\n", 100.0 * static_cast<double>(naturals) / n);
    text +=
        fmt::format("dealer bust rate: {:.4f}%\n", 100.0 * static_cast<double>(dealerBusts) / n);
    text += fmt::format("player return per hand: {:+.4f}% (95% interval {:+.4f}% to {:+.4f}%)\n",
                        100.0 * returnMean, 100.0 * (returnMean - returnHalfWidth),
                        100.0 * (returnMean + returnHalfWidth));
    text += "side-bet return: " + Percent(sideBetReturn) + "\n";
    text +=
        fmt::format("insurance return: {} ({} taken)\n", Percent(insuranceReturn), insuranceTaken);
    text += fmt::format("hands per second: {:.0f}\n",
                        seconds > 0 ? static_cast<double>(hands) / seconds : 0.0);
    return text;
}

}  // namespace zentorra::blackjack
