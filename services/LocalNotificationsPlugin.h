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

enum class NotificationInterval { NO_INTERVAL = 0, DAILY = 86400, WEEKLY = 604800, MONTHLY = 2419200 };
enum class NotificationPriority { DEFAULT = 0, HIGH = 1 };

class LocalNotificationsPlugin {
public:
    // Times are UTC. The extra data travels with the notification; the owners of a type that
    // others share tag theirs with it, so each can cancel only its own.
    static void PostNotification(NotificationType tipo, engine::DateTime when,
                                 const std::string& optMessage = {},
                                 const std::string& extraData = {});
    static void PostNotification(NotificationType tipo, engine::DateTime when, const std::string& title,
                                 const std::string& message, const std::string& extraData,
                                 NotificationInterval interval = NotificationInterval::NO_INTERVAL);
    // Repeats every interval after the first showing.
    static void PostNotification(NotificationType tipo, engine::DateTime when, const std::string& message,
                                 NotificationInterval interval, NotificationPriority priority);

    // Cancels every scheduled notification of the type.
    static void KillNotification(NotificationType type);
    // Cancels those of the type posted with that extra data.
    static void KillNotification(NotificationType type, const std::string& extraData);

    // The stored switch of a type: "player_notification_<type>" holds 2 for on (the default)
    // and 1 for off, for the types 1 to 6; ALL, NEW_MACHINE and DAILY_REMINDER are on at every
    // launch. The desktop always has local notifications.
    static bool IsNotificationEnabled(NotificationType type);
    // Every type's switch on.
    static bool AllOn();

    // The per-type switches. Types 1 to 6 are stored ("player_notification_<type>": 2 on, 1
    // off) and flushed; ALL, NEW_MACHINE and DAILY_REMINDER live in memory and are on again at
    // the next launch. Switching a type off cancels its pending notifications.
    static void ToggleNotification(NotificationType notify, bool on);
    static void EnableNotification(NotificationType tipo) { ToggleNotification(tipo, true); }
    static void DisableNotification(NotificationType tipo);
    // Every type at once, in the order ALL, 1, 4, 5, 2, 6, 3, 7, 8.
    static void EnableNotifications();
    static void DisableNotifications();

    // The type's name, as the log lines write it ("HAPPY_HOUR").
    static const char* TypeName(NotificationType type);

    // The night shift: a local time from 22:00 to 08:00 (both included) moves on by whole
    // hours until it is day. `when` and the result are UTC; the device's time zone decides.
    static engine::DateTime OfficeHours(engine::DateTime when);
    static bool AtNight(engine::DateTime localTime);
};

}  // namespace zentorra
