/*
 * Runs a reward window's closing as a chain of steps. DoCloseAnimation() hides the contents and
 * starts the background's tween, whose finish leads through OnTweenScaleComplete() to PlayFlash().
 * PopupCloseAnimation adds two timed calls there, one to refresh the stats and one to deactivate
 * the window. The coin flag set at the start decides later whether coins play and whether the
 * refresh is scheduled.
 */
#include "ui/CloseAnimations.h"

#include "app/core/NotificationCenter.h"

namespace zentorra {

void VaporCloseAnimation::Awake() {
    Answers("OnTweenScaleComplete", &VaporCloseAnimation::OnTweenScaleComplete);
    if (bgScale) {
        // The callback holds a checked reference instead of a raw pointer, so a tween that
        // finishes after this component is gone calls nothing.
        const engine::Ref<VaporCloseAnimation> self(this);
        bgScale->onFinished.Add([self](engine::ui::UITweener&) {
            if (self) self->OnTweenScaleComplete();
        });
    }
}

void VaporCloseAnimation::OnEnable() {
    ResetCloseAnimation();
}

void VaporCloseAnimation::ResetCloseAnimation() {
    if (background) background->SetActive(true);
    if (textContents) textContents->SetActive(true);
    if (collectButton) collectButton->SetActive(true);
}

void VaporCloseAnimation::DoCloseAnimation(bool emitCoins) {
    canEmitCoins = emitCoins;
    for (const auto& trail : flareTrail) {
        if (trail) trail->Play(true);
    }
    if (textContents) textContents->SetActive(false);
    if (collectButton) collectButton->SetActive(false);
    if (bgScale) bgScale->PlayForward();
}

void VaporCloseAnimation::OnTweenScaleComplete() {
    PlayFlash();
}

void VaporCloseAnimation::PlayFlash() {
    if (background) background->SetActive(false);
    if (flash) flash->Emit(1);
    if (canEmitCoins && coinParticles) coinParticles->Play(true);
    if (panelAlpha) panelAlpha->PlayForward();
}

void PopupCloseAnimation::Awake() {
    // The base must run as well: it ties the tween's finish to the flash, which in turn schedules
    // the closing.
    VaporCloseAnimation::Awake();
    Answers("UpdateMe", &PopupCloseAnimation::UpdateMe);
    Answers("ClosePopup", &PopupCloseAnimation::ClosePopup);
}

void PopupCloseAnimation::PlayFlash() {
    VaporCloseAnimation::PlayFlash();
    // With a start delay of 0.5 the refresh comes at 0.5 and the closing at 1.6. With a delay of 2
    // the closing comes first and posts the refresh itself.
    if (canEmitCoins) Invoke("UpdateMe", coinParticles ? coinParticles->startDelay : 0.0);
    Invoke("ClosePopup", delayClosePopup);
}

void PopupCloseAnimation::UpdateMe() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::UpdatePlayerStats);
    }
}

void PopupCloseAnimation::ClosePopup() {
    // Coins that start after the window closes would never refresh the displays: the closing
    // stops the pending call, so the refresh comes now.
    if (IsInvoking("UpdateMe")) {
        CancelInvoke("UpdateMe");
        UpdateMe();
    }
    if (bgScale) bgScale->SetEnabled(false);
    canEmitCoins = false;
    gameObject().SetActive(false);
}

}  // namespace zentorra
