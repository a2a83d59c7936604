#pragma once
// The level-up banner: it counts up the level's credits and pays them, once per showing, when
// it closes. Beside it: the level-up effect window (old and new level, a shake) and the chest of
// a level milestone, which pays its reward once as it goes.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "ui/motion/MotionBehaviours.h"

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

class LevelUpEffect : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> oldLevel;
    engine::Ref<engine::ui::UILabel> newLevel;
    engine::Ref<shake> shaker;
    engine::Ref<engine::ui::TweenAlpha> blackBar;

    // Adds its own window to the window queue.
    void ShowLevelUp();
    void SetInfo(std::int32_t oldLvl, std::int32_t newLvl, const engine::Decimal& rewardAmount);

protected:
    void OnEnable() override;

private:
    engine::Routine ShakeAndWait();
};

class ChestMilestone : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> rewardLabel;
    engine::Ref<engine::ui::UISprite> chestIcon;
    std::string atlas;
    std::string closedSpriteName = "gift2";
    std::string openSpriteName = "sprite_store_credits_6";
    std::int32_t rewardAmount = 0;

    void SetUp(std::int32_t reward);
    void ShowOpen();
    // Pays the reward once, saves, and removes the chest.
    void DestroyPopUp();

private:
    void SetChest(const std::string& spriteName);

    bool paid_ = false;
};

}  // namespace zentorra
