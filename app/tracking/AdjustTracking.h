#pragma once
// The attribution back end: heard events go to the attribution service
// (platform::AttributionService) under the tokens the configuration links to their keys (the
// name in lower case, blanks as "_"), with the device as partner parameters; charges go as
// revenue in US dollars under the revenue token. An event without a token is dropped and logged.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/tracking/Tracker.h"
#include "platform/Attribution.h"

namespace zentorra {

// Builders of what the attribution service is sent.
class AdjustPlugin {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static platform::AttributionConfig BuildAdjustConfig(const std::string& appToken);
    static platform::AttributionEvent BuildEvent(const std::string& eventToken,
                                                 const Params& eventParams);
    // In US dollars; a transaction id only when one is given.
    static platform::AttributionEvent BuildTrackChargeEvent(const std::string& revenueToken,
                                                            double amount,
                                                            const std::string& transactionId);
};

class AdjustTracking : public Tracker {
public:
    // Starts the service in production with the most verbose log level.
    explicit AdjustTracking(const std::string& appToken);

    // Links a key to its token. A key keeps its first token; the placeholder "token" is not
    // linked; the key "revenue" also sets the revenue token.
    void AddEventToken(const std::string& eventName, const std::string& eventToken);

    void identify(const std::string&) override {}
    // Sent with no property of its own; the map is not used.
    void trackEvent(const std::string& eventName, engine::JsonObject& data) override;
    void trackEvent(const std::string& eventName, const std::string& propertyName,
                    const std::string& propertyValue) override;
    void increment(const std::string&, const std::string&) override {}
    void peopleIncrement(const std::string&, const std::string&) override {}
    void peopleProperty(const std::string&, const std::string&) override {}
    void superProperty(const std::string&, const std::string&) override {}
    void trackCharge(const std::string& amount, engine::JsonObject& options) override;

    const std::map<std::string, std::string>& EventTokens() const { return eventTokens_; }

    // Its state in the plugin status list.
    static const char* pluginName() { return "Adjust"; }
    std::string errorMessage() const;
    bool isWorking() const { return IsEventTrackingWorking(); }
    bool isInitialized() const { return initialized_; }

private:
    // The device's brand and model, and the event's own property when it has one.
    static AdjustPlugin::Params getParams(const std::string& propertyName,
                                          const std::string& propertyValue);
    // False when the key has no token.
    bool Send(const std::string& key, const AdjustPlugin::Params& params);

    bool initialized_ = false;
    std::map<std::string, std::string> eventTokens_;
    std::string revenueToken_;
};

}  // namespace zentorra
