#pragma once
// What the bonuses ask of the subsystems above them: the blackjack table's bet ladder after a
// collect and its level marks, the clubs' points for a collect, the cross-promotion's install
// bonus, the store's five-dollar package and its purchase of a product. Until their owners
// install them, the ladder is left alone, the marks are unset, the club points are kept in a
// list a test or tool can read, there is no install bonus to collect, no package and no
// purchase starts.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zentorra {

struct BonusServices {
    // Recomputes the table's bet ladder when a table exists.
    std::function<void()> recalcBetAmounts = [] {};
    // The table's level marks: the player's level when its data became ready, and after the
    // last server update; 0 while unset.
    struct LevelMarks {
        std::int32_t firstLevelOnLoad = 0;
        std::int32_t levelOnServerLoad = 0;
    };
    std::function<LevelMarks()> levelMarks = [] { return LevelMarks{}; };
    // Starts the purchase of a product; its outcome comes back through the store.
    std::function<void(const std::string& productId)> purchase = [](const std::string&) {};
    // The credits of the store's five-dollar package (the first credit package of at least 4.50
    // dollars, else the nearest); 0 without a catalogue.
    std::function<std::int64_t()> fiveDollarPackageCredits = [] { return std::int64_t{0}; };
    // Shows or hides the table's secret-gift indicator.
    std::function<void(bool shown)> toggleGiftIndicator = [](bool) {};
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
        // Opens the partner-app list to earn more install bonus.
        std::function<void()> goIncreaseBonus = [] {};
    } moreGames;
    // The running engine's set; a fresh one per engine.
    static BonusServices& Current();
};

}  // namespace zentorra
