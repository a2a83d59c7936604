#pragma once
// Deep links: a link or a tapped notification may carry a gift. The component reads the payload
// from the native deep-link plugin when the app starts and at each return to the foreground,
// checks it whole (DeeplinkPayload), its version, one-time key and expiry, and hands the gift to
// the presenter, which records it as awards (saved in one flush with the used key) and shows
// their gift receipts; each receipt cashes its award. A payload that asks for a newer client
// makes the presenter show the update prompt instead.

#include <string>
#include <vector>

#include "ads/DeeplinkPayload.h"
#include "app/AppComponent.h"
#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"

namespace zentorra {

// The bridge to the native deep-link plugin; "" (or an empty list) without one.
class DeeplinkPlugin {
public:
    static constexpr const char* kClassName = "com.zentorra.plugins.DeeplinkPlugin";
    static std::string GetAction();
    static std::string GetNotificationData();
    static std::vector<std::pair<std::string, std::string>> GetActionParameters();
    static std::string GetSwipedNotification();
    static std::string GetMoreGamesReferal();
};

class DeeplinkComponent : public AppComponent {
public:
    static constexpr const char* kUsedKeysKey = "onetimekeys";

    DeeplinkComponent(std::string gameName, std::string gameObjectName);

    bool RunInMainThread() const override { return true; }
    // Reads the payload, and follows the engine's pauses to read it again on each resume.
    void initializeOnMainThread() override;
    void onApplicationPause(bool pauseStatus) override;

    // Reads and applies the plugin's payload, if any. Whether one was taken.
    bool PerformAction();

    static bool MustUpdate();
    static const std::vector<ConsumableAmountPair>& CurrentReward();
    static const std::string& Promo();
    static const std::string& Scene();
    static void Clean();
    static DeeplinkLimits& Limits();
    // Clears the update request; whether there was one.
    static bool TakeMustUpdate();
    static std::vector<ConsumableAmountPair> TakeCurrentReward();
    static void ClearScene();

private:
    bool Apply(const DeeplinkPayload& payload);
    static void Notify();
};

// The presenter, on the kept object "DeeplinkDelegate": shows the update prompt or the gift's
// receipts when it starts and on each "OnDeeplinkNotification".
class DeeplinkDelegate : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "DeeplinkDelegate";

    void DoDeeplinkLogic();
    void ShowRewards();
    static std::string GetStoreURL();
    void ShowSceneCallback() { DeeplinkComponent::ClearScene(); }

protected:
    void Awake() override;
    void Start() override { DoDeeplinkLogic(); }
    void OnDestroy() override;
};

}  // namespace zentorra
