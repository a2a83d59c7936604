#pragma once
// The app component that starts tracking: once at start-up it makes the three back ends (the
// game server's currency tally, analytics, attribution), tells each what it listens to,
// registers them, identifies the device and sends the start-up event and the device's user
// properties. At the first server reply it settles the events held until then.

#include <functional>
#include <memory>
#include <string>

#include "app/AppComponent.h"

namespace zentorra {

class AdjustTracking;
class AmplitudePlugin;
class CurrencyTracker;

class TrackingComponent : public AppComponent {
public:
    TrackingComponent(std::string gameName, std::string gameObjectName);

    bool RunInMainThread() const override { return true; }
    void initializeOnMainThread() override;
    void onInitialServerUpdate() override;

    // The app's version code: the economy the currency tally belongs to.
    virtual std::string EconomyVersion() const;
    // The player's currencies as text for the customer-support service.
    virtual std::string getPlayerVirtualCurrencies() const { return ""; }

    // Starts the customer-support service with the callback object's name, the configuration's
    // "helpshiftApiKey", "helpshiftDomainName" and "helpshiftAppId" and the currency text, at
    // the end of the set-up; the adverts and device services set it.
    using SupportStarter = std::function<void(
        const std::string& gameObject, const std::string& apiKey, const std::string& domain,
        const std::string& appId, std::function<std::string()> currencies)>;
    static void SetSupportStarter(SupportStarter starter);

    AmplitudePlugin* Amplitude() const { return amplitude.get(); }
    CurrencyTracker* Currency() const { return currencyTracker.get(); }
    AdjustTracking* Adjust() const { return adjustTracking.get(); }

protected:
    // Run after the back ends are registered.
    virtual void postTrackerLogic() {}
    // The product's own listeners, before the back ends are registered.
    virtual void initializeSpecificEvents() {}

    std::shared_ptr<CurrencyTracker> currencyTracker;
    std::shared_ptr<AmplitudePlugin> amplitude;
    std::shared_ptr<AdjustTracking> adjustTracking;

private:
    void ListenForAttribution();
    void ListenForAnalytics();
    static void SetUserProperty(const std::string& name, const std::string& value);
};

// The blackjack product's: the currency tally hears every "Hand Spend" and "Hand Win" event.
class BlackjackTrackingComponent : public TrackingComponent {
public:
    BlackjackTrackingComponent(std::string gameName, std::string gameObjectName);

protected:
    void initializeSpecificEvents() override;
};

// The slot product's: the currency tally hears every "Spin Spend" and "Spin Win" event (the
// machine's name follows the event's) and every "Free Spin Win".
class SlotsTrackingComponent : public TrackingComponent {
public:
    SlotsTrackingComponent(std::string gameName, std::string gameObjectName);

protected:
    void initializeSpecificEvents() override;
};

}  // namespace zentorra
