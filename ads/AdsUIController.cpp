#include "ads/AdsUIController.h"

#include "engine/core/Find.h"

namespace zentorra {

AdsUIController* AdsUIController::Instance() { return engine::FindObjectOfType<AdsUIController>(); }

void AdsUIController::SetBannerShowing(bool showing) {
    if (showing == bannerShowing_) return;
    bannerShowing_ = showing;
    RaiseBannerChanged(showing);
}

}  // namespace zentorra
