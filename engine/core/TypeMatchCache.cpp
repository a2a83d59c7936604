/*
 * Fills the open-addressing table that Find probes, growing it so that at least half the slots
 * stay empty and every probe ends.
 */
#include "engine/core/TypeMatchCache.h"

namespace engine::detail {

void TypeMatchCache::Add(const std::type_info& type, bool matches) {
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        bits_ = old.empty() ? 4 : bits_ + 1;
        slots_.assign(std::size_t{1} << bits_, Slot{});
        // Place counts the entries again. Sixteen slots hold eight types; the ninth makes 2 * 9 >
        // 16 and doubles the table.
        used_ = 0;
        for (const Slot& slot : old) {
            if (slot.type != nullptr) Place(*slot.type, slot.match);
        }
    }
    Place(type, matches ? Match::Yes : Match::No);
}

void TypeMatchCache::Place(const std::type_info& type, Match match) {
    std::size_t at = Home(type);
    while (slots_[at].type != nullptr && slots_[at].type != &type) {
        at = (at + 1) & (slots_.size() - 1);
    }
    if (slots_[at].type == nullptr) ++used_;
    slots_[at] = Slot{&type, match};
}

}  // namespace engine::detail
