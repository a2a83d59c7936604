#pragma once
// The device's preference store: int32, float and string values by key.
//
// Writes are held in memory and reads see them at once; Flush() commits every write since the
// last flush in one SQLite transaction (write-ahead log), so a crash at any moment leaves the
// state of one flush or the next, never a mix. A failed flush keeps its writes for the next one.
// A store file that cannot be read is never presented as empty: it is kept aside, an error is
// logged and RecoveredFromCorruption() tells the game. One Prefs per file, used on the main
// thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/service/Service.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine {

class Prefs : public Service<Prefs> {
public:
    // Opens or creates the store at `path`; the folder must exist. Durability::Full makes every
    // flush survive a power loss too (a disk sync per flush); Normal survives a crash of the app.
    // A damaged file is renamed "<name>.corrupt-<yyyyMMdd-HHmmss>" (its write-ahead log moved
    // along) and a new store is started. Null, with an error logged, when the file cannot be
    // opened at all or a damaged file cannot be moved aside.
    static std::unique_ptr<Prefs> Open(const std::filesystem::path& path,
                                       Durability durability = Durability::Normal);
    // A store that lives in memory only, for tests and tools.
    static std::unique_ptr<Prefs> InMemory();

    ~Prefs();  // flushes what is pending
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The fallback when the key is missing or holds a value of another type.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // The value stored under the key, whatever its type; nothing when the key is missing.
    std::optional<PrefValue> GetValue(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every write since the last successful flush. False, with an error logged, when the
    // commit failed; the writes then stay pending for the next flush.
    bool Flush();
    bool HasPendingWrites() const { return clearAll_ || !pending_.empty(); }

    // True when the file found at Open could not be read and was kept aside; the store started
    // empty, so the game must not take the missing keys for a new player.
    bool RecoveredFromCorruption() const { return !keptFile_.empty(); }
    const std::filesystem::path& KeptCorruptFile() const { return keptFile_; }

    // The process-wide store the game's code reads (Prefs::Current()) is, until one is
    // installed, an in-memory store, with a warning the first time.
    static std::unique_ptr<Prefs> MakeDefault();

private:
    Prefs(std::unique_ptr<PrefsDatabase> database, PrefMap values, std::string name,
          std::filesystem::path keptFile);
    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);

    std::unique_ptr<PrefsDatabase> database_;
    PrefMap values_;         // what reads see: the committed values with the pending writes applied
    PrefChanges pending_;    // writes since the last successful flush
    bool clearAll_ = false;  // a DeleteAll is pending; it runs before the pending writes
    std::string name_;       // for log lines
    std::filesystem::path keptFile_;
};

}  // namespace engine
