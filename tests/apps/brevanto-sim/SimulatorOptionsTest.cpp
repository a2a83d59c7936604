#include <gtest/gtest.h>

#include <string>

#include "apps/ProgramRun.h"

namespace {

// The built simulator.
zentorra::testing::ProgramRun Simulate(const std::string& arguments) {
    return zentorra::testing::RunProgram("'" BREVANTO_SIM "' " + arguments);
}

TEST(SimulatorOptions, BadOptionsAreRefusedInPlainWords) {
    const struct {
        const char* arguments;
        bool refused;
        const char* message;
    } cases[] = {
        {"--threads 0", true, "--threads: '0' is not a number from 1 to 256"},
        {"--threads 257", true, "--threads: '257' is not a number from 1 to 256"},
        {"--seed -1", true, "--seed: '-1' is not a number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", true,
         "--seed: '18446744073709551616' is not a number from 0 to 18446744073709551615"},
        {"--spins -1", true, "--spins: '-1' is not a number from 0 to 9223372036854775807"},
        {"--spins 0", false,
         "RTP n/a\nhit rate n/a\nfree-spin trigger rate n/a\nbase-game return n/a\n"
         "free-spin return n/a\n"},
        {"--spins 10 --seed 18446744073709551615 --threads 256", false,
         "machine Tessel1 | spins 10 | seed 18446744073709551615 | threads 256\n"},
    };
    for (const auto& c : cases) {
        const auto run = Simulate(c.arguments);
        EXPECT_EQ(run.status != 0, c.refused) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n"
                                                                 << run.output;
    }
}

}  // namespace
