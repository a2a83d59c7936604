#pragma once
// Desktop stand-in for the phone's local-notification plugin (Java class kClassName). It takes
// the plugin's wire form, records every call as its strings, and keeps what is pending, since a
// desktop session has no notification tray to post into.
//   "postNotification": type, title, message, seconds from now ("0" at least), repeats
//     ("true"/"false"), interval seconds, extra-data JSON ("" for none), "", priority.
//   "cancelNotification": type, title, message, "0" (single-instanced) or "1"; a fifth string,
//     an extra-data JSON, cancels only those posted with it.
//   "enableNotifications", "disableNotifications": no arguments; while disabled nothing posts.

#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "platform/NativeBridge.h"

namespace platform {

class LocalNotifications : public NativePlugin {
public:
    static constexpr const char* kClassName = "com.zentorra.plugins.LocalNotificationsPlugin";

    struct Scheduled {
        int type = 0;
        engine::DateTime when;  // UTC: the clock's now plus the seconds sent
        std::string message;
        std::string extraData;  // the text the extra-data JSON carried
        std::string title;
        int repeatSeconds = 0;  // 0: once
        int priority = 0;
    };
    struct WireCall {
        std::string method;
        std::vector<std::string> strings;
    };

    // A plugin for the running engine, registered under kClassName.
    static LocalNotifications& Install();

    std::string Call(std::string_view method, const std::vector<NativeArg>& args) override;

    // Shared by every installed plugin of the process, as the phone has one tray.
    static const std::vector<Scheduled>& Pending();
    static const std::vector<WireCall>& Calls();
    static void Clear();

private:
    bool enabled_ = true;
};

}  // namespace platform
