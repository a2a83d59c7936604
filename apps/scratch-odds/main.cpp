// Prints how often each scratch-card prize is drawn for a seed and a number of draws, with the
// 95 % interval of each share, beside the share its weight gives.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "apps/common/CommandLineChecks.h"
#include "apps/common/ReportedMain.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/random/RandomSet.h"
#include "progression/vip/ScratchCardHandler.h"

namespace {

// Tallies the drawn card types by enum value, so counts, kNames and kWeights must all keep the
// order of that enum.
int Run(int argc, char** argv) {
    CLI::App app{"The scratch-card prize draw's frequencies"};
    std::int32_t seed = 1;
    std::int64_t draws = 1'000'000;
    app.add_option("--seed", seed, "seed of the shared weighted-set generator")
        ->check(zentorra::cli::InRange(std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()));
    // The type is spelled out because the literals are int while draws is 64-bit. The lower end of
    // 1 also keeps the division by n below from dividing by zero.
    app.add_option("--draws", draws, "number of cards drawn")
        ->check(zentorra::cli::InRange<std::int64_t>(1, 1'000'000'000));
    // The macro returns from Run by itself on --help or a refused option, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    engine::HeadlessWorld world;
    // Seeded before the first draw, so that the draws start from the requested seed.
    zentorra::RandomSet::Seed(seed);
    zentorra::ScratchCardHandler handler;
    std::array<std::int64_t, 6> counts{};
    for (std::int64_t i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(handler.GetTypeOfScratchcard())];

    constexpr std::array<const char*, 6> kNames{
        "NONE",   "INSTANT_BONUS_UPSELL", "FREE_CREDITS_10", "FREE_CREDITS_25", "FREE_CREDITS_50",
        "JACKPOT"};
    // The weights add up to 5000, so a weight divided by 50 is its percentage: 2500 gives 50 % and
    // 1 gives 0.02 %.
    constexpr std::array<double, 6> kWeights{0, 0, 2500, 1500, 999, 1};
    fmt::print("seed {} draws {}\n", seed, draws);
    fmt::print("{:<22} {:>10} {:>9} {:>21} {:>9}\n", "prize", "count", "share", "95% interval",
               "weight");
    for (std::size_t type = 0; type < counts.size(); ++type) {
        const double n = static_cast<double>(draws);
        const double share = static_cast<double>(counts[type]) / n;
        // Normal approximation of a binomial share: a share of 0.5 over 1,000,000 draws gives 1.96
        // * 0.0005 = 0.00098, printed as 49.9020 % to 50.0980 %.
        const double half = 1.96 * std::sqrt(share * (1 - share) / n);
        // The ends are clamped because a rare prize can reach below zero: one hit in a million has
        // a half-width of about 1.96 times its share.
        fmt::print("{:<22} {:>10} {:>8.4f}% [{:>8.4f}%, {:>8.4f}%] {:>8.4f}%\n", kNames[type],
                   counts[type], share * 100, std::max(0.0, share - half) * 100,
                   std::min(1.0, share + half) * 100, kWeights[type] / 50);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return zentorra::cli::RunReportingExceptions(Run, argc, argv);
}
