#pragma once
// Shows an award of club points: as the banner window (through the window queue at the club
// windows' priority) or as the blackjack table's slide-in. A clubs newcomer sees neither.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "social/ClubRecords.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

class ClubScoreNotificationManager : public engine::Behaviour {
public:
    static constexpr int kBannerPriority = 128;

    engine::Ref<engine::ui::UILabel> clubGainContext;
    engine::Ref<engine::ui::UILabel> clubPointsAmount;
    // The banner window; this object when not set.
    engine::Ref<engine::GameObject> clubPointsPopup;

    // The scene's banner, or null.
    static ClubScoreNotificationManager* Instance();
    static void ClubContribution(std::int32_t clubPoints, ContributionCondition clubContext,
                                 bool showBanner);
    // The localised reason of an award.
    static std::string ReasonText(ContributionCondition condition);
    // The localised amount line, "add_club_points" with the points.
    static std::string AmountText(std::int32_t clubPoints);

private:
    void SetLabels(std::int32_t clubPoints, ContributionCondition clubContext);
    void Show();
};

}  // namespace zentorra
