#pragma once
// The customer-support service: its FAQ and conversation screens, fed with the player's metadata
// and tags. Screens asked for before Init open nothing and log a client error.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zentorra {

class HelpshiftPlugin {
public:
    // The player's currency holdings as text.
    using CurrencyCalculator = std::function<std::string()>;

    static void Init(const std::string& gameObject, const std::string& apiKey,
                     const std::string& domain, const std::string& appId,
                     CurrencyCalculator currencies);
    static bool Initialized();
    static void ShowSupport();
    static void ShowFAQs();
    // Recomputes level, VIP level, currencies and tags and sends the metadata; nothing before Init.
    static void UpdateMetadata();
    // True; registers the push token with the service when there is one.
    static bool UpdateDeviceToken();

    // "purchaser", "watcher", the crash tag, "vip_NN" and the VIP band, in that order.
    static std::vector<std::string> GetTags(std::int32_t vipLevel);
};

// Whether the support-conversation button shows: a purchase within the knob's days for spenders.
bool ShowHelpShift();

}  // namespace zentorra
