#pragma once
// A table of named values (a notification's data): keys are texts, values any copyable type,
// kept in the order they were first set. Lookups are hash lookups.

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handler.h"

namespace zentorra {

class Hashtable {
public:
    using Entry = std::pair<std::string, std::any>;

    // Replaces the value of a key that is already there, keeping its place.
    void Set(std::string key, std::any value);
    bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }
    const std::any* Find(std::string_view key) const;
    // The value when the key is there and holds a V, else nullptr.
    template <class V>
    const V* Get(std::string_view key) const {
        const std::any* value = Find(key);
        return value != nullptr ? std::any_cast<V>(value) : nullptr;
    }
    bool Remove(std::string_view key);

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    engine::detail::StringMap<std::size_t> index_;
};

}  // namespace zentorra
