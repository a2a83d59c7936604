#pragma once
// What the bonuses ask of the subsystems above them: the blackjack table's bet ladder after a
// collect, and the clubs' points for a collect. Until their owners install them, the ladder is
// left alone and the club points are kept in a list a test or tool can read.

#include <cstdint>
#include <functional>
#include <vector>

namespace zentorra {

struct BonusServices {
    // Recomputes the table's bet ladder when a table exists.
    std::function<void()> recalcBetAmounts = [] {};
    // Contributes club points for a collect; empty: the points are recorded instead.
    std::function<void(std::int32_t points)> contributeClubPoints;
    std::vector<std::int32_t> recordedClubPoints;

    void ContributeClubPoints(std::int32_t points);
    // The running engine's set; a fresh one per engine.
    static BonusServices& Current();
};

}  // namespace zentorra
