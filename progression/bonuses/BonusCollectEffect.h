#pragma once
// The blackjack product's periodic-bonus panel: the amount on offer, five pips towards the mega
// bonus (every fifth collect pays three times), the collect button, and a count-down of the amount
// paid with a coin for every few credits.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class BonusCollectEffect : public engine::Cloneable<BonusCollectEffect, engine::Behaviour> {
public:
    static constexpr const char* TIMER_STATE = "timer";
    static constexpr const char* COLLECT_STATE = "collect";

    // The panel's interval: half the economy's while the half-interval purchase or the special
    // "bonus_each_2_hours" holds.
    static std::int32_t BonusRefresh();
    static std::int32_t CreditsBonus();

    engine::Ref<engine::ui::UIButton> buttonCollider;
    engine::Ref<engine::ui::ParticleSystem> particleSystem;
    engine::Ref<engine::ui::UILabel> amountLabel;
    double duration = 2;
    engine::tween::Ease easeType = engine::tween::Ease::OutExpo;
    bool ignoreTimeScale = false;
    std::vector<engine::Ref<engine::GameObject>> pips;
    engine::Ref<engine::ui::UILabel> megaBonusUntil;
    engine::Ref<engine::GameObject> loginBonusWindow;
    std::int32_t emitOnceEvery = 10;
    std::int32_t rewardAmount = 0;
    std::int32_t previousAmount = 0;
    bool initialized = false;
    std::int32_t frameSkipper = 30;
    engine::DateTime lastCollected;
    std::string currentState;
    engine::Ref<engine::ui::UILabel> topCollectButtonLabel;
    engine::Ref<engine::ui::UILabel> collectButtonLabel;

    // The collect button; ignored unless the bonus is ready.
    void collectBonus();
    void OnDataReady();
    void updateDisplay();
    void SetPips(int lit);
    void UpdateAmountLabel(float value);
    void ShowLoginBonus(bool shown);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Pays the bonus of this collect; the amount paid, 0 when nothing could be paid.
    std::int32_t collectCredits();
    void CountDown();
    void CountDownOnComplete();
    void SetButtonLabels(const std::string& text);
    engine::Routine ShowLoginBonusAfter(double seconds, bool shown);

    engine::tween::TweenId count_ = 0;
};

}  // namespace zentorra
