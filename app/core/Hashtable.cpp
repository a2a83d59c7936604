/*
 * Keeps the entries in a vector for their order and a hash index from each key to its position;
 * both change together.
 */
#include "app/core/Hashtable.h"

namespace zentorra {

void Hashtable::Set(std::string key, std::any value) {
    const auto found = index_.find(key);
    if (found != index_.end()) {
        entries_[found->second].second = std::move(value);
        return;
    }
    // The index copies the key first, since the next line moves it away.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
}

const std::any* Hashtable::Find(std::string_view key) const {
    const auto found = index_.find(key);
    return found != index_.end() ? &entries_[found->second].second : nullptr;
}

bool Hashtable::Remove(std::string_view key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    const std::size_t at = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Later entries moved down: removing position 1 turns 2 into 1.
    for (auto& [name, position] : index_) {
        if (position > at) --position;
    }
    return true;
}

}  // namespace zentorra
