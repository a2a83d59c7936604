/*
 * Checks the JSON file store against real files in temporary folders: local copies in a config
 * folder, packed defaults under a resource root, and the warnings logged when either cannot be
 * read or written. The helpers reach the disk without going through the store, so a test can
 * prepare a file and let the store read it, or let the store save and inspect the result. Each
 * load or save reports failure through its return value, and the captured log tells which kind of
 * failure it was. StoreWarning tolerates one store warning at a time, so tests with several
 * failing calls clear the log between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/storage/DataStoring.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageTestSupport.h"

namespace zentorra::storage {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::Json;
using engine::JsonObject;

// Both prefixes are followed by an exception name. Tests that compare only the prefix leave that
// name open.
constexpr std::string_view kLoadDataWarning = "Data Storing.LoadData(). Error: ";
constexpr std::string_view kWriteWarning = "Data Storing.writeDataToFile(). Error: ";

// A private data folder and a packed-resource root of the test's own, put back afterwards.
class DataFiles : public testing::Test {
protected:
    void SetUp() override {
        engine::log::SetEcho(false);
        Files::SetDataPath(data.Path());
        engine::Resources::SetRoot(resources.Path());
    }
    void TearDown() override {
        // The paths and the echo flag are process-wide, so leaving them set would leak into the
        // tests that run next.
        Files::SetDataPath({});
        engine::Resources::SetRoot({});
        engine::log::SetEcho(true);
    }

    // Spells out the path independently of the store: "specials" becomes config_files/specials.txt
    // under the data path.
    fs::path Local(const std::string& name) const {
        return data / "config_files" / (name + ".txt");
    }
    // Creates the config folder as a side effect, so tests that start with this helper need no
    // CreateBaseDirectory. A failed ASSERT here leaves only the helper, not the calling test.
    void WriteLocal(const std::string& name, std::string_view text) const {
        fs::create_directories(Local(name).parent_path());
        ASSERT_TRUE(Files::WriteAtomic(Local(name), text));
    }
    // Takes the path with its extension, unlike the name handed to LoadFromResources.
    void WritePacked(const std::string& path, std::string_view text) const {
        const fs::path file = resources / path;
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(Files::WriteAtomic(file, text));
    }
    std::string LocalText(const std::string& name) const {
        // The marker keeps a missing file distinct from one that exists but is empty.
        return Files::ReadText(Local(name)).value_or("<none>");
    }
    // The one warning logged by the data store, or empty when it logged none.
    std::string StoreWarning() const {
        std::string found;
        for (const auto& message : log.Messages()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test that passes over messages from other code.
            if (message.text.rfind("Data Storing", 0) != 0) continue;
            EXPECT_TRUE(found.empty()) << "a second warning: " << message.text;
            EXPECT_EQ(message.level, engine::log::Level::Warning);
            found = message.text;
        }
        return found;
    }

    engine::test::TempDir data;
    engine::test::TempDir resources;
    engine::log::Capture log;
};

TEST_F(DataFiles, ALocalFileLivesInTheConfigFolderUnderTheDataPath) {
    WriteLocal("specials", R"({"version":3,"items":[1,2]})");
    const auto loaded = DataStoring::LoadData("specials");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Write(), R"({"version":3,"items":[1,2]})");
    EXPECT_EQ(StoreWarning(), "");
}

// The requested name carries no extension: "knobs" finds data/knobs.json, and a nested name finds
// a file that has no extension at all.
TEST_F(DataFiles, APackedDefaultIsTheResourceUnderData) {
    WritePacked("data/knobs.json", R"({"knob":1})");
    WritePacked("data/Blackjack/tournaments", R"({"list":[]})");
    const struct {
        std::string name;
        std::optional<std::string> text;
    } cases[] = {
        {"knobs", R"({"knob":1})"},
        {"Blackjack/tournaments", R"({"list":[]})"},
    };
    for (const auto& c : cases) {
        const auto loaded = DataStoring::LoadFromResources(c.name);
        ASSERT_TRUE(loaded) << c.name;
        EXPECT_EQ(loaded->Write(), c.text);
    }
    EXPECT_EQ(StoreWarning(), "");
}

TEST_F(DataFiles, AMissingPackedDefaultWarnsWithItsResourcePath) {
    EXPECT_FALSE(DataStoring::LoadFromResources("knobs"));
    EXPECT_EQ(StoreWarning(), "Data Storing. Couldn't find file data/knobs");
}

// Two failures are kept apart. Text that parses to something other than an object logs
// InvalidCastException, while text that does not parse, including an empty file, reads as nothing
// without a store warning. The packed warning also quotes the requested name; the local one does
// not.
TEST_F(DataFiles, OnlyAJsonObjectReadsAndOnlyValidJsonThatIsNoObjectWarns) {
    const struct {
        std::string_view text;
        bool reads;
        std::string localWarning;
        std::string packedWarning;
    } cases[] = {
        {R"({})", true, "", ""},
        {R"({"a":{"b":[]}})", true, "", ""},
        {R"([1,2])", false, "Data Storing.LoadData(). Error: InvalidCastException",
         R"(Data Storing.LoadFromResourcers("m"). Error: InvalidCastException)"},
        {"12", false, "Data Storing.LoadData(). Error: InvalidCastException",
         R"(Data Storing.LoadFromResourcers("m"). Error: InvalidCastException)"},
        {R"("text")", false, "Data Storing.LoadData(). Error: InvalidCastException",
         R"(Data Storing.LoadFromResourcers("m"). Error: InvalidCastException)"},
        {"null", false, "Data Storing.LoadData(). Error: InvalidCastException",
         R"(Data Storing.LoadFromResourcers("m"). Error: InvalidCastException)"},
        {"not json at all", false, "", ""},
        {R"({"a":1)", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        WriteLocal("m", c.text);
        WritePacked("data/m.txt", c.text);
        log.Clear();
        EXPECT_EQ(DataStoring::LoadData("m").has_value(), c.reads) << c.text;
        EXPECT_EQ(StoreWarning(), c.localWarning) << c.text;
        // Without this the local warning would still be in the log, and StoreWarning would count
        // the packed one as a second.
        log.Clear();
        EXPECT_EQ(DataStoring::LoadFromResources("m").has_value(), c.reads) << c.text;
        EXPECT_EQ(StoreWarning(), c.packedWarning) << c.text;
    }
}

TEST_F(DataFiles, AMissingLocalFileReadsAsNothingWithAWarning) {
    // Makes the folder first, so that the file is the only thing missing.
    DataStoring::CreateBaseDirectory();
    EXPECT_FALSE(DataStoring::LoadData("specials"));
    EXPECT_EQ(StoreWarning(), std::string(kLoadDataWarning) + "FileNotFoundException");
}

TEST_F(DataFiles, TheBaseFileHoldsVersionZero) {
    DataStoring::CreateBaseDirectory();
    ASSERT_TRUE(DataStoring::CreateBaseFile("specials"));
    const auto whole = Json::Parse(LocalText("specials"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Write(), R"({"version":0})");
}

TEST_F(DataFiles, TheFolderIsMadeOnlyByCreateBaseDirectory) {
    EXPECT_FALSE(DataStoring::MainDirectoryExists());
    // A save does not create the folder on demand; it fails and leaves the disk as it was.
    EXPECT_FALSE(DataStoring::SaveData(Json(JsonObject{{"a", 1}}), "specials"));
    EXPECT_EQ(StoreWarning().rfind(kWriteWarning, 0), 0u);
    EXPECT_FALSE(DataStoring::MainDirectoryExists());

    DataStoring::CreateBaseDirectory();
    EXPECT_TRUE(DataStoring::MainDirectoryExists());
    // Calling it again with the folder in place must be harmless.
    DataStoring::CreateBaseDirectory();
    EXPECT_TRUE(DataStoring::MainDirectoryExists());
}

TEST_F(DataFiles, SavingReplacesTheWholeFile) {
    DataStoring::CreateBaseDirectory();
    // The first text is longer than the second, so an overwrite that did not drop the old contents
    // would leave a tail behind {"s":1}.
    ASSERT_TRUE(DataStoring::SaveData(Json(JsonObject{{"long", "a value longer than the next"}}),
                                      "specials"));
    ASSERT_TRUE(DataStoring::SaveData(Json(JsonObject{{"s", 1}}), "specials"));
    EXPECT_EQ(LocalText("specials"), R"({"s":1})");
    const auto loaded = DataStoring::LoadData("specials");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Write(), R"({"s":1})");
    EXPECT_EQ(StoreWarning(), "");
}

// An empty optional is refused before the existing file is touched.
TEST_F(DataFiles, SavingNothingFailsAndLeavesTheFileAlone) {
    WriteLocal("specials", R"({"kept":true})");
    EXPECT_FALSE(DataStoring::SaveData(std::nullopt, "specials"));
    EXPECT_EQ(LocalText("specials"), R"({"kept":true})");
}

TEST_F(DataFiles, AFailedWriteKeepsTheOldFile) {
    WriteLocal("specials", R"({"kept":true})");
    const std::string big(64 * 1024, 'x');
    {
        // The 65536-character value cannot fit under a limit of 1024 bytes, so the write breaks
        // off partway. The block ends the limit before the checks run.
        engine::test::FileSizeLimit full(1024);
        EXPECT_FALSE(DataStoring::SaveData(Json(JsonObject{{"big", big}}), "specials"));
    }
    EXPECT_EQ(StoreWarning().rfind(kWriteWarning, 0), 0u);
    EXPECT_EQ(LocalText("specials"), R"({"kept":true})");
    // The listing shows that the failed attempt left no partial or temporary file beside the old
    // one.
    EXPECT_EQ(engine::test::FolderListing(data / "config_files"),
              std::vector<std::string>{"specials.txt"});
}

TEST_F(DataFiles, NamesThatWouldLeaveTheFolderAreRefused) {
    DataStoring::CreateBaseDirectory();
    // Targets a name outside the folder would reach, so a read of them would show.
    ASSERT_TRUE(Files::WriteAtomic(data / "x.txt", R"({"outside":1})"));
    WritePacked("x.json", R"({"outside":1})");
    // From config_files, "../x" would reach x.txt in the data folder, and "sub/../../x" gets there
    // after first going down. The others are a bare parent, an empty name, an absolute path and a
    // backslash separator.
    const std::string names[] = {"../x", "sub/../../x", "..", "", "/etc/passwd", "..\\x"};
    for (const auto& name : names) {
        log.Clear();
        EXPECT_FALSE(DataStoring::SaveData(Json(JsonObject{{"a", 1}}), name)) << name;
        EXPECT_EQ(StoreWarning().rfind(kWriteWarning, 0), 0u) << name;
        log.Clear();
        EXPECT_FALSE(DataStoring::LoadData(name)) << name;
        EXPECT_EQ(StoreWarning().rfind(kLoadDataWarning, 0), 0u) << name;
        log.Clear();
        EXPECT_FALSE(DataStoring::LoadFromResources(name)) << name;
    }
    EXPECT_EQ(Files::ReadText(data / "x.txt"), R"({"outside":1})");
    // The refusals must also leave nothing behind, such as a "sub" folder or a file with the odd
    // name itself.
    EXPECT_EQ(engine::test::FolderListing(data / "config_files"), std::vector<std::string>{});
    EXPECT_EQ(engine::test::FolderListing(data.Path()),
              (std::vector<std::string>{"config_files", "x.txt"}));
}

}  // namespace
}  // namespace zentorra::storage
