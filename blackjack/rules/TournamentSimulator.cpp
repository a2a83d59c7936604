/*
 * Plays tournaments one after another and gathers the places and prizes into a report. In each,
 * the user's net result on a hand goes into the standings before the simulated players move.
 * PlayTournament leaves endedEarly_ for Run to read before the next tournament clears it. Both
 * generators run on from one tournament to the next, so a tournament's outcome depends on those
 * played before it.
 */
#include "blackjack/rules/TournamentSimulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "blackjack/rules/BetLadder.h"
#include "blackjack/rules/TournamentRules.h"

namespace zentorra::blackjack {
namespace {

// A level that unlocks every rung.
constexpr std::int32_t kLevel = 10;

SimOptions HandOptions(const TournamentSimOptions& options) {
    SimOptions hands;
    hands.seed = options.seed;
    // Hands are asked for one at a time through PlayHand, so no batch is set.
    hands.hands = 0;
    return hands;
}

}  // namespace

// hands_ is given cards_, so cards_ must stay declared before it in the class.
TournamentSimulator::TournamentSimulator(const TournamentSimOptions& options)
    : options_(options),
      cards_(options.seed),
      // Apart from the cards' generator, as the table's simulated players are.
      opponentsRandom_(options.seed ^ 0x5bd1e995),
      hands_(HandOptions(options), cards_) {}

int TournamentSimulator::PlayTournament() {
    TournamentField field;
    field.Reset(options_.buyin);
    // The first tournament protects the user from place 10 down; later ones draw 50 or 100. At 100
    // the refusal rule acts only while the user is last. The draw comes from the cards' generator,
    // so it shifts the cards that follow.
    const int minPlace = firstTournament_ ? 10 : cards_.next(1, 11) > 6 ? 50 : 100;
    firstTournament_ = false;
    endedEarly_ = false;
    Opponents opponents(opponentsRandom_);
    BetLadder ladder;
    for (int hand = 0; hand < kTournamentHands; ++hand) {
        const std::int64_t chips = field.User().creds.Truncate().ToInt64().value_or(0);
        const BetLadder::Context table{chips, kLevel, true, false};
        ladder.calcBetAmounts(table);
        // A rung above the chips is out of reach: the highest rung below it that they cover.
        int rung = options_.rung;
        while (rung > 0 && ladder.betSetpoints[static_cast<std::size_t>(rung)] > chips) --rung;
        // Rung 0 is taken without a test against the chips; the check after each hand is what
        // stops play below the minimum.
        const std::int32_t bet = ladder.betSetpoints[static_cast<std::size_t>(rung)];
        hands_.SetStake(bet, chips - bet);
        const HandOutcome outcome = hands_.PlayHand();
        field.User().creds += engine::Decimal(outcome.returned - outcome.staked);
        // PlayOpponents reads the user's index as a place, so the new chips must be sorted in
        // first.
        field.Sort();
        field.PlayOpponents(opponents, minPlace);
        if (field.User().creds < engine::Decimal(kTournamentMinChips)) {
            // Running low on the tenth hand does not count as early, since 9 + 1 is not below 10.
            endedEarly_ = hand + 1 < kTournamentHands;
            break;
        }
    }
    return field.UserIndex() + 1;
}

TournamentSimReport TournamentSimulator::Run() {
    TournamentSimReport report;
    report.tournaments = options_.tournaments;
    report.rung = options_.rung;
    double placeSum = 0;
    double sum = 0;
    double squares = 0;
    for (std::int64_t t = 0; t < options_.tournaments; ++t) {
        const int place = PlayTournament();
        report.endedEarly += endedEarly_ ? 1 : 0;
        for (std::size_t band = 0; band < report.places.size(); ++band) {
            // The first band whose end reaches the place takes it: place 7 passes 1, 2 and 4 and
            // lands in the band ending at 10. Without the break it would count in the later bands
            // too.
            if (place <= TournamentSimReport::kBandEnds[band]) {
                ++report.places[band];
                break;
            }
        }
        placeSum += place;
        const double perBuyin =
            static_cast<double>(getTournamentPayout(place - 1, options_.buyin)) /
            static_cast<double>(options_.buyin);
        sum += perBuyin;
        squares += perBuyin * perBuyin;
    }
    // At least 1, so a run of no tournaments reports zeros instead of dividing by zero.
    const auto n = static_cast<double>(std::max<std::int64_t>(report.tournaments, 1));
    report.meanPlace = placeSum / n;
    report.returnMean = sum / n;
    // Rounding can push the difference slightly below zero when the prizes hardly vary, and the
    // square root would then not be a number.
    const double variance = std::max(0.0, squares / n - report.returnMean * report.returnMean);
    report.returnHalfWidth = 1.96 * std::sqrt(variance / n);
    return report;
}

std::string TournamentSimReport::Format() const {
    const auto n = static_cast<double>(std::max<std::int64_t>(tournaments, 1));
    std::string text = fmt::format("tournaments: {}\nbet rung: {}\n", tournaments, rung);
    // The labels are matched to the counts by position, so they must keep the order of kBandEnds.
    const std::array<const char*, 6> bands = {"1st",      "2nd",       "3rd-4th",
                                              "5th-10th", "11th-50th", "51st-100th"};
    for (std::size_t band = 0; band < bands.size(); ++band) {
        text += fmt::format("place {:>10}: {:6.2f}%\n", bands[band],
                            100.0 * static_cast<double>(places[band]) / n);
    }
    text += fmt::format("mean place: {:.2f}\n", meanPlace);
    text +=
        fmt::format("ended below 10 chips: {:.2f}%\n", 100.0 * static_cast<double>(endedEarly) / n);
    text += fmt::format(
        "return per buy-in: {:.4f} +/- {:.4f} (95%), the prize in buy-ins (1: the buy-in back)\n",
        returnMean, returnHalfWidth);
    return text;
}

}  // namespace zentorra::blackjack
