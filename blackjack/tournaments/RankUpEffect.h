#pragma once
// The rank-up popup of the table: the experience reward, counted down to zero with a star per
// step once the player collects it. The table grants the experience when the collect starts,
// through the class-wide completion event; the popup never shows in tournament mode.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

namespace zentorra::blackjack {

class RankUpEffect : public engine::Behaviour {
public:
    // Raised once when a collect starts.
    static engine::ui::Callbacks<>& rankUpEffectComplete();

    engine::Ref<engine::ui::UITweener> tweenScale;
    engine::Ref<engine::ui::UIButton> buttonCollider;
    engine::Ref<engine::ui::ParticleSystem> starSystem;
    engine::Ref<engine::ui::UILabel> expLabel;
    engine::Decimal expAmount;
    double duration = 2;
    engine::tween::Ease easeType = engine::tween::Ease::OutExpo;
    bool ignoreTimeScale = false;
    engine::Decimal previousExp;

    void SetAndUpdateLabel(const engine::Decimal& amount);
    void OpenPopup();
    // The collect button: once per opening.
    void CountDown();
    void UpdateExpLabel(float amount);
    void ClosePopup();
    void ShootStar(int count);
    void ButtonColliderActive(bool isActive);

    bool counting() const { return count_ != 0; }

protected:
    void OnEnable() override;

private:
    engine::Routine Exit();
    bool StarsAlive() const;

    engine::tween::TweenId count_ = 0;
};

}  // namespace zentorra::blackjack
