#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

using engine::Decimal;

struct GameRun {
    int status = -1;
    std::string output;
};

// The built game on its own data folder, its standard error folded into the output.
GameRun Play(const std::filesystem::path& data, const std::string& arguments) {
    const std::string command =
        "BREVANTO_DATA_DIR='" + data.string() + "' '" BREVANTO_GAME "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(Autoplay, EveryBetAndWinIsInTheFinalBalanceAndTheStoredRecord) {
    engine::test::TempDir data;
    ASSERT_EQ(Play(data.Path(), "--headless --seconds 0.1").status, 0) << "the player is made";
    const Decimal start = Decimal::Parse("5000000000").value();  // far above the ladder's cap
    {
        auto prefs = engine::Prefs::Open(data / "preferences.db");
        ASSERT_TRUE(prefs);
        prefs->SetString("player_credits", start.ToString());
        ASSERT_TRUE(prefs->Flush());
    }

    const GameRun run = Play(data.Path(), "--machine Tessel1 --autoplay 200 --seed 7 --headless");
    ASSERT_EQ(run.status, 0) << run.output;

    const std::regex spinLine(R"(spin (\d+): bet (\S+) win (\S+) balance (\S+))");
    Decimal balance = start;
    int spins = 0;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), spinLine);
         it != std::sregex_iterator(); ++it) {
        ++spins;
        EXPECT_EQ(std::stoi((*it)[1]), spins);
        balance = balance - Decimal::Parse((*it)[2].str()).value() +
                  Decimal::Parse((*it)[3].str()).value();
        EXPECT_EQ(Decimal::Parse((*it)[4].str()).value(), balance) << "after spin " << spins;
    }
    EXPECT_EQ(spins, 200) << "one line a press, its free spins and respins included";
    // This seed wins free spins: the press that won them is logged after its run.
    const std::size_t freeSpins = run.output.find("free spins: ");
    ASSERT_NE(freeSpins, std::string::npos) << run.output;
    std::smatch after;
    const std::string rest = run.output.substr(freeSpins);
    ASSERT_TRUE(std::regex_search(rest, after, spinLine));
    EXPECT_GT(Decimal::Parse(after[3].str()).value(), Decimal()) << "its win includes the run";
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(run.output, summary,
                                  std::regex(R"(autoplay: (\d+) spins, balance (\S+) -> (\S+))")));
    EXPECT_EQ(std::stoi(summary[1]), spins);
    EXPECT_EQ(Decimal::Parse(summary[2].str()).value(), start);
    EXPECT_EQ(Decimal::Parse(summary[3].str()).value(), balance);

    auto prefs = engine::Prefs::Open(data / "preferences.db");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(Decimal::Parse(prefs->GetString("player_credits")).value(), balance);
}

TEST(Autoplay, AnUnknownMachineListsTheMachinesAndExitsWith2) {
    engine::test::TempDir data;
    const GameRun run = Play(data.Path(), "--machine Nowhere --headless");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("Tessel1"), std::string::npos) << run.output;
}

}  // namespace
