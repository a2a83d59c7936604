#pragma once
// The club-points slide-in of the blackjack table: slides in, counts the points up from 0 over
// `countDuration` seconds and bounces when the count is done.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"

namespace engine::ui {
class UILabel;
class TweenPosition;
class TweenScale;
}  // namespace engine::ui

namespace zentorra {

class ClubsLevelUpFrictionless : public engine::Behaviour {
public:
    enum class SlideDirection { DOWN = 0, UP = 1 };

    engine::Ref<engine::ui::UILabel> clubPointsLabel;
    SlideDirection slideDirection = SlideDirection::DOWN;
    float countDuration = 2.0F;
    engine::Ref<engine::ui::TweenPosition> clubTweenPos;
    engine::Ref<engine::ui::TweenScale> clubsTweenScale;

    // The scene's slide, or null.
    static ClubsLevelUpFrictionless* Instance();

    void SetUp(std::int32_t clubPoints);
    void OnCountUpComplete();
    void CloseClubs();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    engine::Routine CountUp();

    engine::Decimal clubPointsAwarded;
    engine::RoutineHandle count_{};
};

}  // namespace zentorra
