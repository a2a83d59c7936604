/*
 * Keeps one replaceable intent plugin per process, whose desktop form logs each request and
 * answers from a set.
 */
#include "platform/IntentPlugin.h"

#include <utility>

namespace platform {
namespace {

std::unique_ptr<IntentPlugin>& Installed() {
    static std::unique_ptr<IntentPlugin> plugin;
    return plugin;
}

}  // namespace

IntentPlugin& IntentPlugin::Current() {
    auto& plugin = Installed();
    if (!plugin) plugin = std::make_unique<DesktopIntentPlugin>();
    return *plugin;
}

// Swaps the holder and returns the former plugin, possibly null; dropping that result destroys it
// and ends references to it.
std::unique_ptr<IntentPlugin> IntentPlugin::Install(std::unique_ptr<IntentPlugin> plugin) {
    return std::exchange(Installed(), std::move(plugin));
}

bool DesktopIntentPlugin::isAppInstalledInDevice(SocialNetwork network) {
    calls.push_back("installed " + std::to_string(static_cast<int>(network)));
    return installed.contains(network);
}

void DesktopIntentPlugin::showIntent(SocialNetwork network, const std::string& text,
                                     const std::optional<std::string>& imagePath) {
    // A missing image is logged as "-", so sharing "hi" without one on TWITTER reads "share 0 hi
    // -".
    calls.push_back("share " + std::to_string(static_cast<int>(network)) + " " + text + " " +
                    imagePath.value_or("-"));
}

}  // namespace platform
