#pragma once
// Whether a dynamic type converts to one fixed type, remembered by the address of its type_info.
// A flat table with linear probing: a scene search asks it for every component it passes, so a
// look-up is a multiply, a shift and (nearly always) one compare.

#include <cstddef>
#include <cstdint>
#include <new>
#include <typeinfo>
#include <vector>

namespace engine::detail {

class TypeMatchCache {
public:
    enum class Match : std::uint8_t { Unknown, Yes, No };

    Match Find(const std::type_info& type) const {
        if (slots_.empty()) return Match::Unknown;
        for (std::size_t at = Home(type);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.type == &type) return slot.match;
            if (slot.type == nullptr) return Match::Unknown;
        }
    }
    // Records a type not yet known; the table doubles before it is half full.
    void Add(const std::type_info& type, bool matches);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        Match match = Match::Unknown;
    };

    std::size_t Home(const std::type_info& type) const {
        constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&type) * kGolden) >>
                                        (64 - bits_));
    }
    void Place(const std::type_info& type, Match match);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    int bits_ = 0;
};

// The table of one looked-for type, never destroyed: scenes that statics hold are torn down by
// their destructors at exit, and still look components up then. Scenes run on one thread (the
// engine's), so the table needs no lock.
template <class LookedFor>
TypeMatchCache& TypeMatchCacheFor() {
    alignas(TypeMatchCache) static unsigned char storage[sizeof(TypeMatchCache)];
    static TypeMatchCache* const table = new (storage) TypeMatchCache();
    return *table;
}

}  // namespace engine::detail
