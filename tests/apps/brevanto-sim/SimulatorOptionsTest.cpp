#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/ProgramRun.h"
#include "engine/storage/StorageTestSupport.h"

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
        {"--spins ' 5'", true, "--spins: ' 5' is not a number from 0 to 9223372036854775807"},
        {"--seed 0x10", true, "--seed: '0x10' is not a number from 0 to 18446744073709551615"},
        {"--level 0", true, "--level: '0' is not a number from 1 to 100000"},
        {"--lines -1", true, "--lines: '-1' is not a number from 0 to 2147483647"},
        {"--balance ' 5000'", true, "--balance: ' 5000' is not a decimal number"},
        {"--bet '1e3'", true, "--bet: '1e3' is not a decimal number"},
        {"--spins 0", false,
         "RTP n/a\nhit rate n/a\nfree-spin trigger rate n/a\nbase-game return n/a\n"
         "free-spin return (respins and tumbles included) n/a\n"},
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

// Every machine from one seed, a line each; the same run again gives the same lines but for the
// speed.
TEST(SimulatorOptions, AllMachinesFromOneSeedALineEach) {
    const auto refused = Simulate("--all --machine Tessel1 --spins 10");
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("excludes"), std::string::npos) << refused.output;

    const auto lines = [](const std::string& output) {
        std::vector<std::string> figures;
        const std::regex line(R"(^(\w+) \| return .* \| respin start .* \| spins/s \d+$)");
        std::istringstream in(output);
        for (std::string text; std::getline(in, text);) {
            EXPECT_TRUE(std::regex_match(text, line)) << text;
            figures.push_back(text.substr(0, text.rfind(" | spins/s ")));
        }
        return figures;
    };
    const auto first = Simulate("--all --spins 300 --seed 1");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<std::string> figures = lines(first.output);
    EXPECT_GE(figures.size(), 18u);
    std::set<std::string> names;
    for (const std::string& text : figures) names.insert(text.substr(0, text.find(' ')));
    EXPECT_EQ(names.size(), figures.size()) << "one line a machine";
    EXPECT_EQ(names.count("BirthdayParty"), 1u);
    EXPECT_EQ(names.count("Tessel1"), 1u);
    EXPECT_EQ(lines(Simulate("--all --spins 300 --seed 1").output), figures);
}

// A name the simulator does not know is refused with the names it does, as --all and the
// benchmarks write them.
TEST(SimulatorOptions, AnUnknownMachineIsRefusedWithTheMachinesKnown) {
    const auto run = Simulate("--machine Tumbler --spins 10");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("unknown machine 'Tumbler'; the machines: ReelsOne Stacked Tumble "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(" BirthdayParty "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" GoldenDragon\n"), std::string::npos) << run.output;
}

// The report without its speed, which differs from run to run.
std::string WithoutSpeed(const std::string& report) {
    return report.substr(0, report.rfind("spins/second "));
}

// A run on a terminal shows its progress on standard error; the report it writes to a file is
// the one a run in a pipe writes, which shows no progress.
TEST(SimulatorOptions, ProgressShowsOnATerminalAndLeavesTheReportAlone) {
    const std::string arguments = "--machine Tessel1 --spins 300000 --seed 3";
    const auto piped = Simulate(arguments);
    ASSERT_EQ(piped.status, 0) << piped.output;
    EXPECT_EQ(piped.output.find("paid spins"), std::string::npos) << piped.output;

    engine::test::TempDir folder;
    const std::filesystem::path file = folder / "report.txt";
    // `script` gives the simulator a terminal for its standard error.
    const auto terminal =
        zentorra::testing::RunProgram("script -qec \"'" BREVANTO_SIM "' " + arguments + " > '" +
                                      file.string() + "'\" /dev/null < /dev/null");
    std::ifstream in(file);
    const std::string report{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(terminal.status, 0) << terminal.output;
    EXPECT_NE(terminal.output.find("Tessel1: "), std::string::npos) << terminal.output;
    EXPECT_NE(terminal.output.find(" of 300000 paid spins ("), std::string::npos)
        << terminal.output;
    EXPECT_EQ(WithoutSpeed(report), WithoutSpeed(piped.output));
    EXPECT_NE(report.find("machine Tessel1 | spins 300000 | seed 3"), std::string::npos) << report;
}

}  // namespace
