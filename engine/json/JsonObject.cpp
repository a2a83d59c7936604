/*
 * Keeps an object's members in a vector, in insertion order, and adds a hash index from key to
 * position once there are more than eight. Lookups, writes and erasures find their member through
 * PositionOf, which relies on the index alone whenever it is not empty. The index must therefore
 * be either empty or complete and in step with the vector, which Set and Erase see to after each
 * change.
 */
#include "engine/json/Json.h"

namespace engine {

JsonObject::JsonObject(std::initializer_list<Member> members) {
    for (const auto& [key, value] : members) Set(key, value);
}

std::optional<std::size_t> JsonObject::PositionOf(std::string_view key) const {
    if (!index_.empty()) {
        const auto found = index_.find(key);
        if (found == index_.end()) return std::nullopt;
        return found->second;
    }
    for (std::size_t position = 0; position < members_.size(); ++position) {
        if (members_[position].first == key) return position;
    }
    return std::nullopt;
}

const Json* JsonObject::Find(std::string_view key) const {
    const auto position = PositionOf(key);
    return position ? &members_[*position].second : nullptr;
}

Json* JsonObject::Find(std::string_view key) {
    const auto position = PositionOf(key);
    return position ? &members_[*position].second : nullptr;
}

Json& JsonObject::Set(std::string key, Json value) {
    if (const auto position = PositionOf(key)) {
        return members_[*position].second = std::move(value);
    }
    members_.emplace_back(std::move(key), std::move(value));
    // The ninth member triggers a full Reindex; later ones add a single entry.
    if (members_.size() > IndexThreshold) {
        if (index_.empty()) {
            Reindex();
        } else {
            // key has been moved from by now, so the stored member supplies the text.
            index_.emplace(members_.back().first, members_.size() - 1);
        }
    }
    return members_.back().second;
}

Json& JsonObject::operator[](std::string_view key) {
    if (const auto position = PositionOf(key)) return members_[*position].second;
    return Set(std::string(key), Json());
}

bool JsonObject::Erase(std::string_view key) {
    const auto position = PositionOf(key);
    if (!position) return false;
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(*position));
    // Members behind the erased one have moved down a place, so their old index positions are
    // stale: rebuild the index, or drop it at eight members or fewer.
    if (members_.size() > IndexThreshold) {
        Reindex();
    } else {
        index_.clear();
    }
    return true;
}

void JsonObject::Reindex() {
    index_.clear();
    index_.reserve(members_.size());
    for (std::size_t position = 0; position < members_.size(); ++position) {
        index_.emplace(members_[position].first, position);
    }
}

}  // namespace engine
