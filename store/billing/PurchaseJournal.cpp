/*
 * Stores two JSON lists in the preferences: purchases awaiting their grant, and tokens already
 * granted. Each operation reads the whole list, changes it and writes it back, with no copy kept
 * in memory. Add puts a purchase in the first list and flushes; MarkGranted moves its token to the
 * second and leaves the flush to the caller. Text that does not parse as a list is set aside, and
 * the journal goes on with an empty one.
 */
#include "store/billing/PurchaseJournal.h"

#include <algorithm>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

// A missing key and a value that is not a string both give an empty string, so one damaged field
// does not lose the whole list.
std::string Field(const engine::Json& entry, const char* key) {
    const engine::Json* value = entry.Find(key);
    const auto text = value != nullptr ? value->AsString() : std::nullopt;
    return text ? std::string(*text) : std::string();
}

// The stored list, or nothing (with the text moved aside) when it cannot be read.
std::optional<engine::JsonArray> StoredList(const char* key) {
    engine::Prefs& prefs = engine::Prefs::Current();
    // A key that was never written is an empty list, not an unreadable one, so nothing is logged
    // or set aside.
    if (!prefs.HasKey(key)) return engine::JsonArray();
    const std::string text = prefs.GetString(key);
    auto parsed = engine::Json::Parse(text);
    if (parsed && parsed->IsArray()) return std::move(*parsed->AsArray());
    engine::log::Error(std::string("PurchaseJournal: the stored ") + key +
                       " cannot be read; kept aside as " + key +
                       PurchaseJournal::kUnreadableSuffix);
    prefs.SetString(std::string(key) + PurchaseJournal::kUnreadableSuffix, text);
    prefs.DeleteKey(key);
    return std::nullopt;
}

}  // namespace

std::vector<PurchaseJournal::Entry> PurchaseJournal::Entries() const {
    std::vector<Entry> entries;
    for (const engine::Json& item : StoredList(kEntriesKey).value_or(engine::JsonArray())) {
        Entry entry{Field(item, "token"), Field(item, "sku"), Field(item, "json")};
        // The token is what identifies a purchase, so an entry without one is skipped and
        // disappears from the store at the next Write.
        if (!entry.token.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<PurchaseJournal::Entry> PurchaseJournal::Find(const std::string& token) const {
    for (Entry& entry : Entries()) {
        if (entry.token == token) return std::move(entry);
    }
    return std::nullopt;
}

std::vector<std::string> PurchaseJournal::GrantedTokens() const {
    std::vector<std::string> tokens;
    for (const engine::Json& item : StoredList(kGrantedKey).value_or(engine::JsonArray())) {
        if (const auto text = item.AsString()) tokens.emplace_back(*text);
    }
    return tokens;
}

bool PurchaseJournal::Granted(const std::string& token) const {
    const std::vector<std::string> tokens = GrantedTokens();
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

void PurchaseJournal::Write(const std::vector<Entry>& entries) const {
    engine::JsonArray list;
    for (const Entry& entry : entries) {
        list.push_back(
            engine::JsonObject{{"token", entry.token}, {"sku", entry.sku}, {"json", entry.json}});
    }
    engine::Prefs::Current().SetString(kEntriesKey, engine::Json(std::move(list)).Write());
}

bool PurchaseJournal::Add(Entry entry) {
    std::vector<Entry> entries = Entries();
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [&entry](const Entry& e) { return e.token == entry.token; });
    // A known token keeps its first entry. The write and flush below still run, so adding the same
    // purchase again after a failed flush retries the save.
    if (!known) entries.push_back(std::move(entry));
    Write(entries);
    return engine::Prefs::Current().Flush();
}

void PurchaseJournal::MarkGranted(const std::string& token) {
    std::vector<Entry> entries = Entries();
    // Both lists change before the caller's flush, so the purchase leaves the pending list and
    // becomes granted in the same save.
    std::erase_if(entries, [&token](const Entry& e) { return e.token == token; });
    Write(entries);
    std::vector<std::string> tokens = GrantedTokens();
    tokens.push_back(token);
    if (tokens.size() > kGrantedKept) {
        // New tokens go to the back, so the oldest are cut from the front: with 500 kept, adding
        // one makes 501 and the first is erased. Granted no longer recognises a token cut this
        // way.
        tokens.erase(tokens.begin(), tokens.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
    }
    engine::JsonArray list(tokens.begin(), tokens.end());
    engine::Prefs::Current().SetString(kGrantedKey, engine::Json(std::move(list)).Write());
}

}  // namespace zentorra
