#pragma once
// What the club pays the player and how it is collected: the four club bonuses, the welcome
// bonus and the thanks between club mates. The club screen offers one plate at a time, the
// first that applies in the order of NextPlate.
//
// A bonus's credits and its "collected" mark are saved in one flush with the player record, so
// a crash neither loses a collected bonus nor lets it be collected again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "social/ClubRecords.h"

namespace zentorra {

class ClubRewards {
public:
    static constexpr std::int32_t kWelcomeBonusAmount = 500;

    // The plate to offer now; nothing when all is collected (the next milestone shows then).
    static std::optional<ClubRewardType> NextPlate();
    // A bonus's amount left to collect; 0 for the thanks plates.
    static std::int32_t Available(ClubRewardType type);
    // The localised title of a bonus plate.
    static std::string Title(ClubRewardType type);

    // Every action of a plate: a bonus pays what is left and is marked collected; the thanks
    // plates empty their lists (the thank action first queues every id for the next PUT).
    // Posts "UpdatePlayerStats".
    static void Collect(ClubRewardType type, bool thank = false);
    // Pays the welcome bonus once: false when the player is no clubs newcomer.
    static bool CollectWelcomeBonus(std::int32_t amount = kWelcomeBonusAmount);

    // The names of the commendables, each once in order of first appearance, and the sum of
    // all their contributions.
    static std::vector<std::string> CommendableNames();
    static std::int32_t CommendableTotal();
    static std::vector<std::string> CommendableIds();
    // The same for the commendations: the sum takes the first contribution of each group.
    static std::vector<std::string> CommendationNames();
    static std::int32_t CommendationTotal();
};

}  // namespace zentorra
