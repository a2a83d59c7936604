/*
 * Keeps weighted ids in one list, where a flag tells the ids in the bag from those put aside. Two
 * running totals hold the weight on each side, and PutAside and reset move weight between them
 * together with the flags, so roll needs no summing pass over the weights. The draws come from the
 * shared source of SlotRandom, so seeding it affects the bags of the calling thread together.
 */
#include "engine/random/RandomSet.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/random/SlotRandom.h"

namespace zentorra {

SubtractiveRandom& RandomSet::random() {
    return SlotRandom::Shared();
}

void RandomSet::Seed(std::int32_t seed) {
    SlotRandom::Seed(SlotRandom::Source::Shared, seed);
}

RandomSet::Entry* RandomSet::Find(std::int32_t id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [id](const Entry& entry) { return entry.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

bool RandomSet::add(std::int32_t id, std::int32_t weight) {
    if (Find(id) != nullptr) {
        engine::log::Error("RandomSet: the id " + std::to_string(id) + " is already in the set");
        return false;
    }
    entries_.push_back({id, weight, true});
    totalItemWeight_ += weight;
    return true;
}

void RandomSet::addIntRange(std::int32_t lowest, std::int32_t highest) {
    // The counter is 64-bit because a 32-bit one would overflow when highest is 2147483647.
    for (std::int64_t i = lowest; i <= highest; ++i) add(static_cast<std::int32_t>(i), 1);
}

int RandomSet::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& entry) { return entry.inBag; }));
}

std::int32_t RandomSet::roll(bool unweighted) {
    const int inBag = count();
    if (inBag == 0) return 0;
    std::int64_t r = random().next31();
    const std::int64_t total = unweighted ? inBag : totalItemWeight_;
    // With weights 2 and 3, a draw of 7 leaves 7 % 5 = 2; taking off 2 gives 0, taking off 3 gives
    // -3, so the second id is drawn. A total of 0 skips the division, and zero weights then never
    // bring r below 0.
    if (total != 0) r %= total;
    for (Entry& entry : entries_) {
        if (!entry.inBag) continue;
        r -= unweighted ? 1 : entry.weight;
        if (r < 0) {
            // Only the id actually drawn is put aside: a bag whose weights are all 0 yields 0
            // without taking an id 0 out of it.
            if (!replacement) PutAside(entry);
            return entry.id;
        }
    }
    return 0;
}

void RandomSet::use(std::int32_t id) {
    Entry* entry = Find(id);
    if (entry != nullptr && entry->inBag) PutAside(*entry);
}

void RandomSet::PutAside(Entry& entry) {
    entry.inBag = false;
    totalItemWeight_ -= entry.weight;
    totalUsedWeight_ += entry.weight;
}

void RandomSet::reset() {
    for (Entry& entry : entries_) entry.inBag = true;
    totalItemWeight_ += totalUsedWeight_;
    totalUsedWeight_ = 0;
}

void RandomSet::clear() {
    entries_.clear();
    totalItemWeight_ = 0;
    totalUsedWeight_ = 0;
}

std::int32_t RandomSet::singleInRange(std::int32_t lowest, std::int32_t highest) {
    if (highest < lowest) return lowest;
    // Widened before subtracting, since the span of two 32-bit ends may not fit 32 bits. For 3 to
    // 7 the span is 5, and a draw of 12 gives 3 + 12 % 5 = 5.
    const std::int64_t span = static_cast<std::int64_t>(highest) - lowest + 1;
    return static_cast<std::int32_t>(lowest + random().next31() % span);
}

}  // namespace zentorra
