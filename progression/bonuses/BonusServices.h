#pragma once
// What the bonuses ask of the subsystems above them: the blackjack table's bet ladder after a
// collect, the clubs' points for a collect, and the cross-promotion's install bonus. Until their
// owners install them, the ladder is left alone, the club points are kept in a list a test or
// tool can read, and there is no install bonus to collect.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zentorra {

struct BonusServices {
    // Recomputes the table's bet ladder when a table exists.
    std::function<void()> recalcBetAmounts = [] {};
    // Contributes club points for a collect; empty: the points are recorded instead.
    std::function<void(std::int32_t points)> contributeClubPoints;
    std::vector<std::int32_t> recordedClubPoints;

    void ContributeClubPoints(std::int32_t points);

    // The more-games (install) bonus.
    struct MoreGames {
        std::function<bool()> canCollect = [] { return false; };
        std::function<std::int32_t()> totalBonus = [] { return 0; };
        // Installed of possible partner apps, as "1/4".
        std::function<std::string()> installedRatio = [] { return std::string("0/0"); };
        // Stamps its collect time.
        std::function<void()> collect = [] {};
        // Recounts the installed partner apps.
        std::function<void()> recount = [] {};
    } moreGames;
    // The running engine's set; a fresh one per engine.
    static BonusServices& Current();
};

}  // namespace zentorra
