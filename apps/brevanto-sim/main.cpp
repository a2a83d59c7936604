// brevanto-sim: plays a slot machine headless for many spins from a seed and prints its sampling
// report, return with its 95% confidence interval, hit and trigger rates and speed; with --all,
// every machine type from the same seed, one line each. A long run shows its progress on a
// terminal.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/player/Economy.h"
#include "apps/common/CommandLineChecks.h"
#include "apps/common/ReportedMain.h"
#include "slots/rules/SlotSimulator.h"

namespace {

// The progress of a run on standard error when that is a terminal, on one line that the next
// report writes over; elsewhere, as in a pipe or a file, nothing.
class TerminalProgress {
public:
    TerminalProgress() : shown_(::isatty(::fileno(stderr)) == 1) {}

    // The reporter of the machine's run, none when nothing is shown.
    std::function<void(std::int64_t)> Of(zentorra::MachineType machine, std::int64_t spins) const {
        if (!shown_) return {};
        return [name = zentorra::MachineTypeName(machine), spins](std::int64_t played) {
            const double share =
                spins > 0 ? 100.0 * static_cast<double>(played) / static_cast<double>(spins)
                          : 100.0;
            std::fputs(
                fmt::format("\r\x1b[K{}: {} of {} paid spins ({:.0f}%)", name, played, spins, share)
                    .c_str(),
                stderr);
        };
    }

    // Clears the line once the run has ended, before its figures are written.
    void Ended() const {
        if (shown_) std::fputs("\r\x1b[K", stderr);
    }

private:
    bool shown_;
};

std::vector<std::string> MachineNames() {
    std::vector<std::string> names;
    for (const zentorra::MachineType type : zentorra::SimulatedMachines()) {
        names.push_back(zentorra::MachineTypeName(type));
    }
    return names;
}

// Every machine type that has a class, each from the options' seed.
int PlayAll(zentorra::SimulationOptions options, const TerminalProgress& progress) {
    for (const zentorra::MachineType type : zentorra::SimulatedMachines()) {
        options.machine = type;
        options.progress = progress.Of(type, options.spins);
        const zentorra::SimulationResult result = zentorra::RunSimulation(options);
        progress.Ended();
        if (!result.ok) {
            std::fprintf(stderr, "%s\n", result.error.c_str());
            return 1;
        }
        std::fputs(fmt::format("{} | spins/s {:.0f}\n", zentorra::SimulationLine(type, result),
                               result.spinsPerSecond)
                       .c_str(),
                   stdout);
    }
    return 0;
}

int Run(int argc, char** argv) {
    using engine::Decimal;
    zentorra::SimulationOptions options;
    std::string machine = "Tessel1";
    std::string balance = options.balance.ToString();
    std::string bet = options.bet.ToString();

    CLI::App app{"Plays a slot machine headless and reports its return and hit rates."};
    bool all = false;
    auto* machineOption = app.add_option("--machine", machine, "machine type, for example Tessel1");
    app.add_flag("--all", all, "every machine type from the same seed, one line each")
        ->excludes(machineOption);
    app.add_option("--spins", options.spins, "paid spins to play (the free spins they win follow)")
        ->check(zentorra::cli::InRange<std::int64_t>(0, std::numeric_limits<std::int64_t>::max()));
    app.add_option("--seed", options.seed, "seed of every draw source")
        ->check(
            zentorra::cli::InRange<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
    app.add_option("--level", options.level, "the player's level (4 or below gets new-player help)")
        ->check(zentorra::cli::InRange(1, zentorra::Economy::kMaxLevel));
    app.add_option("--balance", balance, "the player's credits, as the outcome control sees them")
        ->check(zentorra::cli::PlainDecimal());
    app.add_option("--bet", bet, "bet per line")->check(zentorra::cli::PlainDecimal());
    app.add_option("--lines", options.lines, "lines played (default: all)")
        ->check(zentorra::cli::InRange<std::int32_t>(0, std::numeric_limits<std::int32_t>::max()));
    app.add_flag("--power-spins", options.powerSpins, "the machine has power spins");
    app.add_option("--threads", options.threads, "threads to split the spins over")
        ->check(zentorra::cli::InRange(1, zentorra::SimulationOptions::kMostThreads));
    CLI11_PARSE(app, argc, argv);

    const auto balanceValue = Decimal::Parse(balance);
    const auto betValue = Decimal::Parse(bet);
    if (!balanceValue || !betValue) {
        std::fprintf(stderr, "the balance and the bet must be decimal numbers\n");
        return 2;
    }
    options.balance = *balanceValue;
    options.bet = *betValue;
    const TerminalProgress progress;
    if (all) return PlayAll(options, progress);

    const auto type = zentorra::ParseMachineType(machine);
    if (!type) {
        std::fprintf(stderr, "%s\n",
                     zentorra::cli::UnknownName("machine", machine, MachineNames()).c_str());
        return 2;
    }
    options.machine = *type;
    options.progress = progress.Of(*type, options.spins);

    const zentorra::SimulationResult result = zentorra::RunSimulation(options);
    progress.Ended();
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return 1;
    }
    std::fputs(result.report.c_str(), stdout);
    std::fputs(fmt::format("spins/second {:.0f}\n", result.spinsPerSecond).c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return zentorra::cli::RunReportingExceptions(Run, argc, argv);
}
