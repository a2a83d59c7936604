#pragma once
// The big-win window: a random exclamation that blinks, the spin's payout counted up from 0,
// fireworks, and at the close the coin stacks cashed out so the credits counter moves. The reels
// view opens it through the popup manager for a winning spin the machine calls big; while it is
// up the window queue holds the spins, for countDuration + finalResultsDuration seconds.
//
// A window with nothing to count (a payout of 0 or less) or no coin stacks to hold closes at
// once and refreshes the counters, so it never holds the machine for nothing.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweens.h"
#include "ui/coins/CoinStacks.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {

class BigWinEffect : public engine::Cloneable<BigWinEffect, engine::Behaviour> {
public:
    using Decimal = engine::Decimal;

    static constexpr const char* kCoinStackTag = "BigWinCoinStack";
    static constexpr int kPriority = 128;
    static constexpr std::array<const char*, 5> kExclamations = {
        "Fantastic!", "Amazing!", "Sensational!", "Unbelievable!", "Awesome!"};

    engine::Ref<engine::ui::UILabel> coinLabel;
    float countDuration = 5;
    float finalResultsDuration = 1.5F;
    engine::Ref<FireworkColorChanger> firework1;
    engine::Ref<FireworkColorChanger> firework2;
    // The window's content; hiding it closes the window.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::UILabel> textLabel;
    engine::Ref<engine::GameObject> textGroup;
    engine::Ref<engine::ui::TweenScale> textTween;
    engine::Ref<GeneralCoinStackManager> coinStackManager;
    bool showCoinStack = true;

    void Play(const Decimal& targetValue);
    void StartCountUp(const Decimal& targetValue);
    void UpdateCoinLabel(const Decimal& value);
    const Decimal& CurrentValue() const { return currentValue_; }
    void SetCurrentValue(const Decimal& value);
    void ChangeText();
    void LoopText();
    void SetActiveTextGroup(bool shown);
    bool IsCounting() const { return counting_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DoEffect(Decimal target);
    engine::Routine CountUp(Decimal target);
    engine::Routine LoopTextEffects();
    void Close();

    Decimal currentValue_;
    bool counting_ = false;
};

// Registers the window's template with the popup manager.
void RegisterBigWinTemplate();

}  // namespace zentorra
