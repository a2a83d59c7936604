#pragma once
// The ads subsystem's controller, as far as the banner goes: whether the banner shows, and the
// banner-changed callbacks. The mediation that shows and hides it comes with the ads subsystem;
// until then the state changes only when told (SetBannerShowing).

#include "ui/screen/BannerController.h"

namespace zentorra {

class AdsUIController : public BannerController {
public:
    static AdsUIController* Instance();

    bool BannerShowing() const override { return bannerShowing_; }
    // Tells the subscribers when the state changes.
    void SetBannerShowing(bool showing);

private:
    bool bannerShowing_ = false;
};

}  // namespace zentorra
