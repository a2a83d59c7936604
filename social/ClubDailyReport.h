#pragma once
// The daily report: after a new club day has started, the club's name, place and score and its
// ten best members, as a window. Every "OnDataReady" syncs the club to find out; on one of the
// maker's registered devices it opens after every such sync.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "social/ClubRecords.h"

namespace engine::ui {
class UIGrid;
class UILabel;
}  // namespace engine::ui

namespace zentorra {

class UIClubPlate;

class UIClubsDailyReport : public engine::Behaviour {
public:
    static constexpr int kPriority = 128;
    static constexpr std::size_t kMaxPlates = 10;

    engine::Ref<engine::ui::UIGrid> Grid;
    engine::Ref<engine::ui::UILabel> clubName;
    engine::Ref<engine::ui::UILabel> clubRank;
    engine::Ref<engine::ui::UILabel> clubPoints;
    engine::Ref<engine::GameObject> clubsReportPopup;
    engine::Ref<engine::GameObject> mainScreen;
    engine::Ref<engine::GameObject> spinnyLoadyScreen;

    void showScreen();
    void RefreshDisplay();
    void SetClubRank();
    const std::vector<engine::Ref<UIClubPlate>>& Plates() const { return plateList_; }

    // The report is due: a new club day for a player past the newcomer's welcome, or any sync
    // on a registered device; both past the clubs level.
    static bool Due();

protected:
    void OnEnable() override;

private:
    std::vector<engine::Ref<UIClubPlate>> plateList_;
};

class ClubDailyReportManager : public engine::Behaviour {
public:
    void OnDataReady();
    void ShowClubsDailyReport();
    void onSyncCallback(bool success);

protected:
    void Awake() override;
};

// A stand-by club receipt: it only logs what it was set up with.
class ClubsReceipt : public engine::Behaviour {
public:
    std::int32_t contributionAmount = 0;
    ContributionCondition contributionCondition = ContributionCondition::LEVEL_UP;

protected:
    void OnEnable() override;
};

}  // namespace zentorra
