#pragma once
// The phone's share screens and the installed-app check for a social network. The desktop
// stand-in records every call; tests script whether an app is installed.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

enum class SocialNetwork { TWITTER = 0 };

class IntentPlugin {
public:
    virtual ~IntentPlugin() = default;
    virtual bool isAppInstalledInDevice(SocialNetwork network) = 0;
    // Opens the network's share screen with a text and, when given, an image file.
    virtual void showIntent(SocialNetwork network, const std::string& text,
                            const std::optional<std::string>& imagePath) = 0;

    static IntentPlugin& Current();
    static std::unique_ptr<IntentPlugin> Install(std::unique_ptr<IntentPlugin> plugin);
};

// A desktop has no share screens: no network app is installed unless a test says so.
class DesktopIntentPlugin final : public IntentPlugin {
public:
    bool isAppInstalledInDevice(SocialNetwork network) override;
    void showIntent(SocialNetwork network, const std::string& text,
                    const std::optional<std::string>& imagePath) override;

    std::set<SocialNetwork> installed;
    std::vector<std::string> calls;
};

}  // namespace platform
