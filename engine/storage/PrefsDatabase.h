#pragma once
// The SQLite file behind the preference store: one table of keys and typed values, changed only
// in whole transactions. Prefs keeps the values in memory and comes here to load and commit.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The bytes of a BLOB, which no writer of this store makes.
struct PrefBlob {
    std::string bytes;
    bool operator==(const PrefBlob&) const = default;
};

// The store writes int32, float and string values. What another writer of the file may have
// left is kept as it is rather than dropped or rounded: a whole number wider than 32 bits
// (int64), a real that no float holds exactly (double), a blob.
using PrefValue = std::variant<std::int32_t, float, std::string, std::int64_t, double, PrefBlob>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;
// A change waiting for the next commit: the value to write, or nothing to delete the key.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// How hard a commit is pushed to the disk. Normal survives a crash of the app (a killed
// process, not a power cut); Full also survives a power loss, at the cost of a sync per commit.
enum class Durability { Normal, Full };

class PrefsDatabase {
public:
    struct OpenResult {
        std::unique_ptr<PrefsDatabase> database;  // null when the file could not be opened
        PrefMap values;
        bool unreadable = false;  // the file is damaged or not a preference store at all
        std::string error;
    };

    static OpenResult Open(const std::filesystem::path& path, Durability durability);
    static OpenResult InMemory();

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Applies every change (after deleting all keys when `clearFirst`) in one transaction;
    // on failure nothing of it is applied and `error` says why.
    bool Commit(bool clearFirst, const PrefChanges& changes, std::string& error);

private:
    struct ConnectionDeleter {
        void operator()(sqlite3* db) const;
    };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    static OpenResult OpenAt(const char* name, bool inMemory, Durability durability);
    explicit PrefsDatabase(Connection db);
    bool Prepare(std::string& error);
    bool Step(const Statement& statement, std::string& error);
    void RollBack();

    // Declared first so that it is closed after every statement is finalised.
    Connection db_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement remove_;
    Statement clear_;
};

}  // namespace engine
