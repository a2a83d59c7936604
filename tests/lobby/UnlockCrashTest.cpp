#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/storage/StorageTestSupport.h"
#include "support/ChildProcess.h"

namespace zentorra {
namespace {

struct UnlockState {
    long credits = -1;
    int unlocked = -1;
};

UnlockState RunUnlockChild(const std::string& folder, const char* mode, const char* stage, bool dies) {
    const testsupport::ChildRun run = testsupport::RunChild(LOBBY_UNLOCK_CHILD, {folder, mode, stage});
    UnlockState state;
    if (dies) {
        EXPECT_TRUE(run.killed) << stage << ": " << run.output;
        return state;
    }
    EXPECT_TRUE(run.exitedCleanly) << run.output;
    EXPECT_EQ(std::sscanf(run.output.c_str(), "credits=%ld unlocked=%d", &state.credits,
                          &state.unlocked),
              2)
        << run.output;
    return state;
}

// Over the SQLite store on disk: the paid unlock and its charge survive a restart, and a
// process killed during the unlock leaves both or neither.
TEST(UnlockCrash, TheChargeAndTheUnlockAreKeptTogether) {
    struct Case {
        const char* stage;
        bool kept;
    };
    for (const Case& c : {Case{"none", true}, Case{"before_flush", false}, Case{"after_flush", true}}) {
        engine::test::TempDir folder;
        const std::string path = folder.Path().string();
        const UnlockState funded = RunUnlockChild(path, "fund", "none", false);
        ASSERT_GE(funded.credits, 2500) << c.stage;
        RunUnlockChild(path, "unlock", c.stage, std::string(c.stage) != "none");
        const UnlockState after = RunUnlockChild(path, "check", "none", false);
        EXPECT_EQ(after.unlocked, c.kept ? 1 : 0) << c.stage;
        EXPECT_EQ(after.credits, c.kept ? funded.credits - 2500 : funded.credits) << c.stage;
    }
}

}  // namespace
}  // namespace zentorra
