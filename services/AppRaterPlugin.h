#pragma once
// The native rating prompt's plugin ("com.zentorra.plugins.AppRaterPlugin"): set up once with
// its settings; the game's own ratings flow asks for ratings, so nothing calls it.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class AppRaterPlugin {
public:
    static constexpr const char* kPluginClass = "com.zentorra.plugins.AppRaterPlugin";

    struct Settings {
        std::string appName;
        std::string appUrl;
        std::string gameObjectName;
        std::int32_t daysUntilPrompt = 0;
        std::int32_t launchesUntilPrompt = 0;
        std::int32_t creditsToAward = 0;
    };

    // The first call keeps the settings and looks the plugin up; later calls change nothing.
    static void init(const std::string& appName, const std::string& appUrl,
                     std::int32_t daysUntilPrompt, std::int32_t launchesUntilPrompt,
                     std::int32_t creditsToAward, const std::string& gameObjectName);
    static void show() {}
    // The plugin was there at set-up.
    static bool initialized();
    static const Settings& settings();
};

// The scene object the native notification service reports to; it has nothing to do here.
class MoonlightNotificationPlugin : public engine::Behaviour {};

}  // namespace zentorra
