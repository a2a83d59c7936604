// One blackjack hand over the table's rule classes: deal, basic-strategy decisions, dealer,
// settlement; the 99 simulated players' hands after a tournament deal; a whole simulated
// tournament.

#include <benchmark/benchmark.h>

#include "blackjack/rules/HandSimulator.h"
#include "blackjack/rules/TournamentRules.h"
#include "blackjack/rules/TournamentSimulator.h"

namespace {

void BM_BlackjackHand(benchmark::State& state) {
    zentorra::blackjack::SimOptions options;
    options.sideBet = 10;
    zentorra::SubtractiveRandom random(1);
    zentorra::blackjack::HandSimulator simulator(options, random);
    for (auto _ : state) benchmark::DoNotOptimize(simulator.PlayHand());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlackjackHand);

void BM_TournamentOpponents(benchmark::State& state) {
    zentorra::SubtractiveRandom random(1);
    zentorra::blackjack::Opponents opponents(random);
    zentorra::blackjack::TournamentField field;
    int hands = 0;
    for (auto _ : state) {
        // A fresh field every ten hands, as a tournament has.
        if (hands++ % 10 == 0) field.Reset(1000);
        field.Sort();
        field.PlayOpponents(opponents, 50);
        benchmark::DoNotOptimize(field.BoardRows());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TournamentOpponents);

void BM_SimulatedTournament(benchmark::State& state) {
    zentorra::blackjack::TournamentSimOptions options;
    options.rung = 4;
    zentorra::blackjack::TournamentSimulator simulator(options);
    for (auto _ : state) benchmark::DoNotOptimize(simulator.PlayTournament());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulatedTournament);

}  // namespace
