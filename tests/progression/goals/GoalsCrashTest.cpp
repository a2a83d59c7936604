#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/storage/StorageTestSupport.h"

namespace zentorra {
namespace {

struct ChildResult {
    bool killed = false;
    long credits = 0;
    int collected = 0;
    int completed = 0;
};

ChildResult RunChild(const std::string& folder, const char* mode, const char* stage) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(GOALS_COLLECT_CHILD, GOALS_COLLECT_CHILD, folder.c_str(), mode, stage, nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildResult result;
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!result.killed) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
        EXPECT_EQ(std::sscanf(text.c_str(), "credits=%ld collected=%d completed=%d", &result.credits,
                              &result.collected, &result.completed),
                  3)
            << text;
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
        EXPECT_EQ(after.credits == done.credits + 600, after.collected == 1) << stage;
        EXPECT_TRUE(after.credits == done.credits || after.credits == done.credits + 600) << stage;
        // Whatever the crash left, the reward reaches the player exactly once.
        const ChildResult again = RunChild(path, "collect", "none");
        EXPECT_EQ(again.credits, done.credits + 600) << stage;
        EXPECT_EQ(again.collected, 1) << stage;
        EXPECT_EQ(RunChild(path, "collect", "none").credits, done.credits + 600) << stage;
    }
}

}  // namespace
}  // namespace zentorra
