/*
 * Checks that paying a goal's reward and marking it collected survive a killed process as one
 * step. Each stage runs a separate child program on the same data folder: one completes the goals,
 * one is killed while collecting, and later ones check and collect again. The children share
 * nothing but what was saved in that folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/storage/StorageTestSupport.h"
#include "support/ChildProcess.h"

namespace zentorra {
namespace {

// The three numbers stay at zero for a killed child, so only the killed flag means anything then.
struct ChildResult {
    bool killed = false;
    long credits = 0;
    int collected = 0;
    int completed = 0;
};

ChildResult RunChild(const std::string& folder, const char* mode, const char* stage) {
    const testsupport::ChildRun run =
        testsupport::RunChild(GOALS_COLLECT_CHILD, {folder, mode, stage});
    ChildResult result;
    result.killed = run.killed;
    if (!result.killed) {
        EXPECT_TRUE(run.exitedCleanly) << run.output;
        // sscanf returns how many fields it filled, so anything but 3 means the child's line was
        // incomplete.
        EXPECT_EQ(std::sscanf(run.output.c_str(), "credits=%ld collected=%d completed=%d",
                              &result.credits, &result.collected, &result.completed),
                  3)
            << run.output;
    }
    return result;
}

TEST(GoalsCrashTest, KilledDuringACollectCreditsAndFlagAreSavedTogether) {
    for (const char* stage : {"before_pay", "after_pay"}) {
        engine::test::TempDir folder;
        const std::string path = folder.Path().string();
        const ChildResult done = RunChild(path, "complete", "none");
        ASSERT_EQ(done.completed, 3) << stage;
        ASSERT_EQ(done.collected, 0) << stage;
        EXPECT_TRUE(RunChild(path, "collect", stage).killed) << stage;
        const ChildResult after = RunChild(path, "check", "none");
        EXPECT_EQ(after.completed, 3) << stage;
        // Compares two conditions, not two amounts: either the 600 credits and the collected flag
        // were both saved, or neither was.
        EXPECT_EQ(after.credits == done.credits + 600, after.collected == 1) << stage;
        // Rules out any other balance, such as a part payment, which the line above would accept
        // with the flag unset.
        EXPECT_TRUE(after.credits == done.credits || after.credits == done.credits + 600) << stage;
        // Whatever the crash left, the reward reaches the player exactly once.
        const ChildResult again = RunChild(path, "collect", "none");
        EXPECT_EQ(again.credits, done.credits + 600) << stage;
        EXPECT_EQ(again.collected, 1) << stage;
        // A further collect must leave the balance alone.
        EXPECT_EQ(RunChild(path, "collect", "none").credits, done.credits + 600) << stage;
    }
}

}  // namespace
}  // namespace zentorra
