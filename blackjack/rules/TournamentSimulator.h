#pragma once
// Plays whole tournaments over the table's rule classes: the user bets one rung of the
// tournament ladder with the basic strategy for ten hands (or until below 10 chips), the 99
// simulated players play their hands after each, and the place decides the prize. A seed
// repeats its figures.

#include <array>
#include <cstdint>
#include <string>

#include "blackjack/rules/HandSimulator.h"

namespace zentorra::blackjack {

struct TournamentSimOptions {
    std::int64_t tournaments = 1000;
    std::int32_t seed = 1;
    int rung = 0;
    std::int32_t buyin = 1000;
};

struct TournamentSimReport {
    // The prize bands of the selection screen: 1, 2, 3-4, 5-10, 11-50, 51-100.
    static constexpr std::array<int, 6> kBandEnds = {1, 2, 4, 10, 50, 100};

    std::int64_t tournaments = 0;
    int rung = 0;
    std::array<std::int64_t, 6> places{};
    double meanPlace = 0;
    double returnMean = 0;        // prize per buy-in
    double returnHalfWidth = 0;   // of the 95% interval
    std::int64_t endedEarly = 0;  // below 10 chips before the tenth hand

    std::string Format() const;
};

class TournamentSimulator {
public:
    explicit TournamentSimulator(const TournamentSimOptions& options);

    // The place of one tournament, 1 to 100.
    int PlayTournament();
    TournamentSimReport Run();

private:
    TournamentSimOptions options_;
    SubtractiveRandom cards_;
    SubtractiveRandom opponentsRandom_;
    HandSimulator hands_;
    bool firstTournament_ = true;
    bool endedEarly_ = false;
};

}  // namespace zentorra::blackjack
