#pragma once
// Keeps every paid purchase from the store's report until it is granted, and the tokens of the
// latest granted purchases, in the preference store: a purchase is granted once by its token,
// and a purchase whose grant was cut short (the game ended after the store consumed it) is still
// known at the next start. Reads and writes go straight to the preference store.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zentorra {

class PurchaseJournal {
public:
    static constexpr const char* kEntriesKey = "purchase_journal";
    static constexpr const char* kGrantedKey = "purchase_granted_tokens";
    // A stored list that cannot be read is kept here rather than overwritten.
    static constexpr const char* kUnreadableSuffix = "_unreadable";
    static constexpr std::size_t kGrantedKept = 500;

    struct Entry {
        std::string token;
        std::string sku;
        std::string json;  // the purchase as the store reported it
    };

    std::vector<Entry> Entries() const;
    std::optional<Entry> Find(const std::string& token) const;
    bool Granted(const std::string& token) const;
    // Adds the purchase and flushes the store, so it is on disk before it is consumed. False when
    // the flush failed.
    bool Add(Entry entry);
    // Drops the entry and remembers the token as granted, without flushing: the caller's save
    // of the granted goods commits both in one flush.
    void MarkGranted(const std::string& token);

private:
    std::vector<std::string> GrantedTokens() const;
    void Write(const std::vector<Entry>& entries) const;
};

}  // namespace zentorra
