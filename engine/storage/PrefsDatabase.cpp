#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs fixed SQL, handing each result row to `row`; the result code of the first failure (and
// its message in `error`), or SQLITE_OK. Never used with outside input: values always go
// through bound parameters.
int Run(sqlite3* db, const char* sql, std::string& error,
        const std::function<void(sqlite3_stmt*)>& row = {}) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
            if (row) row(raw);
        }
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code != SQLITE_OK) error = sqlite3_errmsg(db);
    sqlite3_finalize(raw);
    return code;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return text != nullptr ? std::string(text, size) : std::string();
}

// The stored form of each type: INTEGER, REAL and TEXT in a column without type affinity, so
// SQLite keeps each value's storage class. SQLite has no NaN: it turns one into NULL, so NULL
// reads back as a NaN float.
PrefValue ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const std::int64_t value = sqlite3_column_int64(statement, column);
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                return PrefValue{value};
            }
            return PrefValue{static_cast<std::int32_t>(value)};
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, column);
            if (std::abs(value) > std::numeric_limits<float>::max() && std::isfinite(value)) {
                return PrefValue{value};
            }
            const auto narrow = static_cast<float>(value);
            if (static_cast<double>(narrow) == value) return PrefValue{narrow};
            return PrefValue{value};
        }
        case SQLITE_TEXT:
            return PrefValue{ColumnText(statement, column)};
        case SQLITE_NULL:
            return PrefValue{std::numeric_limits<float>::quiet_NaN()};
        default: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
            return PrefValue{PrefBlob{bytes != nullptr ? std::string(bytes, size) : std::string()}};
        }
    }
}

int Bind(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        return sqlite3_bind_int(statement, index, *i);
    }
    if (const auto* wide = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *wide);
    }
    if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return sqlite3_bind_null(statement, index);
        return sqlite3_bind_double(statement, index, static_cast<double>(*f));
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* blob = std::get_if<PrefBlob>(&value)) {
        return sqlite3_bind_blob(statement, index, blob->bytes.data(),
                                 static_cast<int>(blob->bytes.size()), SQLITE_STATIC);
    }
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

int BindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// A file without tables is a new store only when it never had any: SQLite counts every change
// of the schema, so a count above 0 means its tables were dropped.
int CheckNeverHeldTables(sqlite3* db, std::string& error) {
    std::int64_t schemaChanges = 0;
    const int code = Run(db, "PRAGMA schema_version", error,
                         [&](sqlite3_stmt* row) { schemaChanges = sqlite3_column_int64(row, 0); });
    if (code == SQLITE_OK && schemaChanges != 0) {
        error = "the preference table was dropped";
        return SQLITE_CORRUPT;
    }
    return code;
}

// The preference table as the store makes it: a text key that is the primary key and a value
// without type affinity (any other type would convert what is written).
int CheckPrefsLayout(sqlite3* db, std::string& error) {
    struct Column {
        std::string name;
        std::string type;
        int primaryKey;
        bool operator==(const Column&) const = default;
    };
    std::vector<Column> columns;
    const int code = Run(db, "PRAGMA table_info(prefs)", error, [&](sqlite3_stmt* row) {
        columns.push_back({ColumnText(row, 1), ColumnText(row, 2), sqlite3_column_int(row, 5)});
    });
    if (code != SQLITE_OK) return code;
    if (columns != std::vector<Column>{{"key", "TEXT", 1}, {"value", "", 0}}) {
        error = "the preference table has another layout";
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

// Checks that an opened file is a sound preference store. SQLITE_OK when it is; otherwise the
// failure's code (SQLITE_CORRUPT when SQLite read the file but found it unsound) and `error`.
int CheckSound(sqlite3* db, std::string& error) {
    std::string verdict;
    int code = Run(db, "PRAGMA quick_check", error, [&](sqlite3_stmt* row) {
        if (verdict.empty()) verdict = ColumnText(row, 0);
    });
    if (code != SQLITE_OK) return code;
    if (verdict != "ok") {
        error = verdict;
        return SQLITE_CORRUPT;
    }
    int tables = 0;
    bool hasPrefs = false;
    code = Run(db, "SELECT name FROM sqlite_master WHERE type = 'table'", error,
               [&](sqlite3_stmt* row) {
                   ++tables;
                   hasPrefs = hasPrefs || ColumnText(row, 0) == "prefs";
               });
    if (code != SQLITE_OK) return code;
    if (tables == 0) return CheckNeverHeldTables(db, error);
    if (!hasPrefs) {
        error = "the file holds no preference table";
        return SQLITE_CORRUPT;
    }
    return CheckPrefsLayout(db, error);
}

}  // namespace

void PrefsDatabase::ConnectionDeleter::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(Connection db) : db_(std::move(db)) {}

PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& path,
                                              Durability durability) {
    return OpenAt(path.c_str(), false, durability);
}

PrefsDatabase::OpenResult PrefsDatabase::InMemory() {
    return OpenAt(":memory:", true, Durability::Normal);
}

PrefsDatabase::OpenResult PrefsDatabase::OpenAt(const char* name, bool inMemory,
                                                Durability durability) {
    OpenResult result;
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(name, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw);
    if (code != SQLITE_OK) {
        result.error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        return result;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    // SQLite falls back to reading a file it may not write; a store that cannot keep a flush
    // must not look like one that can.
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        result.error = "the file may not be written";
        return result;
    }
    // Until the file is known to be sound, closing must not checkpoint its write-ahead log into
    // it (nor delete the log): a damaged store is kept aside exactly as it was found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    code = CheckSound(db.get(), result.error);
    if (code == SQLITE_OK && !inMemory) {
        std::string mode;
        code = Run(db.get(), "PRAGMA journal_mode = WAL", result.error,
                   [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
        if (code == SQLITE_OK && mode != "wal") {
            result.error = "the store cannot use write-ahead logging";
            code = SQLITE_ERROR;
        }
    }
    if (code == SQLITE_OK) {
        code = Run(db.get(),
                   durability == Durability::Full ? "PRAGMA synchronous = FULL"
                                                  : "PRAGMA synchronous = NORMAL",
                   result.error);
    }
    if (code == SQLITE_OK) {
        code = Run(db.get(),
                   "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) "
                   "WITHOUT ROWID",
                   result.error);
    }
    if (code == SQLITE_OK) {
        code = Run(db.get(), "SELECT key, value FROM prefs", result.error, [&](sqlite3_stmt* row) {
            result.values.emplace(ColumnText(row, 0), ColumnValue(row, 1));
        });
    }
    if (code != SQLITE_OK) {
        result.unreadable = IsDamage(code);
        result.values.clear();
        return result;
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(std::move(db)));
    if (!database->Prepare(result.error)) {
        result.values.clear();
        return result;
    }
    result.database = std::move(database);
    return result;
}

bool PrefsDatabase::Prepare(std::string& error) {
    const std::pair<Statement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            error = sqlite3_errmsg(db_.get());
            return false;
        }
        statement->reset(raw);
    }
    return true;
}

bool PrefsDatabase::Step(const Statement& statement, std::string& error) {
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return code == SQLITE_DONE;
}

void PrefsDatabase::RollBack() {
    // SQLite rolls some failures back by itself (a full disk, an I/O error).
    if (sqlite3_get_autocommit(db_.get()) != 0) return;
    std::string ignored;
    Step(rollback_, ignored);
}

bool PrefsDatabase::Commit(bool clearFirst, const PrefChanges& changes, std::string& error) {
    if (!Step(begin_, error)) return false;
    bool applied = !clearFirst || Step(clear_, error);
    for (auto it = changes.begin(); applied && it != changes.end(); ++it) {
        const auto& [key, value] = *it;
        const auto& statement = value ? upsert_ : remove_;
        if (BindKey(statement.get(), key) != SQLITE_OK ||
            (value && Bind(statement.get(), 2, *value) != SQLITE_OK)) {
            error = sqlite3_errmsg(db_.get());
            sqlite3_clear_bindings(statement.get());
            applied = false;
            break;
        }
        applied = Step(statement, error);
    }
    if (applied && Step(commit_, error)) return true;
    RollBack();
    return false;
}

}  // namespace engine
