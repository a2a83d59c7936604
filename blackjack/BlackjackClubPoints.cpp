/*
 * Gives the table's services a function that turns its points into club contributions.
 */
#include "blackjack/BlackjackClubPoints.h"

#include "blackjack/table/TableServices.h"
#include "social/ClubManager.h"
#include "social/ClubScoreNotificationManager.h"

namespace zentorra {

void ConnectBlackjackClubPoints() {
    blackjack::Services().contributeClubPoints = [](std::int32_t points, std::int32_t condition) {
        const auto reason = static_cast<ContributionCondition>(condition);
        // Only a level-up also goes to ClubScoreNotificationManager, and it alone passes true to
        // contribute; other conditions take the single call below.
        if (reason == ContributionCondition::LEVEL_UP) {
            ClubScoreNotificationManager::ClubContribution(points, reason, false);
            ClubManager::contribute(points, reason, true);
            return;
        }
        ClubManager::contribute(points, reason, false);
    };
}

}  // namespace zentorra
