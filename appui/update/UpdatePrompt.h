#pragma once
// The check after each server reply: when the server's "update_prompt" setting names a newer
// client than the running one, the update window asks the player to update. "skip" in the
// version code never prompts; "force" shows the window without a close button after every
// reply. The version code already handled is remembered in the player's statistics
// ("device_version_code", as a hash), so an unchanged setting prompts once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/storage/JsonDictionary.h"

namespace zentorra {

class UpdatePrompt {
public:
    UpdatePrompt() = delete;

    static constexpr const char* kStatistic = "device_version_code";
    static constexpr const char* kMessage = "New version available! Please Update!";

    static void Init(const std::optional<storage::JsonDictionary>& serverConfiguration);
    // Marks the running client's version as handled and saves.
    static void DebugResetPlayerStatsVersion();

    static const std::string& versionCode();
    static const std::string& storeUrl();

    // The signed 32-bit hash of a text's UTF-16 units (two interleaved running values).
    static std::int32_t Hash(std::string_view utf8);
    // The first version-like number in a text ("1.52-force" reads 1.52), with a '.' decimal
    // point whatever the device's settings; 0 without one.
    static double Numeric(std::string_view text);
};

}  // namespace zentorra
