/*
 * Pins the simulator's results for short seeded runs and checks the arithmetic behind them. Tests
 * that run a simulation compare its text, so the report's wording and rounding are fixed along
 * with its figures. Two tests make no run and hand ready-made counts to the summary, to reach
 * intervals and totals that a short run does not. The last test plays a simulated machine and the
 * slots engine's machine from the same seed, swapping the thread's random generators between them,
 * and demands the same spins from both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/random/SlotRandom.h"
#include "engine/scene/SceneManager.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotSimulator.h"
#include "slots/engine/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::Decimal;

// The starting point of most runs here; a test changes a field or two of its copy. Bet, balance
// and player level stay at the defaults of the options, which the first pinned report prints as 1,
// 100000 and 10.
SimulationOptions Short(int threads) {
    SimulationOptions options;
    options.machine = MachineType::Tessel1;
    // Counts paid spins. The free spins they win are played on top, which is how the first report
    // comes to 2310 sampled spins.
    options.spins = 2000;
    options.seed = 1;
    options.threads = threads;
    return options;
}

// Compares the whole report. The figures hang on the exact sequence of draws, so a change that
// adds, drops or reorders a draw moves them even when the odds stay the same.
TEST(SlotSimulator, AShortRunGivesItsPinnedReport) {
    const SimulationResult result = RunSimulation(Short(1));
    ASSERT_TRUE(result.ok) << result.error;
    // The parts can be checked against each other: 1.45% of 2000 spins is 29 triggers, one
    // retrigger in 155 of the 310 free spins is 2, and 31 awards of ten spins make the 310. The
    // upper part shows two decimals and takes these exact halves to the even digit, so 91.645
    // appears as 91.64 and 22.505 as 22.50.
    EXPECT_EQ(result.report,
              "^v^v^v  Sampled 2310 Spins (free spins and respins included) in Tessel1 v^v^v^\n"
              "    machine RTP  --  91.64%\n"
              "        MG             :  69.14%\n"
              "        FG             :  22.50%\n"
              "\n"
              "    Main Game\n"
              "        hitrate        :  43.1%, every 2.32\n"
              "        FG trig rate   :  every 68.97\n"
              "    Free Game\n"
              "        hitrate        :  48.06%, every 2.08\n"
              "        FG retrig rate :  every 155\n"
              "\n"
              "machine Tessel1 | spins 2000 | seed 1 | threads 1\n"
              "player level 10 | balance 100000 | bet 1 | lines 30 | power spins off\n"
              "RTP 91.6450% (95% CI 78.5035% to 104.7865%)\n"
              "hit rate 43.1000%\n"
              "free-spin trigger rate 1.4500% (1 in 68.97)\n"
              "base-game return 69.1400% (95% CI 60.5470% to 77.7330%)\n"
              "free-spin return (respins and tumbles included) 22.5050%\n"
              "feature trigger rate n/a\n"
              "respin start rate n/a\n");
}

TEST(SlotSimulator, EachMachinesShortRunGivesItsPinnedFigures) {
    // An entry holds an excerpt, not a whole report, and a machine may stand in the table more
    // than once to pin separate parts of its report.
    const struct {
        // What falls under the free-spin return depends on the machine. For Casino the 71.172% is,
        // up to rounding, the streak's 55.82%, the free game's 5.94% and the free game streak's
        // 9.42%, which leaves the main game's 16.14% as the base-game return.
        MachineType machine;
        // Spacing and line breaks must match exactly. Totals are rounded after adding: Pyramid's
        // free games show 18.07% and 9.20% but a total of 27.26%, because the unrounded total is
        // 27.262%. Its base-game return of 59.654% takes in the 54.50% of the main games and the
        // 5.15% of the bonus.
        const char* figures;
    } cases[] = {
        {MachineType::Tessel2,
         "RTP 105.3700% (95% CI 79.3889% to 131.3511%)\nhit rate 33.1500%\n"
         "free-spin trigger rate 1.2000% (1 in 83.33)\n"
         "base-game return 72.7100% (95% CI 58.5626% to 86.8574%)\nfree-spin return (respins and "
         "tumbles included) 32.6600%\n"},
        {MachineType::Tessel3,
         "RTP 112.6690% (95% CI 65.1199% to 160.2181%)\nhit rate 14.8500%\n"
         "free-spin trigger rate 1.6500% (1 in 60.61)\n"
         "base-game return 65.5490% (95% CI 34.5375% to 96.5605%)\nfree-spin return (respins and "
         "tumbles included) 47.1200%\n"},
        {MachineType::Tessel4,
         "RTP 109.1300% (95% CI 79.4895% to 138.7705%)\nhit rate 39.2000%\n"
         "free-spin trigger rate 2.0000% (1 in 50.00)\n"
         "base-game return 51.3900% (95% CI 43.9369% to 58.8431%)\nfree-spin return (respins and "
         "tumbles included) 57.7400%\n"},
        {MachineType::FiveStar,
         "RTP 93.8767% (95% CI 79.4539% to 108.2994%)\nhit rate 61.8000%\n"
         "free-spin trigger rate 1.3000% (1 in 76.92)\n"
         "base-game return 62.9750% (95% CI 59.3847% to 66.5653%)\nfree-spin return (respins and "
         "tumbles included) 30.9017%\n"},
        {MachineType::Pyramid,
         "^v^v^v  Sampled 2492 Spins (free spins included) in Pyramid v^v^v^\n"
         "    machine RTP  --  86.92%\n"
         "        MG A           :  24.69%\n"
         "        MG B           :  27.19%\n"
         "        MG C           :  2.62%\n"
         "        MG Total       :  54.50%\n"
         "        Bonus          :  5.15%\n"
         "        FG D           :  18.07%\n"
         "        FG E           :  9.20%\n"
         "        FG Total       :  27.26%\n"
         "\n"
         "    Main Game A\n"
         "        hitrate        :  28.26%, every 3.54\n"
         "        FG trig rate   :  every 52.57\n"
         "    Main Game B\n"
         "        hitrate        :  32.08%, every 3.12\n"
         "        FG trig rate   :  every 96.38\n"
         "    Main Game C\n"
         "        hitrate        :  35.09%, every 2.85\n"
         "        FG trig rate   :  every 6.32\n"
         "    Free Game D\n"
         "        hitrate        :  100%, every 1\n"
         "    Free Game E\n"
         "        hitrate        :  85.91%, every 1.16\n"
         "\n"
         "machine Pyramid | spins 2000 | seed 1 | threads 1\n"
         "player level 10 | balance 100000 | bet 1 | lines 25 | power spins off\n"
         "RTP 86.9160% (95% CI 65.5971% to 108.2349%)\nhit rate 31.9500%\n"
         "free-spin trigger rate 4.0000% (1 in 25.00)\n"
         "base-game return 59.6540% (95% CI 40.6397% to 78.6683%)\nfree-spin return (respins and "
         "tumbles included) 27.2620%\n"},
        {MachineType::Casino,
         "^v^v^v  Sampled 3006 Spins (free spins and respins included) in Casino v^v^v^\n"
         "    machine RTP  --  87.31%\n"
         "        MG             :  16.14%\n"
         "        streak         :  55.82%\n"
         "        FG             :  5.94%\n"
         "        FG streak      :  9.42%\n"
         "\n"
         "    Main Game\n"
         "        hitrate          :  44.55%, every 2.24\n"
         "        FG trig rate     :  every 30.30\n"
         "        streak trig rate :  every 9.71\n"
         "        streak rate      :  13.19% of MG spins are streak spins\n"
         "        streak hitrate   :  38.49%, every 2.60\n"
         "    Free Game\n"
         "        hitrate          :  48.72%, every 2.05\n"
         "        FG retrig rate   :  every 52\n"
         "        streak trig rate :  every 12.24\n"
         "        streak rate      :  11.11% of FG spins are streak spins\n"
         "        streak hitrate   :  38.46%, every 2.6\n"
         "\n"
         "machine Casino | spins 2000 | seed 1 | threads 1\n"
         "player level 10 | balance 100000 | bet 1 | lines 25 | power spins off\n"
         "RTP 87.3080% (95% CI 60.1234% to 114.4926%)\nhit rate 37.3500%\n"
         "free-spin trigger rate 3.3000% (1 in 30.30)\n"
         "base-game return 16.1360% (95% CI 14.5151% to 17.7569%)\nfree-spin return (respins and "
         "tumbles included) 71.1720%\n"
         "feature trigger rate n/a\nrespin start rate 10.3000% (1 in 9.71)\n"},
        {MachineType::WaysOne,
         "RTP 106.0700% (95% CI 89.6923% to 122.4477%)\nhit rate 41.0000%\n"
         "free-spin trigger rate 2.1500% (1 in 46.51)\n"
         "base-game return 64.0950% (95% CI 56.9228% to 71.2672%)\nfree-spin return (respins and "
         "tumbles included) 41.9750%\n"},
        {MachineType::GoldenDragon,
         "RTP 95.5500% (95% CI 72.8724% to 118.2276%)\nhit rate 47.6500%\n"
         "free-spin trigger rate 2.1000% (1 in 47.62)\n"
         "base-game return 57.4667% (95% CI 46.8539% to 68.0795%)\nfree-spin return (respins and "
         "tumbles included) 38.0833%\n"},
        {MachineType::Quorin,
         "RTP 130.8570% (95% CI 96.8846% to 164.8294%)\nhit rate 46.0000%\n"
         "free-spin trigger rate 2.0500% (1 in 48.78)\n"
         "base-game return 28.8940% (95% CI 22.7159% to 35.0721%)\nfree-spin return (respins and "
         "tumbles included) 101.9630%\n"
         "feature trigger rate n/a\nrespin start rate 6.3500% (1 in 15.75)\n"},
        {MachineType::Werewolf,
         "RTP 85.7220% (95% CI 73.5505% to 97.8935%)\nhit rate 42.9500%\n"
         "free-spin trigger rate n/a\n"
         "base-game return 58.3500% (95% CI 51.6347% to 65.0653%)\nfree-spin return (respins and "
         "tumbles included) 27.3720%\n"
         "feature trigger rate n/a\nrespin start rate 2.5000% (1 in 40.00)\n"},
        {MachineType::MysteryStacks,
         "RTP 86.5940% (95% CI 69.2315% to 103.9565%)\nhit rate 28.7000%\n"
         "free-spin trigger rate 1.0000% (1 in 100.00)\n"
         "base-game return 75.4490% (95% CI 59.1936% to 91.7044%)\nfree-spin return (respins and "
         "tumbles included) 11.1450%\n"},
        // Retriggers by the machine's own rule: the first reels in a row, and spins won by
        // collecting, not three "bo" anywhere.
        {MachineType::GoldenDragon,
         "    Free Game\n"
         "        hitrate        :  52.13%, every 1.92\n"
         "        FG retrig rate :  every 75.2\n"},
        {MachineType::BirthdayParty, "        FG retrig rate :  every 66.6\n"},
        {MachineType::ReelsOne, "        FG retrig rate :  every 8.83\n"},
        {MachineType::ReelsOne,
         "feature trigger rate 1.2500% (1 in 80.00)\n"
         "mini-game return outside these figures (its scenes are not played; design figure "
         "24.54%)\n"},
    };
    for (const auto& c : cases) {
        // Every machine runs with the same seed and on a single thread, so an entry does not
        // depend on its place in the table.
        SimulationOptions options = Short(1);
        options.machine = c.machine;
        const SimulationResult result = RunSimulation(options);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_NE(result.report.find(c.figures), std::string::npos)
            << MachineTypeName(c.machine) << "\n"
            << result.report;
    }
}

TEST(SlotSimulator, ThreadedRunsAreReproducibleAndCountEverySpin) {
    const SimulationResult first = RunSimulation(Short(4));
    // The second run must repeat the first to the last digit, so the adding up of the threads'
    // results may not depend on which thread finishes first.
    const SimulationResult again = RunSimulation(Short(4));
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.report, again.report);
    EXPECT_NE(first.report.find("machine Tessel1 | spins 2000 | seed 1 | threads 4"),
              std::string::npos);
    // The thread count is part of what makes a run repeatable: the same seed gives one report with
    // four threads and another with one.
    EXPECT_NE(first.report, RunSimulation(Short(1)).report) << "each thread has its own seed";
}

// The streak's bet lock lives in each thread's own context: a threaded run of the machine that
// locks it repeats and counts every paid spin.
TEST(SlotSimulator, AThreadedRunOfTheLockingMachineRepeats) {
    SimulationOptions options = Short(4);
    // In the single-threaded run pinned above, this machine starts a respin on 2.5% of its paid
    // spins, about 50 in 2000, so the lock comes into play in a run of this length.
    options.machine = MachineType::Werewolf;
    const SimulationResult first = RunSimulation(options);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.report, RunSimulation(options).report);
    EXPECT_NE(first.report.find("machine Werewolf | spins 2000 | seed 1 | threads 4"),
              std::string::npos);
    // A run without a single respin start would leave the lock untried, so a rate of zero fails.
    EXPECT_EQ(first.report.find("respin start rate 0.0000%"), std::string::npos) << first.report;
}

// Each machine's line of the all-machines run from one seed; a new machine adds its own line.
TEST(SlotSimulator, EveryMachineFromOneSeedGivesItsPinnedLine) {
    // Compared as whole lines, unlike the excerpts above. The two forms of a rate say the same
    // thing: Chicken's feature trigger of 5.65% is 113 of 2000 paid spins, or 1 in 17.70.
    const struct {
        MachineType machine;
        const char* line;
    } pinned[] = {
        {MachineType::ReelsOne,
         "ReelsOne | return 68.1167% (95% CI 56.0587% to 80.1746%) "
         "| hit rate 44.8500% | free-spin trigger 1.4000% (1 in 71.43) | feature trigger 1.2500% "
         "(1 in 80.00) | respin start n/a"},
        {MachineType::Stacked,
         "Stacked | return 71.5750% (95% CI 61.0596% to 82.0904%) "
         "| hit rate 39.9000% | free-spin trigger 1.0000% (1 in 100.00) | feature trigger 1.1500% "
         "(1 in 86.96) | respin start n/a"},
        {MachineType::FierySevens,
         "FierySevens | return 57.0667% (95% CI 35.9545% to 78.1788%) "
         "| hit rate 10.9000% | free-spin trigger n/a | feature trigger n/a | respin start n/a"},
        {MachineType::Knight,
         "Knight | return 97.3260% (95% CI 84.7409% to 109.9111%) "
         "| hit rate 58.4000% | free-spin trigger 3.1500% (1 in 31.75) | feature trigger n/a | "
         "respin start n/a"},
        {MachineType::ZarovoduCity,
         "ZarovoduCity | return 82.5620% (95% CI 67.7901% to 97.3339%) "
         "| hit rate 32.5000% | free-spin trigger 2.5000% (1 in 40.00) | feature trigger n/a | "
         "respin start n/a"},
        {MachineType::BirthdayParty,
         "BirthdayParty | return 80.5400% (95% CI 69.8780% to 91.2020%) "
         "| hit rate 71.8500% | free-spin trigger 1.8500% (1 in 54.05) | feature trigger n/a | "
         "respin start n/a"},
        {MachineType::Chicken,
         "Chicken | return 89.7420% (95% CI 69.4343% to 110.0497%) "
         "| hit rate 53.9500% | free-spin trigger 1.7500% (1 in 57.14) | feature trigger 5.6500% "
         "(1 in 17.70) | respin start n/a"},
        {MachineType::FortunateWheel,
         "FortunateWheel | return 86.5200% (95% CI 74.9708% to 98.0692%) "
         "| hit rate 36.1000% | free-spin trigger n/a | feature trigger 1.8000% (1 in 55.56) | "
         "respin start n/a"},
        {MachineType::WealthGod,
         "WealthGod | return 95.8367% (95% CI 76.4586% to 115.2147%) "
         "| hit rate 61.1500% | free-spin trigger 2.0000% (1 in 50.00) | feature trigger n/a | "
         "respin start n/a"},
    };
    const std::vector<MachineType> listed = SimulatedMachines();
    for (const auto& p : pinned) {
        // A pinned machine must also be in the simulator's own list. The reverse is not checked: a
        // machine that is listed but has no pinned line passes.
        EXPECT_NE(std::find(listed.begin(), listed.end(), p.machine), listed.end())
            << MachineTypeName(p.machine);
        // Built from the defaults and not from Short, so the thread count is the default one too,
        // and a change of any default can move these lines.
        SimulationOptions options;
        options.machine = p.machine;
        options.spins = 2000;
        options.seed = 1;
        const SimulationResult result = RunSimulation(options);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(SimulationLine(p.machine, result), p.line);
    }
    SimulationOptions none;
    none.spins = 0;
    // A run of no spins succeeds but has nothing to divide by, and each column then shows n/a in
    // place of a number.
    EXPECT_EQ(SimulationLine(MachineType::Tessel1, RunSimulation(none)),
              "Tessel1 | return n/a | hit rate n/a | free-spin trigger n/a | feature trigger n/a"
              " | respin start n/a");
    // The list follows the numeric order of the machine types, so a new machine goes in at its
    // place by value, not simply at the end.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
}

// A refusal is a result with ok false. Each case breaks one field of options that would otherwise
// run, so the refusal can be put down to that field.
TEST(SlotSimulator, BadOptionsAreRefused) {
    SimulationOptions unknown = Short(1);
    // The same number that the factory refuses to make a machine for.
    unknown.machine = static_cast<MachineType>(99);
    EXPECT_FALSE(RunSimulation(unknown).ok);
    SimulationOptions noThreads = Short(0);
    EXPECT_FALSE(RunSimulation(noThreads).ok);
    SimulationOptions freeBet = Short(1);
    freeBet.bet = 0;
    EXPECT_FALSE(RunSimulation(freeBet).ok);
    // One above the limit, so the limit itself is not tried here. The expected message spells out
    // 256 and has to change together with kMostThreads.
    const SimulationResult tooMany = RunSimulation(Short(SimulationOptions::kMostThreads + 1));
    EXPECT_FALSE(tooMany.ok);
    EXPECT_NE(tooMany.error.find("threads from 1 to 256"), std::string::npos) << tooMany.error;
}

TEST(SlotSimulator, NoSpinsGiveNoRates) {
    SimulationOptions options = Short(1);
    // Zero spins is allowed, unlike zero threads or a zero bet: the run succeeds and just has no
    // rates to give.
    options.spins = 0;
    const SimulationResult result = RunSimulation(options);
    ASSERT_TRUE(result.ok) << result.error;
    // The leading line break ties the first rate to the start of its line, and the five must
    // follow one another with nothing between.
    EXPECT_NE(result.report.find(
                  "\nRTP n/a\nhit rate n/a\nfree-spin trigger rate n/a\n"
                  "base-game return n/a\nfree-spin return (respins and tumbles included) n/a\n"),
              std::string::npos)
        << result.report;
}

TEST(SlotSimulator, AnIntervalNeverReachesBelowNothing) {
    // Two rounds, one returning 10 prices and one nothing: the mean is 5, the half width 9.8.
    RoundReturns returns;
    // This makes the price 50 a spin, and the 500 won below is the first round's 10 prices.
    returns.counts.spend = Decimal(100);
    returns.counts.spins = 2;
    returns.counts.baseWin = Decimal(500);
    returns.round.Add(10);
    returns.round.Add(0);
    // Everything was won in the base game, so the two returns and their intervals must come out
    // alike.
    returns.base = returns.round;
    returns.rounds = 2;
    const std::string summary =
        SimulationSummary(Short(1), 30, Decimal::Parse("0.2454").value(), returns);
    // The sample deviation of 10 and 0 is 7.07, divided by the root of 2 it is 5, and 1.96 x 5 =
    // 9.8. The interval would run from -4.8 to 14.8 prices; its lower end is raised to 0, as a
    // return cannot be negative.
    EXPECT_NE(summary.find("RTP 500.0000% (95% CI 0.0000% to 1480.0000%)"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("base-game return 500.0000% (95% CI 0.0000% to 1480.0000%)"),
              std::string::npos)
        << summary;
    // No trigger was counted, and the rate then reads n/a, not 0%.
    EXPECT_NE(summary.find("free-spin trigger rate n/a"), std::string::npos) << summary;
}

TEST(SlotSimulator, ANewPlayerWithNothingLeftAlwaysWins) {
    SimulationOptions options = Short(1);
    options.spins = 300;
    options.level = 2;
    options.balance = 10;  // below the price of 50: every paid spin is a guaranteed hit
    const SimulationResult result = RunSimulation(options);
    ASSERT_TRUE(result.ok);
    // One losing spin among the 300 would already show as 99.6667%, so the text proves that every
    // paid spin hit.
    EXPECT_NE(result.report.find("hit rate 100.0000%"), std::string::npos) << result.report;
}

// Counts past 2^31: the summary's and the report's rates come from 64-bit counts.
TEST(SlotSimulator, RatesStayRightPastTwoBillionPercentPoints) {
    // This machine is not played: it carries the totals from which the sampling report is made.
    auto total = SlotMachine::CreateMachine(MachineType::Tessel1);
    total->sampleSpend = Decimal(3'000'000'000);
    total->sampleMG_Spins = 60'000'000;
    // The count itself fits 32 bits, but times 100 it is 2,611,200,000, above the limit of
    // 2,147,483,647. Against 60,000,000 spins the right answers are 43.52% and one hit in 2.30
    // spins.
    total->sampleMG_Hits = 26'112'000;  // 100 x hits is past 2^31
    total->sampleMG_PriTrigs = 600'000;
    total->sampleMG_Win = Decimal(2'100'000'000);
    // Here the count alone is past 32 bits. Added to the 60,000,000 main-game spins it gives the
    // 3,060,000,000 in the report's heading.
    total->sampleFG_Spins = 3'000'000'000;
    total->sampleFG_Hits = 1'500'000'000;
    RoundReturns returns;
    // The summary takes its counts from a separate structure, so the same totals are copied over
    // and both texts are checked against one set of numbers.
    returns.counts.spend = total->sampleSpend;
    returns.counts.spins = total->sampleMG_Spins;
    returns.counts.hits = total->sampleMG_Hits;
    returns.counts.freeSpinTriggers = total->sampleMG_PriTrigs;
    returns.counts.baseWin = total->sampleMG_Win;
    const std::string summary =
        SimulationSummary(Short(1), 30, Decimal::Parse("0.2454").value(), returns);
    EXPECT_NE(summary.find("\nhit rate 43.5200%\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\nfree-spin trigger rate 1.0000% (1 in 100.00)\n"), std::string::npos)
        << summary;
    // The return comes from the counts, 2,100,000,000 / 3,000,000,000 = 70%, but no single rounds
    // were added, so there is no spread to make an interval from.
    EXPECT_NE(summary.find("\nbase-game return 70.0000% (95% CI n/a)\n"), std::string::npos)
        << summary;
    const std::string report = total->SamplingReport();
    EXPECT_NE(report.find("Sampled 3060000000 Spins"), std::string::npos) << report;
    EXPECT_NE(report.find("hitrate        :  43.52%, every 2.30\n"), std::string::npos) << report;
    EXPECT_NE(report.find("hitrate        :  50%, every 2\n"), std::string::npos) << report;
}

// The simulator plays the game's spins: a Tessel1 bound to the slots engine of a game, played
// as the engine plays its machine, and the simulator's own play, from one seed, spin by spin.
class SimulatorAgainstTheGame : public testing::AppFixture {
protected:
    // Builds the app before the test body runs, which takes the player and the slots engine from
    // it.
    SimulatorAgainstTheGame() {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        world.StepFrames(1);
    }

    // What a spin showed and paid.
    struct Spin {
        SpinType kind;
        std::string window;
        // Holds the paying lines and then the scatter win as text, so that a mismatch can be
        // printed as it stands.
        std::string lineWins;
        std::int32_t freespinsGained;
        std::string payout;
        // Compares every member, so two spins that pay the same amount through different lines
        // still count as different.
        bool operator==(const Spin&) const = default;
    };
    // Reads the machine as it stands, so it has to be called after the payout and before the next
    // spin replaces the window.
    static Spin Record(const SlotMachine& machine) {
        Spin spin{machine.spinType, "", "", machine.freespinsGained,
                  machine.finalCreditPayout.ToString()};
        // The reel is the outer loop: the text lists the rows of one reel together, then those of
        // the next.
        for (int reel = 0; reel < machine.numberOfReels; ++reel) {
            for (int row = 0; row < machine.numberOfRows; ++row) {
                spin.window += machine.slotResults(reel, row) + " ";
            }
        }
        for (std::size_t line = 0; line < machine.lineCreditValues.size(); ++line) {
            const Decimal& credit = machine.lineCreditValues[line];
            if (!credit.IsZero())
                spin.lineWins += std::to_string(line) + ":" + credit.ToString() + " ";
        }
        spin.lineWins += "scatter " + machine.scatterCreditValue.ToString();
        return spin;
    }

    // The draw sources of this thread, kept aside while the other path plays.
    struct Sources {
        // The initialisers copy the generators as they are at that moment, so creating a Sources
        // is what saves the state.
        SubtractiveRandom shared = SlotRandom::Shared();
        SubtractiveRandom machine = SlotRandom::Machine();
        SubtractiveRandom rngGod = SlotRandom::RngGod();
        // Writes the copies back into the thread's generators and keeps them, so what is drawn
        // afterwards does not change this object until a new one is assigned to it.
        void Restore() const {
            SlotRandom::Shared() = shared;
            SlotRandom::Machine() = machine;
            SlotRandom::RngGod() = rngGod;
        }
    };
};

TEST_F(SimulatorAgainstTheGame, EverySpinIsTheSame) {
#ifdef BREVANTO_SANITIZED
    // A sanitized build plays 20 batches, the ordinary one 1000.
    constexpr int kSpins = 20'000;
#else
    constexpr int kSpins = 1'000'000;
#endif
    // Comparing batch by batch keeps both records at 1000 spins however long the run is. The
    // number of spins should stay a multiple of this, as the loop always plays whole batches.
    constexpr int kBatch = 1000;
    SimulationOptions options = Short(1);
    options.seed = 3;

    // The game's side goes by the player and the simulator by its options, so level, credits and
    // bet must agree before the first spin.
    App::Player()->level = options.level;
    App::Player()->SetCredits(options.balance);
    SlotsEngine& game = *SlotsEngine::Instance();
    ASSERT_TRUE(game.SetMachine(MachineType::Tessel1, 1));
    game.betLevelSelection = options.bet;
    // Taken after SetMachine and used to the end of the test, so the machine must not be set again
    // in between.
    SlotMachine& gameMachine = *game.machine();

    auto simulatedMachine = SlotMachine::CreateMachine(MachineType::Tessel1);
    SlotRandom::SeedAll(options.seed, 0);
    // Copied right after seeding and before the simulated play is built, so the game starts from
    // the plain seeded state whatever that constructor does to the generators.
    Sources gameSources;
    SimulatedPlay play(options, 0, *simulatedMachine);
    // Copied after the play is built, so the simulator goes on from the state its own set-up left.
    Sources simulatedSources;

    std::vector<Spin> simulated;
    std::vector<Spin> played;
    for (int done = 0; done < kSpins; done += kBatch) {
        simulated.clear();
        played.clear();
        // Each side puts its own generators in place, plays its batch and copies them out again.
        // Without the swap both would draw from one sequence in turn and show different windows.
        simulatedSources.Restore();
        for (int i = 0; i < kBatch; ++i) {
            play.PlaySpin();
            simulated.push_back(Record(*simulatedMachine));
        }
        // Must come before the game's generators are put in place, or the simulator's position in
        // its sequence would be lost.
        simulatedSources = Sources();
        gameSources.Restore();
        for (int i = 0; i < kBatch; ++i) {
            // The engine's own loop of headless spins: a paid spin when none is waiting.
            if (gameMachine.NextToken() == SpinType::NONE) {
                // A paid spin is queued just when nothing waits, so free spins already won are
                // played first and one pass of the loop is one spin of either kind, as on the
                // simulator's side.
                gameMachine.InsertToken(SpinType::NORMAL, game.betLevelSelection, 1);
            }
            // The order matters: free spins won are queued when the reels stop, and the next pass
            // looks for them to decide whether a paid spin is due.
            gameMachine.RunMachineReelsSpinning();
            gameMachine.RunMachineReelsStopped();
            gameMachine.RunMachinePayout();
            played.push_back(Record(gameMachine));
        }
        gameSources = Sources();
        for (int i = 0; i < kBatch; ++i) {
            // The window is compared before the rest, which tells a different draw from a
            // different evaluation of the same symbols. The test ends at the first mismatch, as
            // one extra draw would shift the spins that follow.
            ASSERT_EQ(simulated[static_cast<std::size_t>(i)].window,
                      played[static_cast<std::size_t>(i)].window)
                << "spin " << done + i;
            ASSERT_TRUE(simulated[static_cast<std::size_t>(i)] ==
                        played[static_cast<std::size_t>(i)])
                << "spin " << done + i << ": " << simulated[static_cast<std::size_t>(i)].lineWins
                << " / " << played[static_cast<std::size_t>(i)].lineWins;
        }
    }
    // The totals cover the whole run, and the report also compares figures that Record does not
    // keep, such as the trigger rates.
    EXPECT_EQ(gameMachine.sampleMG_Spins, simulatedMachine->sampleMG_Spins);
    EXPECT_EQ(gameMachine.SamplingReport(), simulatedMachine->SamplingReport());
    // Without free spins the checks above could pass on paid spins alone.
    EXPECT_GT(gameMachine.sampleFG_Spins, 0) << "free spins were played too";
}

}  // namespace
}  // namespace zentorra
