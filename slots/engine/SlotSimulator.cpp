/*
 * Splits the paid spins among threads, plays each share on its own machine and merges the counts
 * into one text report. RunSimulation checks the options, makes the machines and starts the
 * threads; in each, a SimulatedPlay seeds the draws, binds a context and loops over spins. A round
 * stays open until the next paid spin, so its sums reach the closed figures then, or in the copy
 * that Returns makes. While playing, the threads meet in the progress object; their shares are
 * read after the join.
 */
#include "slots/engine/SlotSimulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/random/SlotRandom.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SpinContext.h"

namespace zentorra {

using engine::Decimal;

// The world of a simulated machine: a fixed player, no screen, a uniform draw of its own.
class SimulationContext final : public SpinContext {
public:
    SimulationContext(const SimulationOptions& options, std::uint32_t unitSeed)
        : options_(options), unit_(unitSeed) {}

    std::int32_t PlayerLevel() const override { return options_.level; }
    Decimal PlayerCredits() const override { return options_.balance; }
    Decimal SelectedBet() const override { return options_.bet; }
    bool BetSelectionLocked() const override { return betLocked_; }
    void LockBetSelection() override { betLocked_ = true; }
    void UnlockBetSelection() override { betLocked_ = false; }
    bool HasPowerSpins() const override { return options_.powerSpins; }
    bool PowerUpActive() const override { return false; }
    Decimal PowerUpMultiplier() const override { return 1; }
    Decimal BonusSpinWinnings() const override { return bonusWinnings_; }
    void AddBonusSpinWinnings(const Decimal& amount) override { bonusWinnings_ += amount; }
    Decimal BonusSpinMaxWinnings() const override { return 1000; }
    float UnitValue() override {
        // A float holds integers up to 2^24 exactly, so no quotient is rounded. The modulus kSteps
        // + 1 lets both ends occur: 0 gives 0.0 and 16777216 gives 1.0.
        constexpr std::uint32_t kSteps = 1u << 24;
        return static_cast<float>(unit_() % (kSteps + 1)) / static_cast<float>(kSteps);
    }
    bool Settled() const override { return true; }

private:
    // Kept by reference, as in SimulatedPlay: the options must outlive both.
    const SimulationOptions& options_;
    std::mt19937 unit_;
    Decimal bonusWinnings_;
    bool betLocked_ = false;
};

SimulatedPlay::SimulatedPlay(const SimulationOptions& options, std::uint64_t stream,
                             SlotMachine& machine)
    : options_(options), machine_(machine) {
    // Seeds the calling thread's sources, so a play has to be made on the thread that plays it,
    // and before the machine is bound.
    SlotRandom::SeedAll(options.seed, stream);
    context_ = std::make_unique<SimulationContext>(
        options, static_cast<std::uint32_t>(
                     SlotRandom::DeriveSeed(options.seed, stream, SlotRandom::Source::Unit)));
    machine_.BindContext(*context_);
    if (options.lines > 0) machine_.SetLineLevel(options.lines);
    // Read after the line level is set, so that a price depending on the lines is the one played.
    // InPrices divides by it.
    price_ = machine_.PlayPriceForBetLevel(options.bet).ToDouble();
}

// Defined here because the header just declares SimulationContext, and unique_ptr needs the
// complete type to delete it.
SimulatedPlay::~SimulatedPlay() = default;

bool SimulatedPlay::SpinsWaiting() const {
    return machine_.NextToken() != SpinType::NONE;
}

[[gnu::flatten]] void SimulatedPlay::PlaySpin() {
    Spin();
}

// Flattened, with the spin inlined into the loop: the registers the spin keeps across the
// machine's steps are saved once a run rather than once a spin.
[[gnu::flatten]] void SimulatedPlay::PlayUntil(std::int64_t spins) {
    while (paidSpins_ < spins || SpinsWaiting()) Spin();
}

// Inline into both plays, with the spin's counts and the close of the round before it.
[[gnu::always_inline]] inline void SimulatedPlay::Spin() {
    // Asked before a token is inserted: afterwards a paid spin would look like a waiting one.
    const bool paid = !SpinsWaiting();
    if (paid) {
        // No token waits, so the round before is complete. At price 1, a paid spin winning 2 and
        // free spins winning 3 and 0 add 5 to the round sum and 2 to the base sum. The first paid
        // spin has no round to close.
        if (paidSpins_ > 0) CloseRound(closed_);
        machine_.InsertToken(SpinType::NORMAL, options_.bet, 1);
        ++paidSpins_;
    }
    machine_.RunMachineReelsSpinning();
    machine_.RunMachineReelsStopped();
    machine_.RunMachinePayout();
    const Decimal& win = machine_.finalCreditPayout;
    // A paid spin overwrites all three round fields, which is why CloseRound need not reset them.
    if (paid) {
        baseWin_ = win;
        roundWin_ = win;
        laterWins_ = false;
    } else if (!win.IsZero()) {
        roundWin_ += win;
        laterWins_ = true;
    }
    CountSpin(paid);
}

// Inline into the spin, as is the close of a round: a call for each cost what it counts.
[[gnu::always_inline]] inline void SimulatedPlay::CountSpin(bool paid) {
    // Counted straight into the closed figures, even for the round in play; just the round and
    // base sums wait for CloseRound.
    SpinCounts& counts = closed_.counts;
    const Decimal& win = machine_.finalCreditPayout;
    const bool won = !win.IsZero() && !win.IsNegative();
    if (!paid) {
        if (won) counts.freeWin += win;
        // Hits and triggers are rates per paid spin, so a feature triggered again during a free
        // spin is left out.
        return;
    }
    ++counts.spins;
    counts.spend.Add(machine_.SpinPriceAmount());
    if (won) counts.baseWin += win;
    const bool freeSpins = machine_.freespinFeatureTriggered;
    const bool feature = machine_.minigameFeatureTriggered;
    // The spin has run, so the next token is one it queued. A respin alone does not make the spin
    // a hit.
    const bool respin = machine_.NextToken() == SpinType::RESPIN;
    // One hit at most per paid spin, even when it both pays and triggers.
    if (won || freeSpins || feature) ++counts.hits;
    if (freeSpins) ++counts.freeSpinTriggers;
    if (feature) ++counts.featureTriggers;
    if (respin) ++counts.respinStarts;
}

// Merging starts from empty counts, so a field missing here would be lost from the report, even
// with one thread.
void SpinCounts::Add(const SpinCounts& other) {
    spend += other.spend;
    baseWin += other.baseWin;
    freeWin += other.freeWin;
    spins += other.spins;
    hits += other.hits;
    freeSpinTriggers += other.freeSpinTriggers;
    featureTriggers += other.featureTriggers;
    respinStarts += other.respinStarts;
}

RoundReturns SimulatedPlay::Returns() const {
    // The open round is closed in a copy, so play can go on afterwards without counting it twice.
    RoundReturns returns = closed_;
    if (paidSpins_ > 0) CloseRound(returns);
    return returns;
}

inline double SimulatedPlay::InPrices(const Decimal& win) const {
    // A win of 5 at price 2 is 2.5. A zero win skips the conversion and the division.
    return win.IsZero() ? 0.0 : win.ToDouble() / price_;
}

[[gnu::always_inline]] inline void SimulatedPlay::CloseRound(RoundReturns& returns) const {
    const double base = InPrices(baseWin_);
    // Without later wins the round's return is the base return, which saves a second conversion.
    returns.round.Add(laterWins_ ? InPrices(roundWin_) : base);
    returns.base.Add(base);
    ++returns.rounds;
}

namespace {

// What one thread counted: the machine's own statistics and the return of its rounds.
struct Share {
    std::unique_ptr<SlotMachine> machine;
    RoundReturns returns;
};

// The paid spins the threads have played, and when the last has ended, for the caller's reports.
class SharedProgress {
public:
    // Starts at the full number of threads rather than counting them as they start, so a wait that
    // begins early cannot see 0.
    explicit SharedProgress(int threads) : running_(threads) {}

    // Relaxed order is enough: the number stands alone and no other data is read on the strength
    // of it.
    void Played(std::int64_t spins) { played_.fetch_add(spins, std::memory_order_relaxed); }
    void Ended() {
        {
            // Changed under the mutex so that the waiter cannot miss the change between testing
            // the condition and going to sleep.
            const std::lock_guard lock(mutex_);
            --running_;
        }
        ended_.notify_one();
    }
    void ReportUntilEnded(const std::function<void(std::int64_t)>& report) {
        constexpr std::chrono::milliseconds kInterval{500};
        std::unique_lock lock(mutex_);
        do {
            // Runs with the mutex held, so a slow report delays threads in Ended, but not their
            // spins. Nothing is reported after the last thread ends, so the final number given may
            // be below the total.
            report(played_.load(std::memory_order_relaxed));
        } while (!ended_.wait_for(lock, kInterval, [this] { return running_ == 0; }));
    }

private:
    std::atomic<std::int64_t> played_{0};
    std::mutex mutex_;
    std::condition_variable ended_;
    int running_;
};

void RunShare(const SimulationOptions& options, std::int64_t spins, std::uint64_t stream,
              Share& share, SharedProgress& progress) {
    // Paid spins between two counts of the progress: a count costs nothing beside them.
    constexpr std::int64_t kStep = 1 << 16;
    // The play counts in its own object on this thread's stack and is stored once: the shares
    // of the threads sit side by side in memory.
    SimulatedPlay play(options, stream, *share.machine);
    // A step ends where its last round does, so the steps play the spins of one whole play.
    for (std::int64_t played = 0; played < spins;) {
        // PlayUntil takes a running total, not a step: 100000 spins are played until 65536 and
        // then until 100000, adding 65536 and 34464 to the progress.
        const std::int64_t next = std::min(spins, played + kStep);
        play.PlayUntil(next);
        progress.Played(next - played);
        played = next;
    }
    share.returns = play.Returns();
    // Reached even by a share of no spins; without it ReportUntilEnded would never return.
    progress.Ended();
}

double Ratio(const Decimal& top, const Decimal& bottom) {
    // A division that yields no value is shown as 0.
    const auto ratio = Decimal::TryDivide(top, bottom);
    return ratio ? ratio->ToDouble() : 0.0;
}

// " (95% CI a% to b%)" of a return's mean over the rounds; a return is never negative, so
// neither is the interval's lower end.
std::string Interval(const ReturnSums& sums, std::int64_t rounds) {
    if (rounds == 0) return " (95% CI n/a)";
    const double n = static_cast<double>(rounds);
    const double mean = sums.sum / n;
    // Sample variance from the two sums. Returns 0, 0, 0 and 4 give mean 1, variance (16 - 4) / 3
    // = 4 and half width 1.96, printed as 0.0000% to 296.0000%. A single round gives an interval
    // of no width.
    const double variance = rounds > 1 ? (sums.sumSquared - n * mean * mean) / (n - 1) : 0;
    // Rounding can push a variance near zero slightly below it; the max keeps the square root from
    // giving NaN.
    const double halfWidth = 1.96 * std::sqrt(std::max(variance, 0.0) / n);
    return fmt::format(" (95% CI {:.4f}% to {:.4f}%)", 100 * std::max(mean - halfWidth, 0.0),
                       100 * (mean + halfWidth));
}

// "r% (1 in n)" of `count` among `spins`; "n/a" for a feature that never started, which on most
// machines is one they do not have.
std::string Rate(std::int64_t count, double spins) {
    // Also keeps the division by the count below from meeting 0. 25 among 1000 spins gives
    // "2.5000% (1 in 40.00)".
    if (count <= 0) return "n/a";
    const double c = static_cast<double>(count);
    return fmt::format("{:.4f}% (1 in {:.2f})", 100 * c / spins, spins / c);
}

}  // namespace

std::string SimulationSummary(const SimulationOptions& options, std::int32_t lines,
                              const Decimal& minigameRTP, const RoundReturns& returns) {
    const SpinCounts& counts = returns.counts;
    std::string out;
    out +=
        fmt::format("machine {} | spins {} | seed {} | threads {}\n",
                    MachineTypeName(options.machine), options.spins, options.seed, options.threads);
    out += fmt::format("player level {} | balance {} | bet {} | lines {} | power spins {}\n",
                       options.level, options.balance.ToString(), options.bet.ToString(), lines,
                       options.powerSpins ? "on" : "off");
    // Leaves before the rates, which divide by the number of spins.
    if (counts.spins == 0) {
        out +=
            "RTP n/a\nhit rate n/a\nfree-spin trigger rate n/a\nbase-game return n/a\n"
            "free-spin return (respins and tumbles included) n/a\n";
        return out;
    }
    const double spins = static_cast<double>(counts.spins);
    // The figure comes from the Decimal totals, its interval from the per-round doubles. Base wins
    // of 60 and free wins of 35 on a spend of 100 print 95%, 60% and 35% on the three return
    // lines.
    out += fmt::format("RTP {:.4f}%{}\n",
                       100 * Ratio(counts.baseWin + counts.freeWin, counts.spend.Value()),
                       Interval(returns.round, returns.rounds));
    out += fmt::format("hit rate {:.4f}%\n", 100 * static_cast<double>(counts.hits) / spins);
    out += "free-spin trigger rate " + Rate(counts.freeSpinTriggers, spins) + "\n";
    out += fmt::format("base-game return {:.4f}%{}\n",
                       100 * Ratio(counts.baseWin, counts.spend.Value()),
                       Interval(returns.base, returns.rounds));
    out += fmt::format("free-spin return (respins and tumbles included) {:.4f}%\n",
                       100 * Ratio(counts.freeWin, counts.spend.Value()));
    out += "feature trigger rate " + Rate(counts.featureTriggers, spins) + "\n";
    // The mini-game is a scene of its own that the simulator does not play: only what the
    // machine pays on the trigger is in the figures.
    if (counts.featureTriggers > 0) {
        out += "mini-game return outside these figures (its scenes are not played; design figure " +
               SlotMachine::perc(minigameRTP, 1) + ")\n";
    }
    out += "respin start rate " + Rate(counts.respinStarts, spins) + "\n";
    return out;
}

SimulationResult RunSimulation(const SimulationOptions& options) {
    SimulationResult result;
    // Checked before any work: the split below divides by the threads, and the returns are
    // measured against the price of the bet.
    if (options.spins < 0 || options.threads < 1 ||
        options.threads > SimulationOptions::kMostThreads || options.bet <= Decimal()) {
        result.error =
            fmt::format("spins must be 0 or more, threads from 1 to {} and the bet above 0",
                        SimulationOptions::kMostThreads);
        return result;
    }
    // Sized once, since the threads hold references to the elements and a resize would move them.
    std::vector<Share> shares(static_cast<std::size_t>(options.threads));
    for (Share& share : shares) {
        // All machines are made before the first thread starts, so the error return leaves no
        // thread to join.
        share.machine = SlotMachine::CreateMachine(options.machine);
        if (share.machine == nullptr) {
            result.error = "no machine of the type " + MachineTypeName(options.machine);
            return result;
        }
    }
    const auto started = std::chrono::steady_clock::now();
    const std::int64_t per = options.spins / options.threads;
    const std::int64_t extra = options.spins % options.threads;
    SharedProgress progress(options.threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < options.threads; ++t) {
        // The first shares take the remainder: 10 spins on 4 threads become 3, 3, 2 and 2.
        const std::int64_t count = per + (t < extra ? 1 : 0);
        // The index is also the random stream, so the thread count is part of what fixes a run.
        // std::ref and std::cref are needed because std::thread copies its arguments.
        workers.emplace_back(RunShare, std::cref(options), count, static_cast<std::uint64_t>(t),
                             std::ref(shares[static_cast<std::size_t>(t)]), std::ref(progress));
    }
    if (options.progress) progress.ReportUntilEnded(options.progress);
    // Has to come before the shares are read, and before the locals the threads refer to go out of
    // scope.
    for (std::thread& worker : workers) worker.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    SlotMachine& total = *shares.front().machine;
    for (std::size_t i = 1; i < shares.size(); ++i) total.MergeSampling(*shares[i].machine);
    RoundReturns returns;
    // Merged by index, not by order of finishing: sums of doubles depend on their order, and the
    // report must repeat exactly.
    for (const Share& share : shares) {
        returns.round.Add(share.returns.round);
        returns.base.Add(share.returns.base);
        returns.rounds += share.returns.rounds;
        returns.counts.Add(share.returns.counts);
    }
    result.report =
        total.SamplingReport() + "\n" +
        SimulationSummary(options, total.lineLevelSelection, total.minigameRTP, returns);
    // Counts paid spins alone, though the time includes the free ones.
    result.spinsPerSecond = seconds > 0 ? static_cast<double>(options.spins) / seconds : 0;
    result.returns = returns;
    result.ok = true;
    return result;
}

std::vector<MachineType> SimulatedMachines() {
    std::vector<MachineType> machines;
    // A value without a name comes back as its own number, which ends the scan: here at 24, after
    // 1 to 23. A gap in the names would hide the types behind it.
    for (std::int32_t value = 1;
         MachineTypeName(static_cast<MachineType>(value)) != std::to_string(value); ++value) {
        const auto type = static_cast<MachineType>(value);
        if (SlotMachine::HasMachineClass(type)) machines.push_back(type);
    }
    return machines;
}

std::string SimulationLine(MachineType machine, const SimulationResult& result) {
    const RoundReturns& returns = result.returns;
    const SpinCounts& counts = returns.counts;
    const std::string name = MachineTypeName(machine);
    // As in the summary, no spins means no rates to divide.
    if (counts.spins == 0) {
        return name +
               " | return n/a | hit rate n/a | free-spin trigger n/a | feature trigger n/a"
               " | respin start n/a";
    }
    const double spins = static_cast<double>(counts.spins);
    return fmt::format(
        "{} | return {:.4f}%{} | hit rate {:.4f}% | free-spin trigger {} | feature trigger {} | "
        "respin start {}",
        name, 100 * Ratio(counts.baseWin + counts.freeWin, counts.spend.Value()),
        Interval(returns.round, returns.rounds), 100 * static_cast<double>(counts.hits) / spins,
        Rate(counts.freeSpinTriggers, spins), Rate(counts.featureTriggers, spins),
        Rate(counts.respinStarts, spins));
}

}  // namespace zentorra
