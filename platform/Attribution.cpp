#include "platform/Attribution.h"

#include "engine/json/Json.h"

namespace platform {
namespace {

const char* EnvironmentName(AttributionConfig::Environment environment) {
    return environment == AttributionConfig::Environment::Production ? "production" : "sandbox";
}

const char* LevelName(AttributionConfig::LogLevel level) {
    constexpr const char* kNames[] = {"verbose", "debug",  "info",    "warn",
                                      "error",   "assert", "suppress"};
    return kNames[static_cast<int>(level)];
}

}  // namespace

std::unique_ptr<AttributionService> AttributionService::MakeDefault() {
    return std::make_unique<DesktopAttribution>();
}

void DesktopAttribution::Start(const AttributionConfig& config) {
    log_.Append({{"call", "start"},
                 {"appToken", Fingerprint(config.appToken)},
                 {"environment", EnvironmentName(config.environment)},
                 {"logLevel", LevelName(config.logLevel)}});
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
    engine::JsonObject parameters;
    for (const auto& [name, value] : event.partnerParameters) parameters.Set(name, value);
    engine::JsonObject line{{"call", "trackEvent"},
                            {"token", Fingerprint(event.token)},
                            {"partnerParameters", std::move(parameters)}};
    if (event.revenue) {
        line.Set("revenue", event.revenue->amount);
        line.Set("currency", event.revenue->currency);
    }
    if (!event.transactionId.empty()) line.Set("transactionId", event.transactionId);
    log_.Append(line);
}

}  // namespace platform
