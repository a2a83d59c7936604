/*
 * Loads the club leaderboard once and builds up to three grids of plates from it. Awake sends the
 * request and LeaderboardSyncCallback either hides the parent object or runs SetupPlates before
 * showing the content. SetupPlates empties the grids it has and refills them from ClubManager's
 * lists, so it can run again without doubling rows. A missing grid is skipped.
 */
#include "social/UIClubCompetitiveRanking.h"

#include <fmt/format.h>

#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UIGrid.h"
#include "social/ClubManager.h"
#include "social/UIClubPlate.h"

namespace zentorra {

void UIClubCompetitiveRanking::Awake() {
    // The reply may come after the view is gone, so the lambda holds a Ref and checks it rather
    // than capturing a bare this.
    const engine::Ref<UIClubCompetitiveRanking> self(this);
    ClubManager::GetLeaderboards([self](bool success) {
        if (UIClubCompetitiveRanking* view = self.Get()) view->LeaderboardSyncCallback(success);
    });
}

void UIClubCompetitiveRanking::LeaderboardSyncCallback(bool success) {
    if (!success) {
        engine::log::Error("Failure to sync after LeaderboardSyncCallback.");
        if (engine::GameObject* parent = gameObject().Parent()) parent->SetActive(false);
        return;
    }
    // The plates are built before childTween is activated, so it appears already filled.
    SetupPlates();
    if (childTween) childTween->SetActive(true);
}

void UIClubCompetitiveRanking::SetupPlates() {
    if (TopThreeGrid) ClearPlates(*TopThreeGrid);
    if (YourRankGrid) ClearPlates(*YourRankGrid);
    if (TopTenGrid) ClearPlates(*TopTenGrid);
    if (TopThreeGrid)
        CreatePlates(ClubManager::getLeaderboardTop(3), *TopThreeGrid, kDefaultSprite);
    if (YourRankGrid) CreatePlates(ClubManager::leaderboard(), *YourRankGrid, "");
    if (TopTenGrid) CreatePlates(ClubManager::getLeaderboardTop(10), *TopTenGrid, kDefaultSprite);
}

void UIClubCompetitiveRanking::ClearPlates(engine::ui::UIGrid& grid) {
    // The children are listed before the loop because detaching them changes the grid's own set.
    const auto children = grid.gameObject().Children();
    for (engine::GameObject* child : children) {
        if (child == nullptr) break;
        // Detached before destruction, so that the Reposition after the new plates are made does
        // not lay out the old ones too.
        child->SetParent(nullptr);
        engine::Destroy(*child);
    }
}

void UIClubCompetitiveRanking::CreatePlates(const std::vector<ClubStat>& clubsList,
                                            engine::ui::UIGrid& grid,
                                            const std::string& defaultSprite) {
    engine::log::Info(fmt::format("Creating {} plates", clubsList.size()));
    engine::GameObject* mine = nullptr;
    for (std::size_t i = 0; i < clubsList.size(); ++i) {
        engine::GameObject* object =
            engine::Instantiate(UIClubRankPlate::kTemplate, &grid.gameObject());
        // If the template cannot be made, the loop stops; the plates made so far are still laid
        // out.
        if (object == nullptr) break;
        // The index is padded to three digits, so names sort in list order: 2 gives
        // "002_ClubRankPlate", ahead of "010_ClubRankPlate".
        object->SetName(fmt::format("{:03}_ClubRankPlate", i));
        object->SetActive(true);
        // With no default sprite, row 0 gets tile_color_02, row 1 tile_color_01, row 2
        // tile_color_02 again. Init replaces this for the player's own club.
        const std::string sprite = !defaultSprite.empty() ? defaultSprite
                                   : i % 2 == 1           ? "tile_color_01"
                                                          : "tile_color_02";
        if (auto* plate = object->GetComponent<UIClubRankPlate>())
            plate->Init(clubsList[i], sprite);
        if (clubsList[i].myClub) mine = object;
    }
    grid.Reposition();
    // Centring waits until Reposition has placed the rows. A list without the player's club, or a
    // grid without a UICenterOnChild, is left where it is.
    if (mine == nullptr) return;
    if (auto* center = grid.gameObject().GetComponent<engine::ui::UICenterOnChild>()) {
        center->CenterOn(*mine);
    }
}

}  // namespace zentorra
