/*
 * Plays the double-up game in a child process that is killed after a chosen step, then starts new
 * children on the same data folder to read the credits. That folder is all that links the runs, so
 * the result shows what had been saved by the kill.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/storage/StorageTestSupport.h"
#include "support/ChildProcess.h"

namespace zentorra {
namespace {

// The credits the child printed; none when it was killed.
std::optional<long> RunChild(const engine::test::TempDir& data, const char* mode, long killAt) {
    const testsupport::ChildRun run = testsupport::RunChild(
        DOUBLE_UP_CHILD, {data.Path().string(), mode, std::to_string(killAt)});
    if (run.killed) return std::nullopt;
    EXPECT_TRUE(run.exitedCleanly) << run.output;
    // A failed parse leaves -1, which matches no expected amount.
    long credits = -1;
    EXPECT_EQ(std::sscanf(run.output.c_str(), "credits=%ld", &credits), 1) << run.output;
    return credits;
}

// On 1,000 credits, a stake of 10 and right suits: 40 after one guess, 160 after two, taken.
TEST(DoubleUpRestart, AGameKilledAfterAnyStepIsPaidItsLiveAmountOnceAtTheNextStart) {
    struct Case {
        long killAfter;
        long credits;
    };
    // The stake leaves 990, and the live amount is added: 990 + 10, 990 + 40, then 990 + 160 both
    // before and after the take.
    const Case cases[] = {{1, 1000}, {2, 1030}, {3, 1150}, {4, 1150}};
    for (const Case& c : cases) {
        engine::test::TempDir data;
        EXPECT_FALSE(RunChild(data, "play", c.killAfter)) << "killed after step " << c.killAfter;
        EXPECT_EQ(RunChild(data, "check", 0), c.credits) << "after step " << c.killAfter;
        EXPECT_EQ(RunChild(data, "check", 0), c.credits) << "paid once, after " << c.killAfter;
    }
    engine::test::TempDir whole;
    EXPECT_EQ(RunChild(whole, "play", 0), 1150) << "a game played to its take";
}

}  // namespace
}  // namespace zentorra
