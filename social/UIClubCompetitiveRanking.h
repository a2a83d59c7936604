#pragma once
// The club leaderboard: the top three, the clubs around the player's club and the top ten,
// loaded once with the leaderboard GET when the view wakes.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "social/ClubRecords.h"

namespace engine::ui {
class UIGrid;
}

namespace zentorra {

class UIClubCompetitiveRanking : public engine::Behaviour {
public:
    static constexpr const char* kDefaultSprite = "tile_gradient_01";

    engine::Ref<engine::ui::UIGrid> TopThreeGrid;
    engine::Ref<engine::ui::UIGrid> YourRankGrid;
    engine::Ref<engine::ui::UIGrid> TopTenGrid;
    // Shown once the data is in.
    engine::Ref<engine::GameObject> childTween;

    void LeaderboardSyncCallback(bool success);
    void SetupPlates();
    static void ClearPlates(engine::ui::UIGrid& grid);
    // An empty default sprite alternates the backgrounds.
    static void CreatePlates(const std::vector<ClubStat>& clubsList, engine::ui::UIGrid& grid,
                             const std::string& defaultSprite);

protected:
    void Awake() override;
};

}  // namespace zentorra
