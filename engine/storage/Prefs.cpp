/*
 * Answers reads from a map in memory and queues changes for a database that is written at a flush.
 * A set or delete updates the map at once and records the key's latest state in the pending
 * changes, so a flush sends just the difference. Opening a damaged store first moves it aside and
 * then starts a new one. Destruction flushes what is still queued.
 */
#include "engine/storage/Prefs.h"

#include <bit>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Moves a damaged store (and its write-ahead log, which must not be replayed into the new store)
// to "<name>.corrupt-<timestamp>"; the kept file, or nothing when it could not be moved.
std::optional<fs::path> KeepAside(const fs::path& path, std::string& error) {
    const auto stamp = ".corrupt-" + Clock::Current().UtcNow().Format("yyyyMMdd-HHmmss");
    std::error_code failure;
    fs::path kept = WithSuffix(path, stamp);
    // The stamp is exact to the second, so a further store kept within the same second gets "-2",
    // then "-3". Without this the rename would replace the earlier kept file.
    for (int n = 2; fs::exists(kept, failure); ++n) {
        kept = WithSuffix(path, stamp + "-" + std::to_string(n));
    }
    fs::rename(path, kept, failure);
    if (failure) {
        error = failure.message();
        return std::nullopt;
    }
    // SQLite looks for the log under the store's name plus "-wal", so the log must follow the kept
    // file's new name to be opened with it. A store without a log is fine: exists then leaves
    // failure clear.
    const auto wal = WithSuffix(path, "-wal");
    if (fs::exists(wal, failure)) fs::rename(wal, WithSuffix(kept, "-wal"), failure);
    if (failure) {
        // Without its log the kept file is not what was found: put the store back as it was.
        error = failure.message();
        std::error_code ignored;
        fs::rename(kept, path, ignored);
        return std::nullopt;
    }
    // The shared-memory index only describes the log just moved; SQLite rebuilds it.
    fs::remove(WithSuffix(path, "-shm"), failure);
    return kept;
}

// Floats compare by their bits, so that writing -0.0 over 0.0 (or a NaN) is not taken for a
// write of the same value.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // An int 1 and a float 1.0 are different alternatives of the variant, so they compare unequal
    // at the end. Writing the same NaN again counts as no change, where == would queue it each
    // time.
    const auto* fa = std::get_if<float>(&a);
    const auto* fb = std::get_if<float>(&b);
    if (fa != nullptr && fb != nullptr) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    }
    return a == b;
}

}  // namespace

Prefs::Prefs(std::unique_ptr<PrefsDatabase> database, PrefMap values, std::string name,
             fs::path keptFile)
    : database_(std::move(database)),
      values_(std::move(values)),
      name_(std::move(name)),
      keptFile_(std::move(keptFile)) {}

// Flush logs its own failure, but no retry can follow here. Call Flush beforehand where the result
// matters.
Prefs::~Prefs() {
    if (HasPendingWrites()) Flush();
}

std::unique_ptr<Prefs> Prefs::Open(const fs::path& path, Durability durability) {
    auto opened = PrefsDatabase::Open(path, durability);
    fs::path kept;
    // A store is moved only when it was reported unreadable. Other open failures reach the null
    // check below and leave the file where it is.
    if (opened.unreadable) {
        std::string error;
        auto aside = KeepAside(path, error);
        if (!aside) {
            log::Error("The preference store " + path.string() + " could not be read (" +
                       opened.error + ") nor moved aside (" + error + "); it was left untouched");
            // Stopping here avoids opening a new store over data that could not be kept.
            return nullptr;
        }
        kept = std::move(*aside);
        log::Error("The preference store " + path.string() + " could not be read (" + opened.error +
                   "); it was kept as " + kept.string() + " and a new store was started");
        opened = PrefsDatabase::Open(path, durability);
    }
    if (!opened.database) {
        log::Error("Could not open the preference store " + path.string() + ": " + opened.error);
        return nullptr;
    }
    return std::unique_ptr<Prefs>(
        new Prefs(std::move(opened.database), std::move(opened.values), path.string(), kept));
}

std::unique_ptr<Prefs> Prefs::InMemory() {
    auto opened = PrefsDatabase::InMemory();
    if (!opened.database) {
        log::Error("Could not make a preference store in memory: " + opened.error);
        return nullptr;
    }
    return std::unique_ptr<Prefs>(
        new Prefs(std::move(opened.database), {}, "(in memory)", fs::path{}));
}

// The pointer leads into values_, so use it before the key is set again or deleted.
const PrefValue* Prefs::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() ? &it->second : nullptr;
}

// Types are not converted: a key set with SetFloat gives the fallback here, even when it holds
// 2.0. The float and string getters follow the same rule.
std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto* value = Find(key);
    const auto* typed = value != nullptr ? std::get_if<std::int32_t>(value) : nullptr;
    return typed != nullptr ? *typed : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find(key);
    const auto* typed = value != nullptr ? std::get_if<float>(value) : nullptr;
    return typed != nullptr ? *typed : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find(key);
    const auto* typed = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return typed != nullptr ? *typed : std::string(fallback);
}

std::optional<PrefValue> Prefs::GetValue(std::string_view key) const {
    const auto* value = Find(key);
    return value != nullptr ? std::optional<PrefValue>(*value) : std::nullopt;
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Set(key, PrefValue{value});
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, PrefValue{value});
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, PrefValue{std::string(value)});
}

void Prefs::Set(std::string_view key, PrefValue value) {
    // A save writes every key each time; only the ones that changed cost a write at the flush.
    const auto it = values_.find(key);
    if (it != values_.end() && SameValue(it->second, value)) return;
    // The value is copied into values_ for reads and then moved into pending_ for the flush, so
    // the move has to come last.
    if (it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    // There is one entry a key: setting 1 and then 2 before a flush leaves just the 2 to write. It
    // also replaces a queued removal.
    pending_.insert_or_assign(std::string(key), std::move(value));
}

bool Prefs::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// A nullopt in pending_ marks a removal and takes the place of a queued write of that key. An
// unknown key queues nothing.
void Prefs::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Changes queued earlier are dropped because the clear covers them. Keys set afterwards queue as
// usual and reach Commit in the same call as the flag.
void Prefs::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
}

// After a failure both the queue and the clear flag stay, so a later flush tries the same changes
// again. With 3 keys queued and a clear, the log speaks of 4 changes.
bool Prefs::Flush() {
    if (!HasPendingWrites()) return true;
    std::string error;
    if (!database_->Commit(clearAll_, pending_, error)) {
        log::Error("Could not write the preference store " + name_ + ": " + error + "; " +
                   std::to_string(pending_.size() + (clearAll_ ? 1 : 0)) +
                   " pending changes are kept for the next flush");
        return false;
    }
    pending_.clear();
    clearAll_ = false;
    return true;
}

// The static flag limits the warning to one a process; each call still makes a separate, empty
// store.
std::unique_ptr<Prefs> Prefs::MakeDefault() {
    static bool warned = false;
    if (!std::exchange(warned, true)) {
        log::Warning(
            "No preference store was installed; using one in memory, so nothing "
            "will be kept after the app ends");
    }
    return InMemory();
}

}  // namespace engine
