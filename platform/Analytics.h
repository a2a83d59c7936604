#pragma once
// The analytics service's library as the game calls it: a user id, user properties, events with
// properties and revenue. On the desktop the stand-in records every call in "analytics.log" in
// the app's data folder.

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/service/Service.h"
#include "platform/CallLog.h"

namespace platform {

class AnalyticsService : public engine::Service<AnalyticsService> {
public:
    virtual ~AnalyticsService() = default;

    virtual void Init(const std::string& apiKey, const std::string& userId) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperties(const engine::JsonObject& properties) = 0;
    virtual void LogEvent(const std::string& eventName, const engine::JsonObject& properties) = 0;
    virtual void LogRevenue(const std::string& productId, int quantity, double price) = 0;

    // The library the game talks to (Current()): the desktop stand-in unless another one is
    // installed.
    static std::unique_ptr<AnalyticsService> MakeDefault();
};

class DesktopAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kLogFile = "analytics.log";

    // The key is written only as its fingerprint.
    void Init(const std::string& apiKey, const std::string& userId) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperties(const engine::JsonObject& properties) override;
    void LogEvent(const std::string& eventName, const engine::JsonObject& properties) override;
    void LogRevenue(const std::string& productId, int quantity, double price) override;

private:
    CallLog log_{kLogFile};
};

}  // namespace platform
