#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "apps/ProgramRun.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "support/TestGameServer.h"

namespace {

using zentorra::testing::ProgramRun;

// The built game, as a player starts it, on its own data folder.
ProgramRun Play(const std::filesystem::path& data, const std::string& arguments,
                const std::string& environment = "") {
    return zentorra::testing::RunProgram(environment + " BREVANTO_DATA_DIR='" + data.string() +
                                         "' '" BREVANTO_GAME "' " + arguments);
}

std::vector<std::string> LinesWith(const std::string& output, const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find(text) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

class GameRunTest : public ::testing::TestWithParam<const char*> {};

// The repository's placeholder server address: the game says once that it plays offline, sends
// nothing and reads no error, in either product.
TEST_P(GameRunTest, AFreshOfflineStartSaysOnceThatItPlaysOfflineAndLogsNoError) {
    engine::test::TempDir data;
    const ProgramRun run =
        Play(data.Path(), std::string("--product ") + GetParam() + " --headless --seconds 5");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(LinesWith(run.output, "No game server is configured").size(), 1u) << run.output;
    EXPECT_TRUE(LinesWith(run.output, "[Error]").empty()) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Products, GameRunTest, ::testing::Values("slots", "blackjack"));

// Eight spins of a machine on a game server of its own: the tracking stand-ins keep what the
// analytics and attribution services would have been sent, and the currency tally reaches the
// server.
TEST(GameRun, SpinsAreTrackedToTheServicesAndTheServersCurrencyTally) {
    testsupport::TestGameServer server;
    engine::test::TempDir data;
    const std::filesystem::path config = data / "deployment.json";
    ASSERT_TRUE(engine::Files::WriteAtomic(
        config, R"({"ApplicationConfig":{"ProductionServerURL":")" + server.Url() + R"("}})"));

    const std::string deployment = "BREVANTO_PRODUCT_CONFIG='" + config.string() + "'";
    ASSERT_EQ(Play(data.Path(), "--headless --seconds 0.1", deployment).status, 0);
    {
        // The tally is posted at most every few minutes: the last post was long ago.
        auto prefs = engine::Prefs::Open(data / "preferences.db");
        ASSERT_TRUE(prefs);
        prefs->SetString("CurrencyTrackerLastUpdate", "2024-01-01T00:00:00Z");
        ASSERT_TRUE(prefs->Flush());
    }
    const ProgramRun run = Play(data.Path(),
                                "--machine Tessel1 --seed 3 --headless --script '" BREVANTO_JOURNEYS
                                "/tracked_spins.journey'",
                                deployment);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data / "analytics.log"));
    EXPECT_TRUE(std::filesystem::exists(data / "attribution.log"));
    const auto requests = server.Requests();
    const auto events = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
        return request.method == "POST" && request.path == "/api/events";
    });
    ASSERT_NE(events, requests.end()) << run.output;
    EXPECT_NE(events->body.find("Spin Spend Tessel1"), std::string::npos) << events->body;
    EXPECT_TRUE(LinesWith(run.output, "No game server is configured").empty());
}

}  // namespace
