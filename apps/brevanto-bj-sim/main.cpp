// brevanto-bj-sim: plays blackjack hands from a seed over the table's rule classes with a fixed
// basic strategy and prints the natural and dealer-bust rates, the player's return per hand with
// its 95% interval, the side bet's and the insurance's return and the speed; with --tournaments,
// plays whole tournaments at one bet rung and prints the spread of final places and the return
// per buy-in with its 95% interval.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

#include "apps/common/CommandLineChecks.h"
#include "apps/common/ReportedMain.h"
#include "blackjack/rules/BetLadder.h"
#include "blackjack/rules/HandSimulator.h"
#include "blackjack/rules/TournamentSimulator.h"

namespace {

int Run(int argc, char** argv) {
    using zentorra::blackjack::Shaping;
    zentorra::blackjack::SimOptions options;
    std::string insurance = "never";
    std::string shaping = "off";

    CLI::App app{"Plays blackjack hands with the basic strategy and reports the table's figures."};
    app.add_option("--hands", options.hands, "hands to play")
        ->check(zentorra::cli::InRange<std::int64_t>(0, std::numeric_limits<std::int64_t>::max()));
    app.add_option("--seed", options.seed, "seed of the shared generator")
        ->check(zentorra::cli::InRange(std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()));
    app.add_option("--bet", options.bet, "bet per hand")
        ->check(zentorra::cli::InRange(1, 10'000'000));
    app.add_option("--side-bet", options.sideBet, "side bet per hand")
        ->check(zentorra::cli::InRange(0, 10'000'000));
    app.add_option("--insurance", insurance, "never or always")
        ->check(CLI::IsMember({"never", "always"}));
    app.add_option("--shaping", shaping,
                   "off, new (a new player's first deals) or past100 (past the first 100 deals)")
        ->check(CLI::IsMember({"off", "new", "past100"}));
    std::int64_t tournaments = 0;
    int rung = 0;
    app.add_option("--tournaments", tournaments, "tournaments to play instead of single hands")
        ->check(zentorra::cli::InRange<std::int64_t>(1, std::numeric_limits<std::int64_t>::max()));
    app.add_option("--rung", rung, "the tournament ladder rung the user bets (0 to 6)")
        ->check(zentorra::cli::InRange(0, zentorra::blackjack::BetLadder::kRungs - 1));
    CLI11_PARSE(app, argc, argv);

    if (tournaments > 0) {
        zentorra::blackjack::TournamentSimOptions tourney;
        tourney.tournaments = tournaments;
        tourney.seed = options.seed;
        tourney.rung = rung;
        zentorra::blackjack::TournamentSimulator simulator(tourney);
        std::fputs(simulator.Run().Format().c_str(), stdout);
        return 0;
    }

    static const std::map<std::string, Shaping> shapings = {
        {"off", Shaping::Off}, {"new", Shaping::NewPlayer}, {"past100", Shaping::Past100}};
    options.shaping = shapings.at(shaping);
    options.insurance = insurance == "always";

    zentorra::SubtractiveRandom random(options.seed);
    zentorra::blackjack::HandSimulator simulator(options, random);
    std::fputs(simulator.Run().Format().c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return zentorra::cli::RunReportingExceptions(Run, argc, argv);
}
