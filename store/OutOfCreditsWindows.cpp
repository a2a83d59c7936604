/*
 * Ties each window's work to its being shown: enabling it starts a run, fills a label or asks for
 * an advert, and deactivating its object, at once or after a short delay, ends its turn.
 */
#include "store/OutOfCreditsWindows.h"

#include "app/core/NotificationCenter.h"
#include "app/player/AdsWrapper.h"
#include "engine/core/GameObject.h"
#include "store/OutOfCreditsFlow.h"

namespace zentorra {

void OOCFlowQueuer::OnEnable() {
    OOCFlow::Show();
    ObserveNotification(*this, notification::OnStoreClose, &OOCFlowQueuer::OnStoreClose);
}

void OOCFlowQueuer::OnDisable() {
    // Drops a pending Hide; left running, it could close the window early if it were shown again
    // within the delay.
    CancelInvoke();
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnStoreClose);
    }
}

void OOCFlowQueuer::OnStoreClose() {
    Invoke("Hide", &OOCFlowQueuer::Hide, hideDelaySeconds);
}

void OOCFlowQueuer::Hide() {
    gameObject().SetActive(false);
}

void OOCWhaleRewardWindow::OnEnable() {
    if (creditsLabel) creditsLabel->SetText(WhaleRewardLabel());
}

void OOCWhaleRewardWindow::Collect() {
    gameObject().SetActive(false);
}

void DisplayAdWindow::OnEnable() {
    AdsWrapper::ShowInterstitial(InterstitialContext::OOCFLOW);
    Invoke("Hide", &DisplayAdWindow::Hide, hideDelaySeconds);
}

void DisplayAdWindow::Hide() {
    gameObject().SetActive(false);
}

}  // namespace zentorra
