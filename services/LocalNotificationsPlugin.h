#pragma once
// Local notifications posted and cancelled by type through the native plugin.

#include <string>

#include "engine/time/DateTime.h"

namespace zentorra {

enum class NotificationType {
    ALL = 0,
    BONUS_CREDITS = 1,
    COUPON_EXPIRATION = 2,
    NEW_SCRAPBOOK = 3,
    EGG_HATCH = 4,
    BRIBE_CYCLE = 5,
    HAPPY_HOUR = 6,
    NEW_MACHINE = 7,
    DAILY_REMINDER = 8,
};

class LocalNotificationsPlugin {
public:
    static void PostNotification(NotificationType tipo, engine::DateTime when,
                                 const std::string& optMessage = {},
                                 const std::string& extraData = {});
};

}  // namespace zentorra
