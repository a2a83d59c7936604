#pragma once
// Desktop stand-in for the phone's local-notification plugin: it keeps what it was asked to
// schedule, since a desktop session has no notification tray to post into.

#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace platform {

class LocalNotifications {
public:
    struct Scheduled {
        int type = 0;
        engine::DateTime when;
        std::string message;
        std::string extraData;
        std::string title;
        int repeatSeconds = 0;  // 0: once
        int priority = 0;
    };

    static void Schedule(Scheduled notification);
    static void Cancel(int type);
    // Only those of the type that carry that extra data.
    static void Cancel(int type, const std::string& extraData);
    static const std::vector<Scheduled>& Pending();
    static void Clear();

private:
    static std::vector<Scheduled>& pending();
};

}  // namespace platform
