#pragma once
// The analytics back end: events with their properties, user properties and the user id go to
// the analytics service (platform::AnalyticsService). Every event it hears also refreshes the
// player's user properties and carries the player's balance, level and purchases.

#include <string>

#include "app/tracking/Tracker.h"

namespace zentorra {

class AmplitudePlugin : public Tracker {
public:
    // Starts the service with the key and the device id as the first user id.
    AmplitudePlugin(const std::string& apiKey, const std::string& deviceId);

    void identify(const std::string& userId) override;
    // Adds "credits", "level" and "xp" to the caller's map unless present, and sets
    // "total_purchase" and "num_purchase" in it; they stay in the map after the call.
    void trackEvent(const std::string& eventName, engine::JsonObject& data) override;
    void trackEvent(const std::string& eventName, const std::string& propertyName,
                    const std::string& propertyValue) override;
    void increment(const std::string&, const std::string&) override {}
    void peopleIncrement(const std::string&, const std::string&) override {}
    void peopleProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void superProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void trackCharge(const std::string&, engine::JsonObject&) override {}

    // Revenue of a consumed purchase: data's "Purchase_Info" is the store's record ({"Sku": id}).
    void TrackRevenue(const std::string& amount, const engine::JsonObject& data);

    // Its state in the plugin status list.
    static const char* pluginName() { return "Amplitude"; }
    std::string errorMessage() const;
    bool isWorking() const { return IsEventTrackingWorking(); }
    static bool isInitialized() { return initialized; }

private:
    static inline bool initialized = false;
};

}  // namespace zentorra
