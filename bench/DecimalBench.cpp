/*
 * Times decimal arithmetic, text output and parsing over small fixed sets of values. The
 * arithmetic benchmarks share one loop that pairs the amounts, while the text ones walk their
 * values singly. An index cycles through each set, so a reported time is an average over short and
 * long numbers, not the cost of one value.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/decimal/Decimal.h"

namespace {

using engine::Decimal;

// Amounts of the sizes the game moves: bets, wins, wallets, and a few with many decimals.
const std::array<Decimal, 8> kAmounts = {
    *Decimal::Parse("1085"),    *Decimal::Parse("1.3"),
    *Decimal::Parse("2500000"), *Decimal::Parse("0.02"),
    *Decimal::Parse("12.50"),   *Decimal::Parse("987654321987.65"),
    *Decimal::Parse("3"),       *Decimal::Parse("0.3333333333333333333333333333"),
};

// Operation is deduced from the function passed in, so each Decimal function given here must have
// a single overload.
template <typename Operation>
void RunOverPairs(benchmark::State& state, Operation operation) {
    std::size_t i = 0;
    for (auto _ : state) {
        const Decimal& a = kAmounts[i % kAmounts.size()];
        // The partner sits three places on, wrapping round, so an amount never meets itself: at i
        // = 0, 1085 goes with 0.02, and at i = 5, 987654321987.65 goes with 1085. After eight
        // steps each amount has been on both sides once.
        const Decimal& b = kAmounts[(i + 3) % kAmounts.size()];
        benchmark::DoNotOptimize(operation(a, b));
        ++i;
    }
}

void BM_DecimalAdd(benchmark::State& state) {
    RunOverPairs(state, Decimal::TryAdd);
}
void BM_DecimalMultiply(benchmark::State& state) {
    RunOverPairs(state, Decimal::TryMultiply);
}
// Every amount takes a turn as the divisor, so a zero must not be added to kAmounts without
// changing what this measures.
void BM_DecimalDivide(benchmark::State& state) {
    RunOverPairs(state, Decimal::TryDivide);
}

void BM_DecimalToString(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(kAmounts[i++ % kAmounts.size()].ToString());
}

// The pattern has a grouping comma and no decimal places, so the fraction of an amount such as
// 12.50 gets no digits of its own.
void BM_DecimalFormatGrouped(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kAmounts[i++ % kAmounts.size()].Format("#,##0"));
    }
}

// Times the whole Parse result, without unwrapping it. The texts run from four characters to a
// 28-digit fraction.
void BM_DecimalParse(benchmark::State& state) {
    constexpr std::array<std::string_view, 4> kTexts = {"1085", "12.50", "987654321987.65",
                                                        "0.3333333333333333333333333333"};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Decimal::Parse(kTexts[i++ % kTexts.size()]));
}

}  // namespace

BENCHMARK(BM_DecimalAdd);
BENCHMARK(BM_DecimalMultiply);
BENCHMARK(BM_DecimalDivide);
BENCHMARK(BM_DecimalToString);
BENCHMARK(BM_DecimalFormatGrouped);
BENCHMARK(BM_DecimalParse);
