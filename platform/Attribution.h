#pragma once
// The attribution service's library as the game calls it: started once with the app's token,
// then events identified by their tokens, with partner parameters and, for revenue, an amount.
// On the desktop the stand-in records every call in "attribution.log" in the app's data folder,
// tokens only as their fingerprints.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/service/Service.h"
#include "platform/CallLog.h"

namespace platform {

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

    std::string appToken;
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Info;
};

struct AttributionEvent {
    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    std::string token;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
    std::optional<Revenue> revenue;
    std::string transactionId;  // empty: none
};

class AttributionService : public engine::Service<AttributionService> {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;

    // The library the game talks to (Current()): the desktop stand-in unless another one is
    // installed.
    static std::unique_ptr<AttributionService> MakeDefault();
};

class DesktopAttribution final : public AttributionService {
public:
    static constexpr const char* kLogFile = "attribution.log";

    void Start(const AttributionConfig& config) override;
    void TrackEvent(const AttributionEvent& event) override;

private:
    CallLog log_{kLogFile};
};

}  // namespace platform
