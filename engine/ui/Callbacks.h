#pragma once
// A list of callbacks that can be added to and removed from, even while it is being called:
// one removed during a call is not called after its removal, one added during a call is first
// called by the next call.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class Callbacks {
public:
    using Id = std::uint64_t;
    using Function = std::function<void(Args...)>;

    Id Add(Function function) {
        entries_.push_back({++lastId_, std::move(function)});
        return lastId_;
    }
    void Remove(Id id) {
        for (auto& entry : entries_) {
            if (entry.id == id) entry.function = nullptr;
        }
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& entry : entries_) entry.function = nullptr;
        if (depth_ == 0) entries_.clear();
    }
    bool Empty() const {
        for (const auto& entry : entries_) {
            if (entry.function) return false;
        }
        return true;
    }

    void operator()(Args... args) {
        const std::size_t count = entries_.size();
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            // Copied: the call may add entries, which can move the list.
            Function function = entries_[i].function;
            if (function) function(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        Id id = 0;
        Function function;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.function; });
    }

    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine::ui
