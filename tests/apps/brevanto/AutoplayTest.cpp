#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "apps/ProgramRun.h"
#include "engine/decimal/Decimal.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

using engine::Decimal;

using GameRun = zentorra::testing::ProgramRun;

// The built game on its own data folder.
GameRun Play(const std::filesystem::path& data, const std::string& arguments) {
    return zentorra::testing::RunProgram("BREVANTO_DATA_DIR='" + data.string() +
                                         "' '" BREVANTO_GAME "' " + arguments);
}

// A player made by the game, then given `credits` and the store rows `rows`.
void MakePlayer(const std::filesystem::path& data, const Decimal& credits,
                const std::vector<std::pair<std::string, std::string>>& rows = {}) {
    ASSERT_EQ(Play(data, "--headless --seconds 0.1").status, 0) << "the player is made";
    auto prefs = engine::Prefs::Open(data / "preferences.db");
    ASSERT_TRUE(prefs);
    prefs->SetString("player_credits", credits.ToString());
    for (const auto& [key, value] : rows) prefs->SetString(key, value);
    ASSERT_TRUE(prefs->Flush());
}

std::string StoredText(const std::filesystem::path& data, const std::string& key) {
    auto prefs = engine::Prefs::Open(data / "preferences.db");
    return prefs ? prefs->GetString(key) : std::string("(no store)");
}

Decimal StoredCredits(const std::filesystem::path& data) {
    return Decimal::Parse(StoredText(data, "player_credits")).value_or(Decimal(-1));
}

// What a run's spin lines add up to from `start`.
struct LoggedSpins {
    Decimal balance;
    int presses = 0;
    int queued = 0;  // lines of spins no press paid for
};

// Goes through the "spin i" and "queued" lines of `output`: the presses are numbered from 1,
// each line's balance is the one before it less its bet plus its win, and queued spins charge
// nothing.
LoggedSpins AddUpLoggedSpins(const std::string& output, const Decimal& start) {
    const std::regex spinLine(R"((?:spin (\d+)|(queued)): bet (\S+) win (\S+) balance (\S+))");
    LoggedSpins logged{start};
    for (auto it = std::sregex_iterator(output.begin(), output.end(), spinLine);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& line = *it;
        const Decimal bet = Decimal::Parse(line[3].str()).value();
        if (line[2].matched) {
            ++logged.queued;
            EXPECT_EQ(bet, Decimal()) << line.str();
        } else {
            EXPECT_EQ(std::stoi(line[1]), ++logged.presses) << line.str();
        }
        logged.balance = logged.balance - bet + Decimal::Parse(line[4].str()).value();
        EXPECT_EQ(Decimal::Parse(line[5].str()).value(), logged.balance) << line.str();
    }
    return logged;
}

// The run's summary names its presses and the balance from `start` to `end`.
void ExpectSummary(const std::string& output, int presses, const Decimal& start,
                   const Decimal& end) {
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(output, summary,
                                  std::regex(R"(autoplay: (\d+) spins, balance (\S+) -> (\S+))")))
        << output;
    EXPECT_EQ(std::stoi(summary[1]), presses);
    EXPECT_EQ(Decimal::Parse(summary[2].str()).value(), start);
    EXPECT_EQ(Decimal::Parse(summary[3].str()).value(), end);
}

// Far above the ladder's cap.
const Decimal kRich = Decimal::Parse("5000000000").value();

// Plays `spinsAsked` automatic spins of a machine from a rich player (with `options` besides)
// and checks that every bet and win is in the final balance, in the "autoplay:" line and in the
// stored record; `output` receives what the game wrote.
void ExpectAutoplayAddsUp(const std::string& machine, int spinsAsked, const std::string& options,
                          std::string& output) {
    SCOPED_TRACE(machine);
    engine::test::TempDir data;
    ASSERT_NO_FATAL_FAILURE(MakePlayer(data.Path(), kRich));

    const GameRun run =
        Play(data.Path(), "--machine " + machine + " --autoplay " + std::to_string(spinsAsked) +
                              " " + options + " --headless");
    output = run.output;
    ASSERT_EQ(run.status, 0) << run.output;

    const LoggedSpins logged = AddUpLoggedSpins(run.output, kRich);
    EXPECT_EQ(logged.presses, spinsAsked)
        << "one line a press, its free spins and respins included";
    EXPECT_EQ(logged.queued, 0);
    ExpectSummary(run.output, logged.presses, kRich, logged.balance);
    EXPECT_EQ(StoredCredits(data.Path()), logged.balance);
}

// The runs are as short as the seeds allow: each reaches what its test is there for within a few
// presses of its end, as the game's every frame of them costs processor time.
TEST(Autoplay, EveryBetAndWinIsInTheFinalBalanceAndTheStoredRecord) {
    std::string output;
    ExpectAutoplayAddsUp("Tessel1", 22, "--seed 7", output);
    // This seed wins free spins at the 20th press: the press that won them is logged after its
    // run.
    const std::size_t freeSpins = output.find("free spins: ");
    ASSERT_NE(freeSpins, std::string::npos) << output;
    std::smatch after;
    const std::string rest = output.substr(freeSpins);
    ASSERT_TRUE(std::regex_search(rest, after,
                                  std::regex(R"(spin (\d+): bet (\S+) win (\S+) balance (\S+))")));
    EXPECT_GT(Decimal::Parse(after[3].str()).value(), Decimal()) << "its win includes the run";
}

TEST(Autoplay, EveryMachineOfThisSetPlaysAndAddsUp) {
    const struct {
        const char* machine;
        int spins;
        const char* seed;
    } runs[] = {
        {"Tessel2", 10, "1"},
        {"Tessel3", 5, "9"},  // its free spins at the second press
        {"Tessel4", 10, "1"},
        {"RuverorUdizoz", 10, "1"},
    };
    for (const auto& run : runs) {
        std::string output;
        ExpectAutoplayAddsUp(run.machine, run.spins, std::string("--seed ") + run.seed, output);
    }
}

// The tumbles and the expanding wilds' respins are played within the press that won them, and so
// are their free spins. One case a machine, so the runs go side by side.
struct RespinRun {
    const char* machine;
    int spins;
    const char* seed;  // one whose run has respins and free spins
};

class AutoplayOfRespinMachines : public ::testing::TestWithParam<RespinRun> {};

TEST_P(AutoplayOfRespinMachines, PlayTheirRespinsAndAddUp) {
    std::string output;
    ExpectAutoplayAddsUp(GetParam().machine, GetParam().spins,
                         std::string("--seed ") + GetParam().seed, output);
    EXPECT_NE(output.find("respins: "), std::string::npos);
    EXPECT_NE(output.find("free spins: "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Machines, AutoplayOfRespinMachines,
                         ::testing::Values(RespinRun{"Tumble", 18, "11"},
                                           RespinRun{"Starlume", 26, "9"}),
                         [](const ::testing::TestParamInfo<RespinRun>& caseInfo) {
                             return std::string(caseInfo.param.machine);
                         });

// Werewolf's warming and streak presses play at the locked bet; a streak press's win holds its
// respins. Golden Dragon's free spins and prizes, Quorin's respins, Pyramid's free game behind its
// pick of chests, Casino's streaks and Ways One's free spins add up the same.
struct ThemedRun {
    const char* machine;
    int spins;
    const char* seed;
    // What the run logs of the feature this seed reaches late in it, if any.
    const char* feature;
};

// One case a machine, so the runs go side by side. Golden Dragon's seed draws its prizes at the
// 34th press, Werewolf's a streak at the 6th.
class AutoplayOfThemedMachines : public ::testing::TestWithParam<ThemedRun> {};

TEST_P(AutoplayOfThemedMachines, PlaysItsFeaturesAndAddsUp) {
    const ThemedRun& run = GetParam();
    std::string output;
    ExpectAutoplayAddsUp(run.machine, run.spins, std::string("--seed ") + run.seed, output);
    if (run.feature != nullptr) {
        EXPECT_NE(output.find(run.feature), std::string::npos) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, AutoplayOfThemedMachines,
                         ::testing::Values(ThemedRun{"Werewolf", 10, "4", "respins: "},
                                           ThemedRun{"GoldenDragon", 36, "3", nullptr},
                                           ThemedRun{"Quorin", 15, "3", "respins: "},
                                           ThemedRun{"Pyramid", 16, "3", "free spins: "},
                                           ThemedRun{"Casino", 36, "3", "free spins: "},
                                           ThemedRun{"WaysOne", 5, "3", "free spins: "}),
                         [](const ::testing::TestParamInfo<ThemedRun>& caseInfo) {
                             return std::string(caseInfo.param.machine);
                         });

// Rara Ruva's run ends with its multiplier pick, which the autoplay answers as a player taps.
TEST(Autoplay, RaraRuvaCollectsItsStarsAndPicksItsMultiplier) {
    std::string output;
    ExpectAutoplayAddsUp("RaraRuva", 23, "--seed 15", output);
    EXPECT_NE(output.find("free spins: 5 won"), std::string::npos)
        << "this seed locks all five stars at the 21st press";
}

// Machines whose features wait for the player: the Birthday choice (the random pick), the prize
// and pick screens of Knight and Zarovodu; their free spins are in the balance, and the pick's
// chests show what the machine drew: a picked prize is never the zeros of a machine that has none.
struct PanelRun {
    const char* machine;
    int spins;
    const char* seed;
    bool freeSpins;  // this seed runs the machine's free spins
    bool picks;      // and a pick of chests
};

class AutoplayOfPanelMachines : public ::testing::TestWithParam<PanelRun> {};

TEST_P(AutoplayOfPanelMachines, AnswerTheirPanelsAndAddUp) {
    const PanelRun& run = GetParam();
    std::string output;
    ExpectAutoplayAddsUp(run.machine, run.spins, std::string("--seed ") + run.seed, output);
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
                         ::testing::Values(PanelRun{"BirthdayParty", 25, "10", true, false},
                                           PanelRun{"Knight", 4, "5", true, true},
                                           PanelRun{"ZarovoduCity", 6, "2", true, true}),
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

// Spins stored when the game last ended (a paid spin already charged, free spins, respins) are
// played before the first press, charge nothing, and count as no press.
struct StoredRun {
    const char* name;
    const char* machine;
    std::vector<std::pair<std::string, std::string>> rows;
    const char* alsoLogged = nullptr;
};

class AutoplayOfStoredSpins : public ::testing::TestWithParam<StoredRun> {};

TEST_P(AutoplayOfStoredSpins, PlaysThemFirstAndThenItsPresses) {
    const StoredRun& stored = GetParam();
    engine::test::TempDir data;
    ASSERT_NO_FATAL_FAILURE(MakePlayer(data.Path(), kRich, stored.rows));

    const GameRun run = Play(data.Path(), std::string("--machine ") + stored.machine +
                                              " --autoplay 2 --seed 7 --headless");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t queued = run.output.find("queued: bet 0 win ");
    ASSERT_NE(queued, std::string::npos) << run.output;
    EXPECT_LT(queued, run.output.find("spin 1: ")) << "what was stored is played first";
    if (stored.alsoLogged != nullptr) {
        EXPECT_NE(run.output.find(stored.alsoLogged), std::string::npos) << run.output;
    }

    const LoggedSpins logged = AddUpLoggedSpins(run.output, kRich);
    EXPECT_EQ(logged.queued, 1);
    EXPECT_EQ(logged.presses, 2);
    ExpectSummary(run.output, 2, kRich, logged.balance);
    EXPECT_EQ(StoredCredits(data.Path()), logged.balance);
    for (const auto& [key, value] : stored.rows) {
        EXPECT_EQ(StoredText(data.Path(), key), "") << key << " was played and forgotten";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AutoplayOfStoredSpins,
    ::testing::Values(
        StoredRun{"FreeSpins", "Tessel1", {{"Tessel1_queuedSpins", "FREESPIN 1 30 3"}}},
        StoredRun{"PaidSpin", "Tessel1", {{"Tessel1_betLevel", "2"}, {"Tessel1_lineLevel", "30"}}},
        StoredRun{"PaidSpinAndFreeSpins",
                  "Tessel1",
                  {{"Tessel1_betLevel", "2"},
                   {"Tessel1_lineLevel", "30"},
                   {"Tessel1_queuedSpins", "FREESPIN 2 30 2"}}},
        StoredRun{
            "Respin", "Quorin", {{"Quorin_queuedSpins", "RESPIN 2 30 1"}}, "respins: 1 played"}),
    [](const ::testing::TestParamInfo<StoredRun>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

// A player of 1000 credits plays Tessel1 at one of its lowest bets: after ten such spins the
// max-bet tip waits for a tap the autoplay does not give. The run stops, 30 game seconds after
// the last thing moved, with a line that says how far it got and what is open.
TEST(Autoplay, AWindowThatStaysOpenEndsTheRunWithExit1) {
    engine::test::TempDir data;
    ASSERT_NO_FATAL_FAILURE(MakePlayer(data.Path(), Decimal(1000)));
    const GameRun run = Play(data.Path(), "--machine Tessel1 --autoplay 30 --seed 1 --headless");
    EXPECT_EQ(run.status, 1) << run.output;
    std::smatch gaveUp;
    ASSERT_TRUE(std::regex_search(
        run.output, gaveUp,
        std::regex(R"(autoplay: gave up, nothing moved for 30 s of game time \(at \S+ s\) after )"
                   R"((\d+) of 30 spins, with the window (\S+) open)")))
        << run.output;
    EXPECT_EQ(gaveUp[2].str(), "TutorialWindowHandle");
    const LoggedSpins logged = AddUpLoggedSpins(run.output, Decimal(1000));
    EXPECT_EQ(logged.presses, std::stoi(gaveUp[1]));
    EXPECT_GE(logged.presses, 10);
    EXPECT_EQ(run.output.find("autoplay: 30 spins"), std::string::npos);
}

// The built game as a child process whose output is read as it comes, so that a test can kill it
// at a moment of its choosing; killed and reaped at the latest when this goes away.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& data, const std::vector<std::string>& arguments) {
        int out[2];
        if (::pipe(out) != 0) return;
        std::vector<std::string> words{BREVANTO_GAME};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("BREVANTO_DATA_DIR", data.c_str(), 1);
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        out_ = out[0];
    }
    ~GameProcess() {
        if (pid_ > 0) Kill();
        if (out_ >= 0) ::close(out_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    const std::string& Output() const { return output_; }

    // Reads what the game writes until it has written `text`; false when it ended before.
    bool ReadUntil(const std::string& text) {
        while (output_.find(text) == std::string::npos) {
            if (ReadSome() == Read::End) return false;
        }
        return true;
    }

    // The processor time the game has used so far; 0 once it has ended.
    double ProcessorSeconds() const {
        clockid_t clock{};
        timespec used{};
        if (pid_ <= 0 || ::clock_getcpuclockid(pid_, &clock) != 0 ||
            ::clock_gettime(clock, &used) != 0) {
            return 0;
        }
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    }

    // Lets the game run on for `seconds` of its own processor time, reading what it writes, then
    // kills it: wherever it is then, between log lines or not. False when it ended by itself.
    bool KillAfterProcessorTime(double seconds) {
        const double until = ProcessorSeconds() + seconds;
        ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) | O_NONBLOCK);
        while (ProcessorSeconds() < until) {
            if (ReadSome() == Read::End) {
                Reap();
                return false;
            }
            ::sched_yield();
        }
        return Kill();
    }

private:
    enum class Read { Some, NothingYet, End };

    Read ReadSome() {
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n > 0) {
            output_.append(buffer, static_cast<std::size_t>(n));
            return Read::Some;
        }
        const bool waiting = n < 0 && (errno == EAGAIN || errno == EINTR);
        return waiting ? Read::NothingYet : Read::End;
    }

    // True when the game died of the kill.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        return Reap();
    }

    // Reads the rest of the output and waits for the end; true when the game was killed.
    bool Reap() {
        ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) & ~O_NONBLOCK);
        while (ReadSome() != Read::End) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

// Knight at seed 5 wins free spins from its pick of chests at the second press. The game is
// killed during them, at a seeded moment of its processor time, and started again with
// --autoplay: it plays what the kill left first, and every bet and win of both runs is in the
// balances, the stored one included.
TEST(AutoplayCrash, AGameKilledDuringPickedFreeSpinsResumesThemAndAddsUp) {
    std::mt19937 random(20261230);
    // Of the processor time the game took to announce the free spins: their run takes about
    // two thirds as long again, whatever the processor's speed.
    std::uniform_real_distribution<double> share(0, 0.6);
    int resumed = 0;
    for (int round = 0; round < 3; ++round) {
        const double killShare = share(random);
        SCOPED_TRACE("killed after " + std::to_string(killShare) +
                     " of the time to the free spins");
        engine::test::TempDir data;
        ASSERT_NO_FATAL_FAILURE(MakePlayer(data.Path(), kRich));
        {
            GameProcess game(data.Path(), {"--machine", "Knight", "--autoplay", "6", "--seed", "5",
                                           "--headless"});
            ASSERT_TRUE(game.ReadUntil("free spins: 3 won")) << game.Output();
            ASSERT_NE(game.Output().find("pick: "), std::string::npos) << "the pick won them";
            EXPECT_TRUE(game.KillAfterProcessorTime(killShare * game.ProcessorSeconds()))
                << game.Output();
            const std::string& output = game.Output();
            AddUpLoggedSpins(output.substr(0, output.rfind('\n') + 1), kRich);  // whole lines
        }
        const Decimal left = StoredCredits(data.Path());
        const bool spinsLeft = !StoredText(data.Path(), "Knight_queuedSpins").empty() ||
                               !StoredText(data.Path(), "Knight_betLevel").empty();
        if (spinsLeft) ++resumed;

        const GameRun again =
            Play(data.Path(), "--machine Knight --autoplay 2 --seed 1 --headless");
        ASSERT_EQ(again.status, 0) << again.output;
        const LoggedSpins logged = AddUpLoggedSpins(again.output, left);
        EXPECT_EQ(logged.queued, spinsLeft ? 1 : 0) << again.output;
        EXPECT_EQ(logged.presses, 2);
        ExpectSummary(again.output, 2, left, logged.balance);
        EXPECT_EQ(StoredCredits(data.Path()), logged.balance);
        EXPECT_EQ(StoredText(data.Path(), "Knight_queuedSpins"), "");
    }
    EXPECT_GT(resumed, 0) << "no kill came while free spins were left";
}

}  // namespace
