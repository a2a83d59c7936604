#include "app/tracking/AdjustTracking.h"

#include <algorithm>

#include "app/tracking/AdapterSupport.h"
#include "engine/log/Log.h"
#include "platform/CallLog.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

constexpr const char* kUnsetToken = "token";

std::string EventKey(const std::string& eventName) {
    std::string key = eventName;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) {
        if (c == ' ') return '_';
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return key;
}

// Every byte outside the unreserved characters as "%XX".
std::string UrlEscaped(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += "0123456789ABCDEF"[c >> 4];
            out += "0123456789ABCDEF"[c & 0xF];
        }
    }
    return out;
}

// Tokens come from the configuration: the debug log shows them only as fingerprints.
std::string Tracked(const std::string& what, const std::string& token) {
    return "AdjustTracking::trackEvent => " + what + " - TOKEN: " + platform::Fingerprint(token) +
           " TRACKED!";
}

}  // namespace

platform::AttributionConfig AdjustPlugin::BuildAdjustConfig(const std::string& appToken) {
    platform::AttributionConfig config;
    config.appToken = appToken;
    config.environment = platform::AttributionConfig::Environment::Production;
    config.logLevel = platform::AttributionConfig::LogLevel::Verbose;
    return config;
}

platform::AttributionEvent AdjustPlugin::BuildEvent(const std::string& eventToken,
                                                    const Params& eventParams) {
    platform::AttributionEvent event;
    event.token = eventToken;
    event.partnerParameters = eventParams;
    return event;
}

platform::AttributionEvent AdjustPlugin::BuildTrackChargeEvent(const std::string& revenueToken,
                                                               double amount,
                                                               const std::string& transactionId) {
    platform::AttributionEvent event;
    event.token = revenueToken;
    event.revenue = platform::AttributionEvent::Revenue{amount, "USD"};
    event.transactionId = transactionId;
    return event;
}

AdjustTracking::AdjustTracking(const std::string& appToken) {
    platform::AttributionService::Current().Start(AdjustPlugin::BuildAdjustConfig(appToken));
    initialized_ = true;
}

void AdjustTracking::AddEventToken(const std::string& eventName, const std::string& eventToken) {
    if (eventTokens_.contains(eventName)) {
        engine::log::Error(eventName + "'s token was already added before!");
        return;
    }
    if (eventToken == kUnsetToken) {
        engine::log::Warning("Token for " + eventName + " is the default one. Not Adding.");
        return;
    }
    if (eventName == "revenue") revenueToken_ = eventToken;
    eventTokens_[eventName] = eventToken;
}

void AdjustTracking::trackEvent(const std::string& eventName, engine::JsonObject& /*data*/) {
    trackEvent(eventName, "", "");
}

AdjustPlugin::Params AdjustTracking::getParams(const std::string& propertyName,
                                               const std::string& propertyValue) {
    const std::string model = DeviceProperties::DeviceModel();
    AdjustPlugin::Params params{{"brand", model.substr(0, model.find(' '))},
                                {"model", UrlEscaped(model)}};
    if (!propertyName.empty()) params.emplace_back(propertyName, propertyValue);
    return params;
}

bool AdjustTracking::Send(const std::string& key, const AdjustPlugin::Params& params) {
    const auto token = eventTokens_.find(key);
    if (token == eventTokens_.end()) return false;
    platform::AttributionService::Current().TrackEvent(
        AdjustPlugin::BuildEvent(token->second, params));
    IsEventTrackingWorking(true);
    return true;
}

void AdjustTracking::trackEvent(const std::string& eventName, const std::string& propertyName,
                                const std::string& propertyValue) {
    std::string key = EventKey(eventName);
    if (key == "current_level") {
        key = "level_up_" + propertyValue;
        AdjustPlugin::Params params = getParams(propertyName, propertyValue);
        params.emplace_back("level", propertyValue);
        if (Send("level_up", params)) {
            engine::log::Info(
                Tracked("level_up (" + propertyValue + ")", eventTokens_.at("level_up")));
        } else {
            engine::log::Error(
                "level_up has no token (or is default 'token') for Adjust, not tracking.");
        }
    }
    if (eventTokens_.contains(key)) {
        Log("AdjustTracking: Tracking " + key + " : " + propertyValue);
        Send(key, getParams(propertyName, propertyValue));
        engine::log::Info(Tracked(key, eventTokens_.at(key)));
        return;
    }
    // A level without a token field of its own is expected, not a fault.
    if (key.find("level_up") != std::string::npos) return;
    engine::log::Error(key + " has no token for Adjust, not tracking.");
}

void AdjustTracking::trackCharge(const std::string& amount, engine::JsonObject& /*options*/) {
    Log("AdjustTracking: trackcharge" + amount);
    const auto revenue = tracking::ParseAmount(amount);
    if (!revenue) {
        engine::log::Error("AdjustTracking: the charge " + amount + " is not an amount");
        return;
    }
    if (!eventTokens_.contains("revenue")) {
        engine::log::Error("revenue has no token for Adjust, not tracking.");
        return;
    }
    platform::AttributionService::Current().TrackEvent(
        AdjustPlugin::BuildTrackChargeEvent(revenueToken_, *revenue, ""));
    IsEventTrackingWorking(true);
}

std::string AdjustTracking::errorMessage() const {
    return tracking::StatusMessage(initialized_, isWorking());
}

}  // namespace zentorra
