// The product's tournament data: the definitions packed with the app and the history file with
// its faults (missing, too long, unreadable, bad fields) on a real data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppTestSupport.h"
#include "blackjack/BlackjackDataHandler.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace zentorra::testing {
namespace {

using blackjack::BlackjackDataHandler;

// Tests put a history file into the data folder, or leave it out, and construct a
// BlackjackDataHandler, whose constructor already does the loading. What came of it is read from
// the handler's lists, from the preferences and the folder, or from a second handler that loads
// the same file again. ReadHistory, WriteHistory and ReadDefinitions are called directly where a
// parsed document is enough.
class TournamentDataTest : public AppFixture {
protected:
    TournamentDataTest() { engine::log::SetEcho(false); }
    ~TournamentDataTest() override { engine::log::SetEcho(true); }

    std::filesystem::path Folder() const { return engine::Files::DataPath() / "config_files"; }
    std::filesystem::path File() const { return Folder() / "tournament_history.txt"; }
    // The return type has to be void because ASSERT_TRUE leaves the enclosing function with a
    // plain return. A failed write therefore ends this helper and marks the test as failed, but
    // the calling test runs on.
    void WriteFile(const std::string& text) const {
        std::filesystem::create_directories(Folder());
        ASSERT_TRUE(engine::Files::WriteAtomic(File(), text));
    }
    std::string ReadFile() const { return engine::Files::ReadText(File()).value_or("<none>"); }
    // Builds a history document whose numbers tell the entries apart: entry i is named "Ti", has
    // rank i and pays 100 * i, so Entries(25) runs from T1 with 100 to T25 with 2500. A count of 0
    // gives an empty list.
    static std::string Entries(int count) {
        std::string list;
        for (int i = 1; i <= count; ++i) {
            if (i > 1) list += ",";
            list += R"({"name":"T)" + std::to_string(i) +
                    R"(","date":"3/14/2019 5:07:09 PM","rank":)" + std::to_string(i) +
                    R"(,"exp":10,"payout":)" + std::to_string(100 * i) + "}";
        }
        return R"({"tournaments":[)" + list + "]}";
    }
    // Counts by file name prefix, since the part after "corrupt-" varies. The directory iterator
    // throws when the folder does not exist, so call this after a handler has written its file
    // there.
    std::size_t KeptAside() const {
        std::size_t kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            if (entry.path().filename().string().rfind("tournament_history.txt.corrupt-", 0) == 0)
                ++kept;
        }
        return kept;
    }
};

TEST_F(TournamentDataTest, HistoryFiles) {
    struct Case {
        const char* name;
        std::string file;  // empty: no file
        std::size_t loaded;
        bool played;
        std::size_t keptAside;
    };
    const std::vector<Case> cases = {
        {"missing", "", 0, false, 0},
        {"25 entries", Entries(25), 20, true, 0},
        {"empty list", R"({"tournaments":[]})", 0, false, 0},
        {"bad JSON", R"({"tournaments":[{"name":)", 0, false, 1},
        {"not an object", R"([1,2,3])", 0, false, 1},
        {"no list", R"({"version":0})", 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both stores are emptied for each case. Otherwise the played_tournament key set by the 25
        // entries would still be there for the empty list, which expects it to be absent.
        std::filesystem::remove_all(Folder());
        prefs().DeleteAll();
        if (!c.file.empty()) WriteFile(c.file);
        BlackjackDataHandler data(nullptr, nullptr);
        EXPECT_EQ(data.tournamentHistory.size(), c.loaded);
        EXPECT_EQ(prefs().HasKey("played_tournament"), c.played);
        if (c.played) {
            EXPECT_EQ(prefs().GetInt("played_tournament"), 2);
        }
        // With nothing loaded the handler leaves a fresh empty list on disk. This holds for the
        // missing file too, which is created, and for the unreadable ones, whose old content has
        // moved to the corrupt copy.
        if (c.loaded == 0) {
            EXPECT_EQ(ReadFile(), R"({"tournaments":[]})");
        }
        EXPECT_EQ(KeptAside(), c.keptAside) << "an unreadable file is kept, not overwritten";
    }
}

TEST_F(TournamentDataTest, TwentyLoadedAndThreeAddedKeepsTheLastTwentyInTheFile) {
    WriteFile(Entries(25));
    BlackjackDataHandler data(nullptr, nullptr);
    ASSERT_EQ(data.tournamentHistory.size(), 20U);
    EXPECT_EQ(data.tournamentHistory.front().name, "T6");
    // Loading cuts T1 to T25 down to T6 to T25. Three additions make 23 in memory, and saving does
    // not shorten that list. The file gets the last 20: T9 to T25 are 17 entries, and New0 to New2
    // fill it up.
    for (int i = 0; i < 3; ++i) {
        data.tournamentHistory.push_back({"New" + std::to_string(i), engine::DateTime{}, 1, 5, 9});
        data.SaveTournaments();
    }
    EXPECT_EQ(data.tournamentHistory.size(), 23U);
    BlackjackDataHandler reread(nullptr, nullptr);
    ASSERT_EQ(reread.tournamentHistory.size(), 20U);
    EXPECT_EQ(reread.tournamentHistory.front().name, "T9");
    EXPECT_EQ(reread.tournamentHistory.back().name, "New2");
}

TEST_F(TournamentDataTest, AResultReadsBackUnchanged) {
    BlackjackDataHandler data(nullptr, nullptr);
    const engine::DateTime when = *engine::DateTime::Parse("2019-03-14T17:07:09Z");
    data.tournamentHistory.push_back(
        {.name = "Classic Duel", .date = when, .rank = 1, .payout = 1900, .exp = 2000});
    data.SaveTournaments();
    // A second handler is needed here, because the first one would show the entry from its own
    // memory whether or not it reached the file.
    BlackjackDataHandler reread(nullptr, nullptr);
    ASSERT_EQ(reread.tournamentHistory.size(), 1U);
    const blackjack::TournamentResult& result = reread.tournamentHistory.front();
    EXPECT_EQ(result.name, "Classic Duel");
    EXPECT_EQ(result.date, when);
    EXPECT_EQ(result.rank, 1);
    EXPECT_EQ(result.exp, 2000);
    EXPECT_EQ(result.payout, 1900);
}

TEST_F(TournamentDataTest, WhatIsWrittenReadsBackAsWritten) {
    const auto document = engine::Json::Parse(
        R"({"tournaments":[{"name":"Odd","date":"yesterday","rank":"x"},)"
        R"({"name":"Fine","date":"2019-03-15T10:00:00.1234567Z","rank":1,"exp":5,"payout":9}]})");
    ASSERT_TRUE(document);
    const auto results = blackjack::ReadHistory(*document);
    ASSERT_TRUE(results);
    // The comparison starts from the first written text and not from the input, since reading
    // already replaces the bad date and rank with defaults. From there on, another read and write
    // must give the same text. The second entry adds a date with seven fractional digits to that
    // round trip.
    const std::string written = blackjack::WriteHistory(*results).Write();
    const auto again = blackjack::ReadHistory(*engine::Json::Parse(written));
    ASSERT_TRUE(again);
    EXPECT_EQ(blackjack::WriteHistory(*again).Write(), written);
    EXPECT_EQ(again->front().date, engine::DateTime{}) << "an unreadable date stays the default";
}

TEST_F(TournamentDataTest, ABadFieldReadsAsItsDefaultWithAWarning) {
    WriteFile(R"({"tournaments":[{"name":"Odd","date":"yesterday","rank":"third","exp":12.5,)"
              R"("payout":"250"},7,{"rank":4}]})");
    // The capture has to exist before the handler, as the warnings come while its constructor
    // loads the file. The date, the rank, the fractional exp and the bare 7 account for the four
    // expected at least.
    engine::log::Capture log;
    BlackjackDataHandler data(nullptr, nullptr);
    ASSERT_EQ(data.tournamentHistory.size(), 2U) << "an entry that is no object is left out";
    const blackjack::TournamentResult& odd = data.tournamentHistory[0];
    EXPECT_EQ(odd.name, "Odd");
    EXPECT_EQ(odd.date, engine::DateTime{});
    EXPECT_EQ(odd.rank, 0);
    EXPECT_EQ(odd.exp, 0);
    EXPECT_EQ(odd.payout, 250) << "a whole number as text reads";
    EXPECT_EQ(data.tournamentHistory[1].rank, 4);
    EXPECT_EQ(data.tournamentHistory[1].name, "");
    EXPECT_GE(log.Count(engine::log::Level::Warning), 4U);
}

TEST_F(TournamentDataTest, Definitions) {
    const auto document = engine::Json::Parse(R"({"tournaments":[
        {"name":"A Tournament","fee":5000,"icon":"a","exp":300},
        {"name":"B","fee":"2500","rank":0},
        {"name":"C","fee":1000},
        {"name":"Negative","fee":-5},
        {"name":"Fraction","fee":12.5},
        {"name":"Words","fee":"lots"},
        {"name":"Zero","fee":0},
        {"name":"None"},
        {"name":"G","fee":700,"rank":10}]})");
    ASSERT_TRUE(document);
    engine::log::Capture log;
    // Nine definitions go in and four come out: A Tournament, B, C and G. The other five have a
    // fee that is negative, fractional, a word, zero or absent, and log one error each. B has no
    // exp of its own, so rank 0 gives it 5 * 2500 = 12500, and rank 10 gives G 1.5 * 700 = 1050.
    const auto definitions = blackjack::ReadDefinitions(*document);
    ASSERT_EQ(definitions.size(), 4U);
    EXPECT_EQ(definitions[0].fee, "5000");
    EXPECT_EQ(definitions[0].exp, 300);
    EXPECT_EQ(definitions[0].icon, "a");
    EXPECT_EQ(definitions[1].fee, "2500");
    EXPECT_EQ(definitions[1].exp, 12'500) << "place 1 of its own fee";
    EXPECT_EQ(definitions[2].order, 3);
    EXPECT_EQ(definitions[3].name, "G");
    EXPECT_EQ(definitions[3].order, 9) << "a definition left out keeps its place in the order";
    EXPECT_EQ(definitions[3].exp, 1'050);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 5U);
    EXPECT_TRUE(log.Contains("is not a positive whole number"));
}

TEST_F(TournamentDataTest, TheShippedDefinitionsSpreadOverTheBetLadder) {
    BlackjackDataHandler data(nullptr, nullptr);
    ASSERT_EQ(data.tournaments.size(), 5U);
    // Starting from 0 makes the first comparison a plain check for a positive fee. After that each
    // fee must be more than five times the one before, which also fixes the order of the list.
    std::int64_t last = 0;
    for (const auto& definition : data.tournaments) {
        const std::int64_t fee = std::stoll(definition.fee);
        EXPECT_GT(fee, last * 5);
        last = fee;
    }
}

}  // namespace
}  // namespace zentorra::testing
