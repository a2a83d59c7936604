#pragma once
// The items of the bet flyouts: one per rung of the bet and side-bet ladders (amount, level
// lock, greyed when out of reach, bonus experience), the bet-all item with its unlock level,
// and the shine that runs on the side-bet button while no side bet is placed.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

namespace zentorra::blackjack {

class BetInfo : public engine::Behaviour {
public:
    std::int32_t betAmount = 0;
    engine::Ref<engine::ui::UILabel> betLabel;
    engine::Ref<engine::GameObject> levelLock;
    engine::Ref<engine::GameObject> lockBg;
    bool isLocked = false;
    float bonusExpPercent = 0;
    engine::Ref<engine::GameObject> experienceGroup;
    engine::Ref<engine::ui::UILabel> experienceLabel;

    void Refresh();
    void SetLock(bool locked);
    void DisplayBonusExp();
    void GreyOut(bool grey);

private:
    void SetLabelsAlpha(float alpha);
};

class BetAllInfo : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> buttonLabel;
    engine::Ref<engine::ui::UILabel> levelLabel;
    std::int32_t level = 5;
    engine::Ref<engine::GameObject> levelLock;
    bool isLocked = false;

    void SetLock(bool locked);
    void Refresh() { SetLock(isLocked); }
};

// Reads the side-bet label every `frame` frames; its shine runs while the label reads "NONE".
class SideBetShine : public engine::Behaviour {
public:
    // The shine's animation, which runs on the shine object.
    engine::Ref<engine::ui::UITweener> buttonShine;
    engine::Ref<engine::ui::UILabel> sideBetAmount;
    int frame = 30;
    int frameSkipper = 0;

    bool IsShining() const { return buttonShine && buttonShine->Enabled(); }

protected:
    void OnEnable() override { ResetShine(); }
    void Update() override;

private:
    void ResetShine();
};

}  // namespace zentorra::blackjack
