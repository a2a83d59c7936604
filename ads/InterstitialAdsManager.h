#pragma once
// Puts interstitials on screen at the right moments: the idle interstitial in the gameplay scene
// once the configured idle time has passed with no advert (retried while none is loaded), and at
// the end of a blackjack round; it relays the interstitial's display and dismissal to the
// out-of-credits run and to whoever asked for it.

#include <functional>
#include <string>
#include <vector>

#include "ads/AdSettings.h"
#include "app/core/MonoSingleton.h"
#include "engine/time/DateTime.h"
#include "platform/MediationSdk.h"

namespace zentorra {

class InterstitialAdsManager : public MonoSingleton<InterstitialAdsManager> {
public:
    static constexpr double kPostponeSeconds = 4.0;
    static constexpr double kMinSecondsSinceAction = 4.0;

    static InterstitialAdsManager& MakeStandard();

    // At the end of a round outside tournaments: when the idle time has passed, the idle
    // interstitial is requested. True only when the service accepted it; onDismissed then runs
    // when it closes. False (and nothing kept) without a manager.
    static bool ShowOnRoundFinished(std::function<void()> onDismissed);
    // The out-of-credits run's interstitial.
    static bool ShowInterstitial(InterstitialContext context);
    static bool ShowingInterstitial();

    std::vector<std::string> scenesActive{"MainScene"};
    std::int32_t checkVideoAdInterval = 60;

    engine::DateTime IdleTimerStart() const { return idleTimerStart; }
    bool ShowingVideo() const { return showingVideo; }

    void InitMonoSingleton() override;

protected:
    // Runs the idle check every checkVideoAdInterval frames while the scene is an active one.
    void Update() override;
    void OnSceneLoaded(const std::string& sceneName) override;
    void OnApplicationPause(bool paused) override;

private:
    void UpdateAFKTimer();
    void IdleCheck();
    bool IdleDue() const;
    // Whether the service accepted the request.
    bool ShowIdleInterstitial();
    bool Allowed() const;
    void OnServiceEvent(const platform::MediationSdk::Event& event);
    void OnVideoAdsResolved();

    engine::DateTime idleTimerStart = engine::DateTime::MinValue;
    engine::DateTime lastAction = engine::DateTime::MinValue;
    bool idleCheckRuns_ = false;
    std::int32_t framesSinceCheck_ = 0;
    bool showingInterstitial = false;
    bool showingVideo = false;
    std::function<void()> onDismissed_;
};

}  // namespace zentorra
