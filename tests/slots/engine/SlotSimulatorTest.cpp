#include <gtest/gtest.h>

#include "slots/engine/SlotSimulator.h"

namespace zentorra {
namespace {

SimulationOptions Short(int threads) {
    SimulationOptions options;
    options.machine = MachineType::Tessel1;
    options.spins = 2000;
    options.seed = 1;
    options.threads = threads;
    return options;
}

TEST(SlotSimulator, AShortRunGivesItsPinnedReport) {
    const SimulationResult result = RunSimulation(Short(1));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.report,
              "^v^v^v  Sampled 2310 Spins in Tessel1 v^v^v^\n"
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
              "base-game return 69.1400%\n"
              "free-spin return 22.5050%\n");
}

TEST(SlotSimulator, ThreadedRunsAreReproducibleAndCountEverySpin) {
    const SimulationResult first = RunSimulation(Short(4));
    const SimulationResult again = RunSimulation(Short(4));
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.report, again.report);
    EXPECT_NE(first.report.find("machine Tessel1 | spins 2000 | seed 1 | threads 4"),
              std::string::npos);
    EXPECT_NE(first.report, RunSimulation(Short(1)).report) << "each thread has its own seed";
}

TEST(SlotSimulator, BadOptionsAreRefused) {
    SimulationOptions unknown = Short(1);
    unknown.machine = MachineType::Pyramid;
    EXPECT_FALSE(RunSimulation(unknown).ok);
    SimulationOptions noThreads = Short(0);
    EXPECT_FALSE(RunSimulation(noThreads).ok);
    SimulationOptions freeBet = Short(1);
    freeBet.bet = 0;
    EXPECT_FALSE(RunSimulation(freeBet).ok);
}

TEST(SlotSimulator, ANewPlayerWithNothingLeftAlwaysWins) {
    SimulationOptions options = Short(1);
    options.spins = 300;
    options.level = 2;
    options.balance = 10;  // below the price of 50: every paid spin is a guaranteed hit
    const SimulationResult result = RunSimulation(options);
    ASSERT_TRUE(result.ok);
    EXPECT_NE(result.report.find("hit rate 100.0000%"), std::string::npos) << result.report;
}

}  // namespace
}  // namespace zentorra
