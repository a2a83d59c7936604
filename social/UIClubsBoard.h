#pragma once
// The members board: one plate per club member and a countdown to the end of the hourly, daily
// or weekly period of the simulated leaderboards. Shown before any club reply it has no rows;
// it makes them as soon as the sync has answered.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"

namespace engine::ui {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class UIClubPlate;

class UIClubsBoard : public engine::Behaviour {
public:
    enum class E_TIME_UNIT { HOURLY = 0, DAILY = 1, WEEKLY = 2 };
    static constexpr int kFrameSkipper = 30;

    engine::Ref<engine::ui::UIGrid> Grid;
    engine::Ref<engine::ui::UILabel> timeLeft;
    engine::Ref<engine::GameObject> hourlyOverlay;
    engine::Ref<engine::GameObject> dailyOverlay;
    engine::Ref<engine::GameObject> weeklyOverlay;
    engine::Ref<engine::ui::UILabel> playerRank;
    engine::Ref<engine::ui::UISprite> playerAvatarSprite;
    engine::Ref<engine::ui::UILabel> hourlyLabel;
    engine::Ref<engine::ui::UILabel> dailyLabel;
    engine::Ref<engine::ui::UILabel> weeklyLabel;

    void RefreshDisplay(E_TIME_UNIT timeUnit);
    void RefreshTimeLeft();
    const engine::DateTime& RefreshDate() const { return refreshDate_; }
    E_TIME_UNIT CurrentTimeUnit() const { return currentTimeUnit_; }
    const std::vector<engine::Ref<UIClubPlate>>& Plates() const { return plateList_; }

    void PressHourly();
    void PressDaily();
    void PressWeekly();
    void OnLeaderboardLogicUpdate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool MakePlates();
    void Press(E_TIME_UNIT unit);

    engine::DateTime refreshDate_;
    int currentFrame_ = 1;
    E_TIME_UNIT currentTimeUnit_ = E_TIME_UNIT::DAILY;
    std::vector<engine::Ref<UIClubPlate>> plateList_;
};

}  // namespace zentorra
