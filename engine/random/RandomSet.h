#pragma once
// A weighted bag of integer ids. A roll draws an id with probability weight / total and, unless
// the bag is set to replacement, puts it aside until reset(), so a series of rolls is a draw
// without replacement. Every bag draws from one shared generator.

#include <cstdint>
#include <vector>

#include "engine/random/SubtractiveRandom.h"

namespace zentorra {

class RandomSet {
public:
    bool replacement = false;

    // Adds an id with its weight; an id already in the bag (or put aside) is refused with an
    // error log and false.
    bool add(std::int32_t id, std::int32_t weight);
    // add(i, 1) for every i in [lowest, highest]; nothing when highest < lowest.
    void addIntRange(std::int32_t lowest, std::int32_t highest);

    // Ids in the bag now, not their weight.
    int count() const;
    std::int32_t totalItemWeight() const { return totalItemWeight_; }
    std::int32_t totalUsedWeight() const { return totalUsedWeight_; }

    // The drawn id, or 0 when the bag is empty or every weight is 0. `unweighted` counts every
    // id as weight 1.
    std::int32_t roll(bool unweighted = false);
    // Puts an id of the bag aside; nothing for an id that is not in the bag.
    void use(std::int32_t id);
    // Puts every id aside back into the bag.
    void reset();
    // Empties the bag and the ids put aside.
    void clear();

    // Uniform in [lowest, highest], both included; lowest when highest < lowest.
    static std::int32_t singleInRange(std::int32_t lowest, std::int32_t highest);

    // The generator every bag of this thread shares; reseed it for reproducible runs and tests.
    static SubtractiveRandom& random();
    static void Seed(std::int32_t seed);

private:
    struct Entry {
        std::int32_t id;
        std::int32_t weight;
        bool inBag;
    };
    Entry* Find(std::int32_t id);
    void PutAside(Entry& entry);

    // One list in insertion order; moving an id out and back keeps the others' relative order.
    std::vector<Entry> entries_;
    std::int32_t totalItemWeight_ = 0;
    std::int32_t totalUsedWeight_ = 0;
};

}  // namespace zentorra
