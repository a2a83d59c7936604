#pragma once
// The banner: shown in the gameplay scene only when the ad settings allow it, hidden while the
// store is open, and the banner-changed callbacks told whenever it comes and goes. It listens to
// the mediation bridge for the banner's state.

#include "ui/screen/BannerController.h"

namespace zentorra {

class AdsUIController : public BannerController {
public:
    static constexpr double kShowDelaySeconds = 0.2;

    static AdsUIController* Instance();
    static AdsUIController& MakeStandard();

    bool BannerShowing() const override { return bannerShowing_; }
    // Tells the subscribers when the state changes.
    void SetBannerShowing(bool showing);
    // The gameplay scene and the settings' banner gate.
    static bool shouldShowBannerAds();
    void HideBanner();
    // Shows the banner 0.2 s later when it should show then, else hides it.
    void ResumeBanner();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    void ApplyBanner();
    void OnStoreOpened() { HideBanner(); }
    void OnStoreClose() { ResumeBanner(); }

    bool bannerShowing_ = false;
};

}  // namespace zentorra
