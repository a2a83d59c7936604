#pragma once
// The lobby's crash-restart children print what their stores kept as
// "credits=<credits> <flag>=<0 or 1>". A step is checked by running it to its end and killed
// before and after its flush, each time over a fresh store that a first run prepared.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/storage/StorageTestSupport.h"
#include "support/ChildProcess.h"

namespace zentorra::testing {

struct ChildState {
    long credits = -1;
    int flag = -1;
};

inline ChildState RunCrashChild(const char* program, const std::string& folder, const char* mode,
                                const char* stage, bool dies, const std::string& flag) {
    const testsupport::ChildRun run = testsupport::RunChild(program, {folder, mode, stage});
    ChildState state;
    if (dies) {
        EXPECT_TRUE(run.killed) << stage << ": " << run.output;
        return state;
    }
    EXPECT_TRUE(run.exitedCleanly) << run.output;
    const std::string format = "credits=%ld " + flag + "=%d";
    EXPECT_EQ(std::sscanf(run.output.c_str(), format.c_str(), &state.credits, &state.flag), 2)
        << run.output;
    return state;
}

// After `prepare`, the step `act` changes the credits by `creditChange` and sets the flag: a
// child killed before the step's flush keeps neither, one killed after it or run to its end
// keeps both.
inline void ExpectStepKeptWhole(const char* program, const std::string& flag, const char* prepare,
                                const char* act, long creditChange) {
    struct Case {
        const char* stage;
        bool kept;
    };
    for (const Case& c :
         {Case{"none", true}, Case{"before_flush", false}, Case{"after_flush", true}}) {
        engine::test::TempDir folder;
        const std::string path = folder.Path().string();
        const ChildState before = RunCrashChild(program, path, prepare, "none", false, flag);
        EXPECT_EQ(before.flag, 0) << c.stage;
        RunCrashChild(program, path, act, c.stage, std::string(c.stage) != "none", flag);
        const ChildState after = RunCrashChild(program, path, "check", "none", false, flag);
        EXPECT_EQ(after.flag, c.kept ? 1 : 0) << c.stage;
        EXPECT_EQ(after.credits, c.kept ? before.credits + creditChange : before.credits)
            << c.stage;
    }
}

}  // namespace zentorra::testing
