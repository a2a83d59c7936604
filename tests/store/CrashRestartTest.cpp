/*
 * Kills a separate purchase process at chosen points and checks that a restart grants each payment
 * exactly once. A child process is needed because a real death skips destructors and late writes,
 * so only what reached the folder survives. RunChild starts the process on a folder, ReadPayments
 * reads the store's state from the same folder, and the fixture compares the two after a final
 * clean run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"
#include "platform/DesktopBillingPlugin.h"
#include "support/ChildProcess.h"

namespace zentorra {
namespace {

struct ChildResult {
    bool killed = false;
    long credits = 0;
    int purchases = 0;
    long lines = 0;
};

// Runs the child to its end or its death and reads what it printed.
ChildResult RunChild(const std::string& folder, const char* mode, long killAt,
                     const std::string& killText = "") {
    std::vector<std::string> arguments = {folder, mode, std::to_string(killAt)};
    if (!killText.empty()) arguments.push_back(killText);
    const testsupport::ChildRun run = testsupport::RunChild(STORE_PURCHASE_CHILD, arguments);
    ChildResult result;
    // A killed child has no complete report to parse, so its counts stay zero and mean nothing.
    // Callers read them only from runs that are meant to finish.
    result.killed = run.killed;
    if (!result.killed) {
        EXPECT_TRUE(run.exitedCleanly) << run.output;
        int initialized = 0;
        EXPECT_EQ(
            std::sscanf(run.output.c_str(), "credits=%ld purchases=%d lines=%ld initialized=%d",
                        &result.credits, &result.purchases, &result.lines, &initialized),
            4)
            << run.output;
        EXPECT_EQ(initialized, 1);
    }
    return result;
}

// What the stand-in was paid for: the tokens it still holds and those it consumed.
struct Payments {
    std::size_t owned = 0;
    std::size_t consumed = 0;
};

Payments ReadPayments(const std::string& folder) {
    Payments payments;
    const auto text = engine::Files::ReadText(std::filesystem::path(folder) /
                                              platform::DesktopBillingPlugin::kStateFile);
    // No state file, or one that does not parse, counts as no payments at all.
    if (!text) return payments;
    const auto state = engine::Json::Parse(*text);
    if (!state) return payments;
    payments.owned = state->Find("owned")->AsArray()->size();
    payments.consumed = state->Find("consumed")->AsArray()->size();
    return payments;
}

class CrashRestartTest : public ::testing::Test {
protected:
    // A fresh player's credits, with nothing bought.
    long Baseline() {
        // The folder is deleted on return, so the baseline run leaves nothing for the tests to
        // pick up.
        engine::test::TempDir fresh;
        return RunChild(fresh.Path().string(), "check", 0).credits;
    }

    // After a clean start every payment is granted exactly once.
    void ExpectEveryPaymentGrantedOnce(const std::string& folder, long baseline) {
        const ChildResult after = RunChild(folder, "check", 0);
        // The state is read after the restart, because that run is what consumes the purchases
        // still owned. With two consumed, the player must have two purchases and the baseline plus
        // 7200 credits.
        const Payments paid = ReadPayments(folder);
        EXPECT_EQ(paid.owned, 0u) << "every purchase the store held was restored";
        EXPECT_EQ(static_cast<std::size_t>(after.purchases), paid.consumed);
        EXPECT_EQ(after.credits, baseline + 3600L * static_cast<long>(paid.consumed));
    }
};

TEST_F(CrashRestartTest, KilledAtEachStepBetweenPaymentAndGrantThePurchaseIsGrantedOnce) {
    const long baseline = Baseline();
    const char* steps[] = {
        "GoogleIAP purchaseProduct:",               // the store is asked to charge
        "GoogleIAPManager PurchaseSucceeded",       // paid, not yet journaled
        "GooglePurchasesBridge Trying to consume",  // journaled, consume asked
        "Google consumePurchaseSucceededEvent",     // consumed at the store, not granted
        "The current purchase ",                    // granted and saved
    };
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        // Each step gets a new folder, so a failure belongs to that step alone.
        engine::test::TempDir folder;
        RunChild(folder.Path().string(), "buy", 0, step);
        ExpectEveryPaymentGrantedOnce(folder.Path().string(), baseline);
    }
}

TEST_F(CrashRestartTest, KilledAtRandomPointsOverManyRoundsEveryPaymentIsGrantedOnce) {
    const long baseline = Baseline();
    engine::test::TempDir folder;
    // The first purchase runs to its end, to learn how many lines can serve as a point of death.
    // It starts from 1 below because 0 means no kill by line.
    const long lines = RunChild(folder.Path().string(), "buy", 0).lines;
    ASSERT_GT(lines, 10);
    std::mt19937 draw(20240314);
    std::uniform_int_distribution<long> line(1, lines);
    // The rounds share one folder, so each starts from whatever the previous death left behind.
    for (int round = 0; round < 12; ++round) {
        RunChild(folder.Path().string(), "buy", line(draw));
    }
    ExpectEveryPaymentGrantedOnce(folder.Path().string(), baseline);
    // Without this the test could pass with only the first, undisturbed purchase paid for.
    EXPECT_GE(ReadPayments(folder.Path().string()).consumed, 2u);
}

}  // namespace
}  // namespace zentorra
