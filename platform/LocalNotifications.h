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
    };

    static void Schedule(Scheduled notification);
    static void Cancel(int type);
    static const std::vector<Scheduled>& Pending();
    static void Clear();

private:
    static std::vector<Scheduled>& pending();
};

}  // namespace platform
