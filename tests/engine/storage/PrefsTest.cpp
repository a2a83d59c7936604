/*
 * Checks the preference store: exact values after a reopen, pending writes and their flush, failed
 * flushes, rows left by other SQLite writers, and damaged or unopenable files. Writes show at once
 * in the Prefs object that made them but reach the file at a flush or at close, so the tests
 * reopen the path to see what was really stored. Some tests work on the file through SQLite
 * directly to play another program. Failure tables pair a name with a function that sets up the
 * trouble, and a captured log shows that it was reported once.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using log::Level;

// The value's type and bits, so that NaN, -0.0 and embedded NULs compare exactly.
std::string Describe(const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return "int " + std::to_string(*i);
    // Comparing bits rather than numbers lets a NaN equal itself and tells -0.0 from 0.0.
    if (const auto* f = std::get_if<float>(&value)) {
        return "float bits " + std::to_string(std::bit_cast<std::uint32_t>(*f));
    }
    // Any type other than these three makes std::get throw, so wider numbers and blobs must not
    // come through here.
    const auto& s = std::get<std::string>(value);
    // The size comes first, so a string cut off at an embedded NUL is told apart.
    return "string " + std::to_string(s.size()) + ":" + s;
}

// The type of like picks the getter. The defaults occur nowhere in kEntries, so a missing key or a
// value of another type cannot pass for a correct read.
std::string Read(const Prefs& prefs, const std::string& key, const PrefValue& like) {
    if (std::holds_alternative<std::int32_t>(like)) {
        return Describe(PrefValue{prefs.GetInt(key, -7)});
    }
    if (std::holds_alternative<float>(like)) return Describe(PrefValue{prefs.GetFloat(key, -7.0f)});
    return Describe(PrefValue{prefs.GetString(key, "<default>")});
}

void Write(Prefs& prefs, const std::string& key, const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return prefs.SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) return prefs.SetFloat(key, *f);
    prefs.SetString(key, std::get<std::string>(value));
}

// The placeholder keeps a missing file distinct from an empty one in comparisons.
std::string FileContent(const fs::path& path) {
    return Files::ReadText(path).value_or("<missing>");
}

class PrefsFile : public testing::Test {
protected:
    test::TempDir dir_;
    // Built from dir_, so it has to be declared after it.
    fs::path path_ = dir_ / "prefs.db";
};

struct Entry {
    // A std::string because one of the keys below contains a NUL, which a char pointer would cut
    // short.
    std::string key;
    PrefValue value;
};

// Values at the edges of each type, and keys and texts that could upset storage: empty, with a NUL
// inside, or with SQL in them. The SQL entries survive only if keys and values are handled as data
// and never as part of a statement.
const Entry kEntries[] = {
    {"player_level", std::int32_t{42}},
    {"min", std::numeric_limits<std::int32_t>::min()},
    {"max", std::numeric_limits<std::int32_t>::max()},
    {"player_total_purchased", 19.99f},
    {"negative zero", -0.0f},
    {"infinity", std::numeric_limits<float>::infinity()},
    {"nan", std::numeric_limits<float>::quiet_NaN()},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"player_credits", std::string("123456789012345678901234567.50")},
    {"empty", std::string()},
    {"unicode", std::string("Jöga \xE2\x9C\x93")},
    {"nul inside", std::string("a\0b", 3)},
    {"player_stats", std::string(R"({"device_version_code":-12345})")},
    {"it's'; DROP TABLE prefs; --", std::string("'); DELETE FROM prefs; --")},
    {std::string("key\0nul", 7), std::int32_t{7}},
    {"", std::int32_t{1}},
};

TEST_F(PrefsFile, EveryValueReadsBackExactlyAfterAFlushAndReopen) {
    for (const auto durability : {Durability::Normal, Durability::Full}) {
        auto prefs = Prefs::Open(path_, durability);
        ASSERT_NE(prefs, nullptr);
        // The second pass uses the same file, so the first pass's entries are cleared; otherwise
        // they could stand in for values that were not written.
        prefs->DeleteAll();
        for (const auto& e : kEntries) Write(*prefs, e.key, e.value);
        ASSERT_TRUE(prefs->Flush());
        // Closes the store, so what the next one reads comes from the file.
        prefs.reset();

        auto reopened = Prefs::Open(path_, durability);
        ASSERT_NE(reopened, nullptr);
        EXPECT_FALSE(reopened->RecoveredFromCorruption());
        for (const auto& e : kEntries) {
            EXPECT_TRUE(reopened->HasKey(e.key)) << e.key;
            EXPECT_EQ(Read(*reopened, e.key, e.value), Describe(e.value)) << e.key;
        }
    }
}

TEST(Prefs, AReadOfAnotherTypeOrAMissingKeyGivesTheDefault) {
    auto prefs = Prefs::InMemory();
    prefs->SetInt("int", 5);
    prefs->SetFloat("float", 2.5f);
    prefs->SetString("string", "12");
    const struct {
        const char* key;
        // What each getter should give when asked with -1, -1.0 and "default" as the fallback. The
        // string "12" still reads as -1 through GetInt: nothing is converted between types.
        std::int32_t asInt;
        float asFloat;
        const char* asString;
    } cases[] = {
        {"int", 5, -1.0f, "default"},
        {"float", -1, 2.5f, "default"},
        {"string", -1, -1.0f, "12"},
        {"missing", -1, -1.0f, "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prefs->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(prefs->GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(prefs->GetString(c.key, "default"), c.asString) << c.key;
    }
    // A key holds one value: a write of another type replaces it.
    prefs->SetString("int", "text");
    // The old 5 must not show through: the key now holds a string, so an integer read gets the
    // default.
    EXPECT_EQ(prefs->GetInt("int", -1), -1);
    EXPECT_EQ(prefs->GetString("int"), "text");
}

TEST_F(PrefsFile, WritesAreSeenAtOnceButReachTheFileOnlyAtTheFlush) {
    auto prefs = Prefs::Open(path_);
    prefs->SetInt("player_coins", 10);
    prefs->SetString("player_id", "abc");
    EXPECT_EQ(prefs->GetInt("player_coins"), 10);
    EXPECT_TRUE(prefs->HasPendingWrites());

    auto other = Prefs::Open(path_);
    // The second store sees the file, which does not hold the pending writes yet.
    EXPECT_FALSE(other->HasKey("player_coins"));
    other.reset();

    ASSERT_TRUE(prefs->Flush());
    EXPECT_FALSE(prefs->HasPendingWrites());
    // Opened anew after the flush, so the values come from the file and not from the first store's
    // memory.
    other = Prefs::Open(path_);
    EXPECT_EQ(other->GetInt("player_coins"), 10);
    EXPECT_EQ(other->GetString("player_id"), "abc");
}

TEST_F(PrefsFile, DeletionsAreKeptInTheirOrderWithTheWritesAroundThem) {
    auto prefs = Prefs::Open(path_);
    prefs->SetInt("a", 1);
    prefs->SetInt("b", 2);
    prefs->SetInt("c", 3);
    ASSERT_TRUE(prefs->Flush());

    prefs->DeleteKey("a");
    // Deleting a key that was never stored is harmless and does not spoil the flush.
    prefs->DeleteKey("never there");
    prefs->DeleteKey("b");
    // A delete followed by a write of the same key: the later step has to win, so b ends as 20.
    // Applying deletions after writes would lose it.
    prefs->SetInt("b", 20);
    EXPECT_FALSE(prefs->HasKey("a"));
    ASSERT_TRUE(prefs->Flush());
    auto reopened = Prefs::Open(path_);
    EXPECT_FALSE(reopened->HasKey("a"));
    EXPECT_EQ(reopened->GetInt("b"), 20);
    EXPECT_EQ(reopened->GetInt("c"), 3);

    reopened->SetInt("d", 4);
    // Cuts the pending steps in two: d, written before it, must vanish with the stored keys, while
    // e, written after it, must survive.
    reopened->DeleteAll();
    reopened->SetInt("e", 5);
    EXPECT_FALSE(reopened->HasKey("c"));
    ASSERT_TRUE(reopened->Flush());
    reopened.reset();
    auto last = Prefs::Open(path_);
    for (const char* gone : {"b", "c", "d"}) EXPECT_FALSE(last->HasKey(gone)) << gone;
    EXPECT_EQ(last->GetInt("e"), 5);
}

TEST_F(PrefsFile, RewritingTheSameValuesLeavesNothingToFlush) {
    auto prefs = Prefs::Open(path_);
    prefs->SetInt("level", 3);
    prefs->SetFloat("price", 0.0f);
    prefs->SetFloat("nan", std::nanf(""));
    prefs->SetString("name", "Player");
    ASSERT_TRUE(prefs->Flush());

    prefs->SetInt("level", 3);
    prefs->SetFloat("price", 0.0f);
    // NaN differs from itself under ==, so an ordinary comparison would see a change here on every
    // call.
    prefs->SetFloat("nan", std::nanf(""));
    prefs->SetString("name", "Player");
    EXPECT_FALSE(prefs->HasPendingWrites());

    // Equal to 0.0 under ==, yet a different value in its bits, so it has to count as a change.
    prefs->SetFloat("price", -0.0f);
    EXPECT_TRUE(prefs->HasPendingWrites());
    ASSERT_TRUE(prefs->Flush());
    // The default is positive, so a set sign bit can only come from the stored -0.0.
    EXPECT_TRUE(std::signbit(Prefs::Open(path_)->GetFloat("price", 1.0f)));
}

TEST_F(PrefsFile, TheLastPendingWritesAreFlushedWhenTheStoreCloses) {
    // The temporary store is destroyed at the end of this statement, without a call to Flush, so
    // the write depends on the closing flush.
    Prefs::Open(path_)->SetString("last_more_games", "1/1/1970 12:00:00 AM");
    EXPECT_EQ(Prefs::Open(path_)->GetString("last_more_games"), "1/1/1970 12:00:00 AM");
}

// What makes a flush fail, and what puts things right again.
struct FlushFailure {
    const char* name;
    std::function<std::function<void()>(const fs::path& store)> start;  // gives the undo
};

const FlushFailure kFlushFailures[] = {
    {"another writer holds the file",
     [](const fs::path& store) -> std::function<void()> {
         sqlite3* raw = nullptr;
         sqlite3_open(store.c_str(), &raw);
         // Takes SQLite's write lock and keeps it: other connections can still read the file but
         // cannot write until the transaction ends.
         sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
         return [raw] {
             // Ending the transaction releases the lock, so the next flush can succeed.
             sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         };
     }},
    {"the disk is full",
     [](const fs::path&) -> std::function<void()> {
         // A shared_ptr, because std::function needs a callable that can be copied. Once this
         // function returns, the undo holds the limit, and resetting it lifts the limit.
         auto limit = std::make_shared<test::FileSizeLimit>(0);
         return [limit]() mutable { limit.reset(); };
     }},
};

TEST(PrefsFlush, AFailedFlushIsReportedAndKeepsItsWritesForTheNextFlush) {
    for (const auto& failure : kFlushFailures) {
        SCOPED_TRACE(failure.name);
        test::TempDir dir;
        const auto path = dir / "prefs.db";
        auto prefs = Prefs::Open(path);
        prefs->SetInt("kept", 1);
        ASSERT_TRUE(prefs->Flush());

        prefs->SetInt("player_coins", 77);
        prefs->DeleteKey("kept");
        // Trouble starts only now, with a write and a deletion already pending, so both kinds of
        // change have to outlast the failed flush.
        auto undo = failure.start(path);
        {
            // The capture covers the failing flush alone, so the count of one belongs to it.
            log::Capture capture;
            EXPECT_FALSE(prefs->Flush());
            EXPECT_EQ(capture.Count(Level::Error), 1u);
            EXPECT_TRUE(capture.Contains("Could not write the preference store"));
        }
        undo();
        EXPECT_TRUE(prefs->HasPendingWrites());
        EXPECT_EQ(prefs->GetInt("player_coins"), 77);
        // The file still holds the last good state; the failed flush did not carry out the
        // deletion.
        EXPECT_EQ(Prefs::Open(path)->GetInt("kept"), 1);

        // Nothing is set again before this flush: it has to write the changes kept from the failed
        // one.
        ASSERT_TRUE(prefs->Flush());
        prefs.reset();
        auto reopened = Prefs::Open(path);
        EXPECT_EQ(reopened->GetInt("player_coins"), 77);
        EXPECT_FALSE(reopened->HasKey("kept"));
    }
}

// Damaged store files: each is kept aside byte for byte and never read as an empty store.
struct Damage {
    const char* name;
    // Leaves the damaged file at the given path, with no connection still open on it.
    std::function<void(const fs::path& store)> make;
};

void MakeStore(const fs::path& path, int keys) {
    auto prefs = Prefs::Open(path);
    for (int i = 0; i < keys; ++i) {
        // With 300 keys the values alone take 30,000 bytes, more than seven pages of 4096, so
        // cutting the file really removes data.
        prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    prefs->Flush();
}

// SQL run on the store file as another writer would, the file closed after it.
void ChangeStore(const fs::path& path, const char* sql) {
    sqlite3* raw = nullptr;
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(raw);
}

void Truncate(const fs::path& path, double share) {
    // The product is cut to whole bytes: a share of 0.5 of 4097 bytes keeps 2048.
    fs::resize_file(path, static_cast<std::uintmax_t>(fs::file_size(path) * share));
}

// The first rows are not complete SQLite files. The others are valid databases whose tables are
// not those of a preference store, so SQLite opens them without complaint and only a look at the
// table can reject them.
const Damage kDamages[] = {
    {"text that is no database",
     [](const fs::path& p) { std::ofstream(p) << std::string(3000, 'x') << "garbage"; }},
    {"a file shorter than the header", [](const fs::path& p) { std::ofstream(p) << "SQLite"; }},
    {"a store cut to half its size",
     [](const fs::path& p) {
         MakeStore(p, 300);
         Truncate(p, 0.5);
     }},
    {"a store cut to one page",
     [](const fs::path& p) {
         MakeStore(p, 300);
         // The first page holds SQLite's header and schema, so the start of the file looks right
         // while the pages it refers to are gone.
         fs::resize_file(p, 4096);
     }},
    {"a database of something else",
     [](const fs::path& p) { ChangeStore(p, "CREATE TABLE scores (n INTEGER)"); }},
    {"a preference table of other columns",
     [](const fs::path& p) { ChangeStore(p, "CREATE TABLE prefs (a, b)"); }},
    {"a preference table with a column more",
     [](const fs::path& p) {
         MakeStore(p, 3);
         ChangeStore(p, "ALTER TABLE prefs ADD COLUMN note TEXT");
     }},
    {"a preference table whose values convert",
     [](const fs::path& p) {
         // A column declared INTEGER makes SQLite turn the text '12' into the number 12, so
         // strings would not read back as they were written.
         ChangeStore(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER)");
     }},
    {"a preference table without its key",
     [](const fs::path& p) { ChangeStore(p, "CREATE TABLE prefs (key TEXT, value)"); }},
    {"a dropped preference table",
     [](const fs::path& p) {
         MakeStore(p, 3);
         // VACUUM rebuilds the file after the drop, leaving a valid database with no preference
         // table.
         ChangeStore(p, "DROP TABLE prefs; VACUUM");
     }},
};

TEST_F(PrefsFile, AWholeNumberWiderThanThirtyTwoBitsIsKeptAsItIs) {
    // Opens and closes a store, which creates the file and its table for the raw insert below.
    Prefs::Open(path_)->Flush();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
    // The number lies below the smallest 32-bit integer, -2147483648, and SetInt takes no such
    // value, so it is inserted through SQLite.
    sqlite3_exec(raw, "INSERT INTO prefs (key, value) VALUES ('wide', -9876543210)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(raw);
    {
        auto prefs = Prefs::Open(path_);
        ASSERT_TRUE(prefs->HasKey("wide"));
        EXPECT_EQ(prefs->GetValue("wide"), PrefValue{std::int64_t{-9876543210}});
        // Falling back to the default keeps the caller from getting a number cut to 32 bits;
        // GetValue still gives the whole one.
        EXPECT_EQ(prefs->GetInt("wide", -7), -7) << "not an int32";
        EXPECT_EQ(prefs->GetValue("absent"), std::nullopt);
        // A change to another key makes the flush do real work, which could damage the wide value
        // if it wrote back what it had read in a narrower form.
        prefs->SetInt("other", 1);
        ASSERT_TRUE(prefs->Flush());
    }
    EXPECT_EQ(Prefs::Open(path_)->GetValue("wide"), PrefValue{std::int64_t{-9876543210}})
        << "a flush of other keys leaves it";
}

// Every storage class another writer may leave, each read as the value it holds: none is dropped
// or rounded, so no key that holds something reads as missing.
TEST_F(PrefsFile, EveryStorageClassAnotherWriterLeftIsReadAsItIs) {
    Prefs::Open(path_)->Flush();
    const struct {
        const char* key;
        // Pasted unquoted into the INSERT statement, so each literal decides its own storage
        // class.
        const char* sql;  // the stored value
        // A number is expected in the narrow type if it fits exactly: 42 as an int32 and 0.5 as a
        // float. 1234567.89 has no exact float and 1e300 is beyond the float range, so both stay
        // doubles.
        PrefValue value;
    } cases[] = {
        {"integer", "42", std::int32_t{42}},
        {"wide", "-9876543210", std::int64_t{-9876543210}},
        {"float", "0.5", 0.5f},
        {"real", "1234567.89", 1234567.89},
        {"huge real", "1e300", 1e300},
        {"text", "'12.50'", std::string("12.50")},
        {"blob", "x'00FF31'",
         PrefBlob{std::string("\0\xFF"
                              "1",
                              3)}},
        {"empty blob", "x''", PrefBlob{}},
    };
    for (const auto& c : cases) {
        ChangeStore(
            path_,
            fmt::format("INSERT INTO prefs (key, value) VALUES ('{}', {})", c.key, c.sql).c_str());
    }
    // Kept out of the table because the expected NaN would not equal itself in EXPECT_EQ.
    ChangeStore(path_, "INSERT INTO prefs (key, value) VALUES ('null', NULL)");
    {
        auto prefs = Prefs::Open(path_);
        for (const auto& c : cases) EXPECT_EQ(prefs->GetValue(c.key), c.value) << c.key;
        const auto null = prefs->GetValue("null");
        ASSERT_TRUE(null && std::holds_alternative<float>(*null));
        // SQLite stores a NaN as NULL, so reading NULL as NaN gives back the value that was
        // written.
        EXPECT_TRUE(std::isnan(std::get<float>(*null))) << "SQLite's NULL is the stored NaN";
        // The typed getters refuse a value that they could only give rounded or converted, and
        // return the default.
        EXPECT_EQ(prefs->GetFloat("real", -7.0f), -7.0f) << "not a float";
        EXPECT_EQ(prefs->GetString("blob", "<default>"), "<default>") << "not a string";
        prefs->SetInt("other", 1);
        ASSERT_TRUE(prefs->Flush());
    }
    auto reopened = Prefs::Open(path_);
    for (const auto& c : cases) {
        EXPECT_EQ(reopened->GetValue(c.key), c.value) << c.key << ": a flush of others leaves it";
    }
}

TEST_F(PrefsFile, ADamagedFileIsKeptAsideAndANewStoreStarts) {
    // The name of a kept file contains the time, so the clock is fixed: 17:07:09 on that day
    // becomes 20240314-170709.
    Clock::Scoped clock(
        std::make_unique<ManualClock>(DateTime::Parse("2024-03-14T17:07:09Z").value()));
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        test::TempDir dir;
        const auto path = dir / "prefs.db";
        damage.make(path);
        // A checkpoint at close leaves everything in the main file, so it alone holds the damage.
        ASSERT_FALSE(fs::exists(fs::path(path) += "-wal"));
        // Read before the store is opened, since opening moves the damaged file to another name.
        const auto original = FileContent(path);

        log::Capture capture;
        auto prefs = Prefs::Open(path);
        // Damage does not stop the open: the caller gets a working, empty store and learns of the
        // loss through RecoveredFromCorruption.
        ASSERT_NE(prefs, nullptr);
        EXPECT_TRUE(prefs->RecoveredFromCorruption());
        const auto kept = dir / "prefs.db.corrupt-20240314-170709";
        EXPECT_EQ(prefs->KeptCorruptFile(), kept);
        // Compared inside EXPECT_TRUE so that a failure does not print the whole content of both
        // files.
        EXPECT_TRUE(FileContent(kept) == original) << "the kept file differs";
        EXPECT_EQ(capture.Count(Level::Error), 1u);
        EXPECT_TRUE(capture.Contains(kept.string()));
        // Several of the damaged files were made with a key0, so finding it would mean that old
        // content had leaked into the new store.
        EXPECT_FALSE(prefs->HasKey("key0"));

        prefs->SetInt("player_client_created", 1);
        ASSERT_TRUE(prefs->Flush());
        prefs.reset();
        auto reopened = Prefs::Open(path);
        // The recovery is reported by the open that performed it; the new file opens as an
        // ordinary store.
        EXPECT_FALSE(reopened->RecoveredFromCorruption());
        EXPECT_EQ(reopened->GetInt("player_client_created"), 1);
    }
}

TEST_F(PrefsFile, ADamagedFileTakesItsLogAlongAndNeverOverwritesAnEarlierKeptFile) {
    Clock::Scoped clock(
        std::make_unique<ManualClock>(DateTime::Parse("2024-03-14T17:07:09Z").value()));
    // Makes a copy of the path and appends to its name, without a separator, which is how SQLite
    // names the log beside a database.
    const auto wal = fs::path(path_) += "-wal";
    {
        // While a store is open its last flushes live in its log, not yet in the main file.
        test::TempDir live;
        const auto livePath = live / "prefs.db";
        MakeStore(livePath, 50);
        auto prefs = Prefs::Open(livePath);
        prefs->SetInt("recent", 1);
        ASSERT_TRUE(prefs->Flush());
        // Both files are copied while the store is still open, because closing it would move the
        // log's content into the main file.
        fs::copy_file(livePath, path_);
        fs::copy_file(fs::path(livePath) += "-wal", wal);
    }
    {
        // Opening for both reading and writing keeps the content, so only the first bytes are
        // overwritten and the rest of the store stays in place.
        std::fstream main(path_, std::ios::in | std::ios::out | std::ios::binary);
        main << "scribbled over the header";
    }
    const auto damagedMain = FileContent(path_);
    const auto damagedLog = FileContent(wal);
    // Makes sure the log really carries data; with an empty one the test would prove little.
    ASSERT_GT(damagedLog.size(), 1000u);
    const auto firstKept = dir_ / "prefs.db.corrupt-20240314-170709";
    // Occupies the name that the fixed clock leads to, so the newly kept file has to take another,
    // ending in -2.
    std::ofstream(firstKept) << "an earlier damaged store";

    auto prefs = Prefs::Open(path_);
    ASSERT_NE(prefs, nullptr);
    const auto kept = dir_ / "prefs.db.corrupt-20240314-170709-2";
    EXPECT_EQ(prefs->KeptCorruptFile(), kept);
    EXPECT_EQ(FileContent(firstKept), "an earlier damaged store");
    EXPECT_TRUE(FileContent(kept) == damagedMain) << "the kept file differs";
    // The log moves under the new name of its main file, so the two still belong together. Left
    // behind, it would lie beside the new store under the name SQLite looks for.
    EXPECT_TRUE(FileContent(fs::path(kept) += "-wal") == damagedLog) << "the kept log differs";
    // This key was in the log and key0 in the main file; neither may reach the new store.
    EXPECT_FALSE(prefs->HasKey("recent"));
    EXPECT_FALSE(prefs->HasKey("key0"));
}

// Stores that cannot be opened: each is reported, and nothing of it is touched.
struct Unopenable {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;  // the store's path
    // True unless a row says otherwise; just the missing folder is refused to root as well.
    bool needsPermissions = true;
};

const Unopenable kUnopenables[] = {
    {"the folder is missing", [](const fs::path& d) { return d / "missing" / "prefs.db"; }, false},
    {"the file may not be read",
     [](const fs::path& d) {
         MakeStore(d / "prefs.db", 3);
         fs::permissions(d / "prefs.db", fs::perms::owner_write);
         return d / "prefs.db";
     }},
    {"the file may not be written",
     [](const fs::path& d) {
         MakeStore(d / "prefs.db", 3);
         fs::permissions(d / "prefs.db", fs::perms::owner_read);
         return d / "prefs.db";
     }},
    {"a damaged file cannot be moved aside",
     [](const fs::path& d) {
         std::ofstream(d / "prefs.db") << std::string(3000, 'x');
         // Moving a file needs write permission on its folder, so the damaged store cannot be set
         // aside, and starting a new one in its place would destroy it.
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
         return d / "prefs.db";
     }},
};

TEST_F(PrefsFile, AStoreThatCannotBeOpenedIsNoStoreAtAllAndIsLeftAsItWas) {
    for (const auto& c : kUnopenables) {
        SCOPED_TRACE(c.name);
        if (test::SkippedAsRoot(c.needsPermissions, c.name)) continue;
        test::TempDir dir;
        const auto path = c.make(dir.Path());
        const auto before =
            fs::exists(dir.Path()) ? test::FolderListing(dir.Path()) : std::vector<std::string>{};
        // Starts after the setup, so messages from building the store are not counted.
        log::Capture capture;
        EXPECT_EQ(Prefs::Open(path), nullptr);
        EXPECT_EQ(capture.Count(Level::Error), 1u);
        EXPECT_TRUE(capture.Contains(path.string()));
        // Restores the folder's permissions, so that its entries can be removed afterwards.
        fs::permissions(dir.Path(), fs::perms::owner_all);
        // Compares names: no kept copy, no new store and no extra file may have appeared.
        EXPECT_EQ(test::FolderListing(dir.Path()), before);
    }
}

TEST(PrefsCurrent, IsAnInMemoryStoreWithAWarningUntilOneIsInstalled) {
    // Takes out whatever store is installed and holds it, so the test starts with none and can put
    // it back at the end.
    auto saved = Prefs::Install(nullptr);
    {
        log::Capture capture;
        Prefs& fallback = Prefs::Current();
        fallback.SetInt("k", 1);
        // The fallback is one object, so a value set through one call is there for the next.
        EXPECT_EQ(&Prefs::Current(), &fallback);
        EXPECT_TRUE(Prefs::Current().Flush());
        // At most one rather than exactly one: the warning is not repeated within a process, so an
        // earlier use may already have caused it.
        EXPECT_LE(capture.Count(Level::Warning), 1u);
        capture.Clear();
        Prefs::Install(nullptr);
        Prefs::Current();
        EXPECT_EQ(capture.Count(Level::Warning), 0u);
    }
    {
        auto store = Prefs::InMemory();
        // Taken before the move, which leaves store empty.
        auto* raw = store.get();
        Prefs::Scoped scoped(std::move(store));
        EXPECT_EQ(&Prefs::Current(), raw);
    }
    // Gives later tests the store that was installed before this one.
    Prefs::Install(std::move(saved));
}

}  // namespace
}  // namespace engine
