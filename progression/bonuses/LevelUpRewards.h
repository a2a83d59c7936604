#pragma once
// The level-up banner: it counts up the level's credits and pays them, once per showing, when
// it closes.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/loop/Routine.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

// The level's credits: the economy's level reward, doubled during "2x_levelup_reward".
std::int32_t LevelUpReward();

class LevelupFrictionless : public engine::Behaviour {
public:
    enum class SlideDirection { DOWN = 0, UP = 1 };

    engine::Ref<engine::ui::UILabel> amountLabel;
    SlideDirection slideDirection = SlideDirection::DOWN;
    float countDuration = 2;
    engine::Ref<engine::ui::TweenPosition> tweenPos;
    engine::Ref<engine::ui::TweenScale> tweenScale;
    engine::Ref<engine::ui::TweenColor> glow;
    engine::Decimal rewardAmount;

    // Pays the reward of this showing (once), saves, and hides the panel.
    void RewardAndClose();
    void TurnOn();
    void SetLabelAmount(const std::string& text);

    bool paid() const { return paid_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CountUp();

    bool paid_ = false;
};

}  // namespace zentorra
