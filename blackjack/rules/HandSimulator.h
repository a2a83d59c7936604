#pragma once
// Plays hands over the table's own rule classes with the basic strategy, for figures over many
// hands: naturals, dealer busts, the player's return per hand with its 95% interval, the side
// bet's and the insurance's return. A seed repeats its figures.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "blackjack/rules/OutcomeShaping.h"
#include "blackjack/rules/Round.h"
#include "blackjack/rules/Shoe.h"
#include "engine/random/SubtractiveRandom.h"

namespace zentorra::blackjack {

enum class Shaping : std::uint8_t { Off, NewPlayer, Past100 };

struct SimOptions {
    std::int64_t hands = 1'000'000;
    std::int32_t seed = 1;
    std::int32_t bet = 100;
    std::int32_t sideBet = 0;
    bool insurance = false;
    Shaping shaping = Shaping::Off;
};

struct SimReport {
    std::int64_t hands = 0;
    std::int64_t naturals = 0;
    std::int64_t dealerBusts = 0;
    double returnMean = 0;       // per initial bet
    double returnHalfWidth = 0;  // of the 95% interval
    // Per unit staked; none when nothing was staked on it.
    std::optional<double> sideBetReturn;
    std::optional<double> insuranceReturn;
    std::int64_t insuranceTaken = 0;
    double seconds = 0;

    // The figures, one per line; the speed last, on a line of its own.
    std::string Format() const;
};

// What one hand dealt and returned.
struct HandOutcome {
    std::int64_t staked = 0;    // bet, doubles and splits
    std::int64_t returned = 0;  // the settlement's return
    std::int64_t sideBetReturn = 0;
    std::int64_t insuranceStake = 0;
    std::int64_t insuranceReturn = 0;
    bool natural = false;
    bool dealerBust = false;
};

class HandSimulator {
public:
    HandSimulator(const SimOptions& options, SubtractiveRandom& random);

    // Told of every stake in the order the table charges them (the table also feeds each to
    // the secret bonus, which draws from the shared generator).
    std::function<void(std::int64_t)> onStake;

    HandOutcome PlayHand();
    SimReport Run();
    // The bet of the hands to come and the balance their decisions see (a tournament's chips).
    void SetStake(std::int32_t bet, std::int64_t balance);

    const Round& round() const { return round_; }
    OutcomeShaping& shaping() { return shaping_; }

private:
    void Stake(std::int64_t amount, HandOutcome& outcome, bool main);
    Step Decide(HandOutcome& outcome);

    SimOptions options_;
    SubtractiveRandom& random_;
    Shoe shoe_;
    OutcomeShaping shaping_;
    Round round_;
    OutcomeShaping::Stats stats_;
    std::int64_t balance_;
};

}  // namespace zentorra::blackjack
