#include "platform/Analytics.h"

namespace platform {

std::unique_ptr<AnalyticsService> AnalyticsService::MakeDefault() {
    return std::make_unique<DesktopAnalytics>();
}

void DesktopAnalytics::Init(const std::string& apiKey, const std::string& userId) {
    log_.Append({{"call", "init"}, {"apiKey", Fingerprint(apiKey)}, {"userId", userId}});
}

void DesktopAnalytics::SetUserId(const std::string& userId) {
    log_.Append({{"call", "setUserId"}, {"userId", userId}});
}

void DesktopAnalytics::SetUserProperties(const engine::JsonObject& properties) {
    log_.Append({{"call", "setUserProperties"}, {"properties", properties}});
}

void DesktopAnalytics::LogEvent(const std::string& eventName,
                                const engine::JsonObject& properties) {
    log_.Append({{"call", "logEvent"}, {"event", eventName}, {"properties", properties}});
}

void DesktopAnalytics::LogRevenue(const std::string& productId, int quantity, double price) {
    log_.Append({{"call", "logRevenue"},
                 {"productId", productId},
                 {"quantity", quantity},
                 {"price", price}});
}

}  // namespace platform
