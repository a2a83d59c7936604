#pragma once
// Reward windows close with an animation: their contents vanish, the background shrinks, a
// flash bursts, coins fly when a reward was paid. PopupCloseAnimation also refreshes the
// player's stat displays as the coins arrive and closes the window.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITweens.h"

namespace zentorra {

class VaporCloseAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::ui::TweenAlpha> panelAlpha;
    // Its finish plays the flash.
    engine::Ref<engine::ui::TweenScale> bgScale;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> textContents;
    engine::Ref<engine::GameObject> collectButton;
    engine::Ref<engine::ui::ParticleSystem> flash;
    engine::Ref<engine::ui::ParticleSystem> coinParticles;
    std::vector<engine::Ref<engine::ui::ParticleSystem>> flareTrail;
    bool canEmitCoins = false;

    // Shows the window whole again.
    virtual void ResetCloseAnimation();
    virtual void DoCloseAnimation(bool emitCoins);
    virtual void PlayFlash();
    virtual void OnTweenScaleComplete();

protected:
    void Awake() override;
    void OnEnable() override;
};

class PopupCloseAnimation : public VaporCloseAnimation {
public:
    float delayClosePopup = 1.6F;

    void PlayFlash() override;
    // Posts "UpdatePlayerStats".
    void UpdateMe();
    void ClosePopup();

protected:
    void Awake() override;
};

}  // namespace zentorra
