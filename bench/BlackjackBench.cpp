// One blackjack hand over the table's rule classes: deal, basic-strategy decisions, dealer,
// settlement.

#include <benchmark/benchmark.h>

#include "blackjack/table/HandSimulator.h"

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

}  // namespace
