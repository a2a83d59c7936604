#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "apps/ProgramRun.h"

namespace {

using engine::Decimal;

using GameRun = zentorra::testing::ProgramRun;

// The built game on its own data folder.
GameRun Play(const std::filesystem::path& data, const std::string& arguments) {
    return zentorra::testing::RunProgram("BREVANTO_DATA_DIR='" + data.string() + "' '" BREVANTO_GAME
                                         "' " + arguments);
}

// Plays `spinsAsked` automatic spins of a machine from a rich player (with `options` besides)
// and checks that every bet and win is in the final balance, in the "autoplay:" line and in the
// stored record; `output` receives what the game wrote.
void ExpectAutoplayAddsUp(const std::string& machine, int spinsAsked, const std::string& options,
                          std::string& output) {
    SCOPED_TRACE(machine);
    engine::test::TempDir data;
    ASSERT_EQ(Play(data.Path(), "--headless --seconds 0.1").status, 0) << "the player is made";
    const Decimal start = Decimal::Parse("5000000000").value();  // far above the ladder's cap
    {
        auto prefs = engine::Prefs::Open(data / "preferences.db");
        ASSERT_TRUE(prefs);
        prefs->SetString("player_credits", start.ToString());
        ASSERT_TRUE(prefs->Flush());
    }

    const GameRun run = Play(data.Path(), "--machine " + machine + " --autoplay " +
                                              std::to_string(spinsAsked) + " " + options +
                                              " --headless");
    output = run.output;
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
    EXPECT_EQ(spins, spinsAsked) << "one line a press, its free spins and respins included";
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

TEST(Autoplay, EveryBetAndWinIsInTheFinalBalanceAndTheStoredRecord) {
    std::string output;
    ExpectAutoplayAddsUp("Tessel1", 200, "--seed 7", output);
    // This seed wins free spins: the press that won them is logged after its run.
    const std::size_t freeSpins = output.find("free spins: ");
    ASSERT_NE(freeSpins, std::string::npos) << output;
    std::smatch after;
    const std::string rest = output.substr(freeSpins);
    ASSERT_TRUE(std::regex_search(rest, after,
                                  std::regex(R"(spin (\d+): bet (\S+) win (\S+) balance (\S+))")));
    EXPECT_GT(Decimal::Parse(after[3].str()).value(), Decimal()) << "its win includes the run";
}

TEST(Autoplay, EveryMachineOfThisSetPlaysAndAddsUp) {
    for (const char* machine : {"Tessel2", "Tessel3", "Tessel4", "RuverorUdizoz"}) {
        std::string output;
        ExpectAutoplayAddsUp(machine, machine == std::string("Tessel3") ? 200 : 50, "--seed 1",
                             output);
    }
}

// The tumbles and the expanding wilds' respins are played within the press that won them. One case
// a machine, so the runs go side by side.
struct RespinRun {
    const char* machine;
    int spins;
};

class AutoplayOfRespinMachines : public ::testing::TestWithParam<RespinRun> {};

TEST_P(AutoplayOfRespinMachines, PlayTheirRespinsAndAddUp) {
    std::string output;
    ExpectAutoplayAddsUp(GetParam().machine, GetParam().spins, "--seed 1", output);
    EXPECT_NE(output.find("respins: "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Machines, AutoplayOfRespinMachines,
                         ::testing::Values(RespinRun{"Tumble", 300}, RespinRun{"Starlume", 100}),
                         [](const ::testing::TestParamInfo<RespinRun>& caseInfo) {
                             return std::string(caseInfo.param.machine);
                         });

// Werewolf's warming and streak presses play at the locked bet; a streak press's win holds its
// respins. Golden Dragon's free spins and prizes, Quorin's respins, Pyramid's free game behind its
// pick of chests, Casino's streaks and Ways One's free spins add up the same.
struct ThemedRun {
    const char* machine;
    int spins;
    // This seed runs the machine's feature within the run.
    bool featureRuns;
};

// One case a machine, so the runs go side by side.
class AutoplayOfThemedMachines : public ::testing::TestWithParam<ThemedRun> {};

TEST_P(AutoplayOfThemedMachines, PlaysItsFeaturesAndAddsUp) {
    const ThemedRun& run = GetParam();
    std::string output;
    ExpectAutoplayAddsUp(run.machine, run.spins, "--seed 3", output);
    if (run.featureRuns) {
        EXPECT_NE(output.find("free spins: "), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, AutoplayOfThemedMachines,
                         ::testing::Values(ThemedRun{"Werewolf", 300, false},
                                           ThemedRun{"GoldenDragon", 50, false},
                                           ThemedRun{"Quorin", 50, false},
                                           ThemedRun{"Pyramid", 300, true},
                                           ThemedRun{"Casino", 300, false},
                                           ThemedRun{"WaysOne", 300, true}),
                         [](const ::testing::TestParamInfo<ThemedRun>& caseInfo) {
                             return std::string(caseInfo.param.machine);
                         });

// Rara Ruva's run ends with its multiplier pick, which the autoplay answers as a player taps.
TEST(Autoplay, RaraRuvaCollectsItsStarsAndPicksItsMultiplier) {
    std::string output;
    ExpectAutoplayAddsUp("RaraRuva", 150, "--seed 1", output);
    EXPECT_NE(output.find("free spins: 5 won"), std::string::npos) << "this seed locks all five stars";
}

// Machines whose features wait for the player: the Birthday choice (the random pick), the prize
// and pick screens of Knight and Zarovodu; their free spins are in the balance, and the pick's
// chests show what the machine drew: a picked prize is never the zeros of a machine that has none.
struct PanelRun {
    const char* machine;
    bool freeSpins;  // this seed runs the machine's free spins
    bool picks;      // and a pick of chests
};

class AutoplayOfPanelMachines : public ::testing::TestWithParam<PanelRun> {};

TEST_P(AutoplayOfPanelMachines, AnswerTheirPanelsAndAddUp) {
    const PanelRun& run = GetParam();
    std::string output;
    ExpectAutoplayAddsUp(run.machine, 300, "--seed 3", output);
    EXPECT_EQ(output.find("feature choice panel cannot show"), std::string::npos)
        << "the choice was answered on its panel";
    if (run.freeSpins) {
        EXPECT_NE(output.find("free spins: "), std::string::npos);
    }
    if (!run.picks) return;
    EXPECT_EQ(output.find("has no prize to pick"), std::string::npos);
    std::smatch pick;
    ASSERT_TRUE(std::regex_search(output, pick, std::regex(R"(pick: (\S+))")))
        << "a pick was played\n"
        << output;
    EXPECT_NE(pick[1].str(), "0.00");
}

INSTANTIATE_TEST_SUITE_P(Machines, AutoplayOfPanelMachines,
                         ::testing::Values(PanelRun{"BirthdayParty", true, false},
                                           PanelRun{"Knight", true, true},
                                           PanelRun{"ZarovoduCity", false, true}),
                         [](const ::testing::TestParamInfo<PanelRun>& caseInfo) {
                             return std::string(caseInfo.param.machine);
                         });

// The game's own machine scene holds every free-spin window its controller looks for.
TEST(Autoplay, TheMachineSceneFindsItsFreeSpinWindows) {
    for (const char* machine : {"Tessel1", "BirthdayParty"}) {
        engine::test::TempDir data;
        const GameRun run =
            Play(data.Path(), std::string("--machine ") + machine + " --autoplay 1 --headless");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("could not find it's window"), std::string::npos)
            << machine << "\n"
            << run.output;
    }
}

TEST(Autoplay, AnUnknownMachineListsTheMachinesAndExitsWith2) {
    engine::test::TempDir data;
    const GameRun run = Play(data.Path(), "--machine Nowhere --headless");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("Tessel1"), std::string::npos) << run.output;
}

}  // namespace
