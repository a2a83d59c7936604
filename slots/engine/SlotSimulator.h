#pragma once
// Runs a machine headless for many paid spins, with the free spins they win, and reports its
// sampling statistics, return with a 95% confidence interval, hit and trigger rates. A run is
// reproducible: the same options give the same report. Several threads split the spins, each
// with its own machine, context and derived seed, and their counts are merged.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "slots/engine/SlotTypes.h"

namespace zentorra {

struct SimulationOptions {
    // More threads than this is a mistake rather than a machine's cores.
    static constexpr int kMostThreads = 256;
    MachineType machine = MachineType::Tessel1;
    std::int64_t spins = 1'000'000;
    std::uint64_t seed = 1;
    // The player the outcome control sees; the balance stays as given (nothing is charged).
    std::int32_t level = 10;
    engine::Decimal balance = 100000;
    engine::Decimal bet = 1;
    std::int32_t lines = 0;  // 0: every line of the machine
    bool powerSpins = false;
    int threads = 1;
    // Told the paid spins played so far, on the calling thread: when the play starts, then about
    // twice a second until it ends. Reports change nothing of the run.
    std::function<void(std::int64_t played)> progress;
};

class SlotMachine;
class SimulationContext;

// The sum and the sum of squares of one return over the rounds, in prices of a spin.
struct ReturnSums {
    double sum = 0;
    double sumSquared = 0;
    void Add(double x) {
        sum += x;
        sumSquared += x * x;
    }
    void Add(const ReturnSums& other) {
        sum += other.sum;
        sumSquared += other.sumSquared;
    }
};

// What the spins paid, by kind, counted by the simulator itself: a machine may keep sampling
// counters of its own in place of the engine's.
struct SpinCounts {
    CreditSum spend;          // the price of the paid spins, read through Value()
    engine::Decimal baseWin;  // what the paid spins paid
    engine::Decimal freeWin;  // what the spins they won paid (free spins, respins)
    std::int64_t spins = 0;   // paid spins
    std::int64_t hits = 0;    // paid spins that paid or started a feature
    std::int64_t freeSpinTriggers = 0;
    std::int64_t featureTriggers = 0;
    std::int64_t respinStarts = 0;  // paid spins that queued a respin
    void Add(const SpinCounts& other);
};

// The returns of paid rounds (a paid spin with the free spins it won): the whole round's and
// the paid spin's own (the base game), and what the spins paid by kind.
struct RoundReturns {
    ReturnSums round;
    ReturnSums base;
    std::int64_t rounds = 0;
    SpinCounts counts;
};

struct SimulationResult {
    bool ok = false;
    std::string error;
    // The report without the speed line, identical for identical options.
    std::string report;
    double spinsPerSecond = 0;
    // The merged figures the report was written from.
    RoundReturns returns;
};

SimulationResult RunSimulation(const SimulationOptions& options);

// The machine types that have a class, in the order of their values.
std::vector<MachineType> SimulatedMachines();

// One line of a run's figures: the machine, the return with its 95% interval, the hit rate and
// the trigger rates ("n/a" for a feature that never started), without the speed.
std::string SimulationLine(MachineType machine, const SimulationResult& result);

// One thread's play of a simulation: the machine bound to the simulated player, spin by spin,
// with the return of each round. Making one seeds this thread's draw sources for the stream.
class SimulatedPlay {
public:
    SimulatedPlay(const SimulationOptions& options, std::uint64_t stream, SlotMachine& machine);
    ~SimulatedPlay();
    SimulatedPlay(const SimulatedPlay&) = delete;
    SimulatedPlay& operator=(const SimulatedPlay&) = delete;

    // Plays the next spin won, or a new paid spin when none is waiting.
    void PlaySpin();
    // Plays spins until `spins` paid spins are played and none they won is waiting.
    void PlayUntil(std::int64_t spins);
    bool SpinsWaiting() const;
    std::int64_t paidSpins() const { return paidSpins_; }
    // The rounds played so far, the one in play counted as closed.
    RoundReturns Returns() const;

private:
    // The spin that PlaySpin plays, inlined into both plays.
    void Spin();
    // A win in prices of a spin.
    double InPrices(const engine::Decimal& win) const;
    // Counts the round in play into `returns`.
    void CloseRound(RoundReturns& returns) const;
    // Counts the spin just paid by its kind.
    void CountSpin(bool paid);

    const SimulationOptions& options_;
    SlotMachine& machine_;
    std::unique_ptr<SimulationContext> context_;
    double price_ = 0;
    RoundReturns closed_;
    engine::Decimal roundWin_;
    engine::Decimal baseWin_;
    // A spin after the paid one won something: only then does the round's win differ from the
    // paid spin's.
    bool laterWins_ = false;
    std::int64_t paidSpins_ = 0;
};

// The summary under the sampling report: the options, the return and the base-game return with
// their 95% confidence intervals from the rounds, the hit and trigger rates of the spins'
// counts by kind; "n/a" for a figure that no spin was played for and for a feature that never
// started. When the mini-game started, a note that its return, of which the machine's design
// figure `minigameRTP` is given, is not in the figures.
std::string SimulationSummary(const SimulationOptions& options, std::int32_t lines,
                              const engine::Decimal& minigameRTP, const RoundReturns& returns);

}  // namespace zentorra
