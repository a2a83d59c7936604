#pragma once
// Desktop stand-in for the phone's deep-link plugin (Java class kClassName): it holds the action
// text of a link (from "--deeplink" or a test) and the data of a tapped notification, and hands
// each over once, as the phone does for one link or tap. Every call is recorded.

#include <string>
#include <vector>

#include "platform/NativeBridge.h"

namespace platform {

class DesktopDeeplinkPlugin : public NativePlugin {
public:
    static constexpr const char* kClassName = "com.zentorra.plugins.DeeplinkPlugin";

    // A plugin for the running engine, registered under kClassName.
    static DesktopDeeplinkPlugin& Install();

    std::string Call(std::string_view method, const std::vector<NativeArg>& args) override;

    void SetAction(std::string action) { action_ = std::move(action); }
    void SetNotificationData(std::string data) { notificationData_ = std::move(data); }
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    std::string action_;
    std::string notificationData_;
    std::vector<std::string> calls_;
};

}  // namespace platform
