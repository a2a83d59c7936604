#pragma once
// Local notifications posted and cancelled by type through the native plugin
// "com.zentorra.plugins.LocalNotificationsPlugin", with a switch per type.

#include <functional>
#include <optional>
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

enum class NotificationInterval {
    NO_INTERVAL = 0,
    DAILY = 86400,
    WEEKLY = 604800,
    MONTHLY = 2419200
};
enum class NotificationPriority { DEFAULT = 0, HIGH = 1 };

// What the notifications ask of the layers above: the localisation of a message key ("" when
// the key is unknown) and the analytics record of switching every type on or off.
struct LocalNotificationsHooks {
    std::function<std::string(const std::string& key)> localize = [](const std::string&) {
        return std::string();
    };
    std::function<void(bool allOn)> allNotificationsChanged = [](bool) {};

    static LocalNotificationsHooks& Current();
};

class LocalNotificationsPlugin {
public:
    static constexpr const char* kPluginClass = "com.zentorra.plugins.LocalNotificationsPlugin";

    // Binds the native plugin and loads the stored switches; without the plugin the service
    // stays unavailable and nothing is posted or cancelled (the switches still work).
    static void Initialize(std::string gameName, bool available);
    // Types 1 to 6 from their preferences; ALL, NEW_MACHINE and DAILY_REMINDER stay on.
    static void Setup();
    static bool Available();
    static const std::string& GameName();

    // Times are UTC; a time at night is moved to the morning (OfficeHours). Without a title the
    // game's name stands; without a message, the type's localised default. The extra data
    // travels with the notification; the owners of a type that others share tag theirs with it,
    // so each can cancel only its own.
    static void PostNotification(NotificationType tipo, engine::DateTime when,
                                 const std::string& optMessage = {},
                                 const std::string& extraData = {});
    static void PostNotification(NotificationType tipo, engine::DateTime when,
                                 const std::string& title, const std::string& message,
                                 const std::string& extraData,
                                 NotificationInterval interval = NotificationInterval::NO_INTERVAL);
    // Repeats every interval after the first showing.
    static void PostNotification(NotificationType tipo, engine::DateTime when,
                                 const std::string& message, NotificationInterval interval,
                                 NotificationPriority priority);
    // On `when`'s day (after the night shift) at 09:00 local plus a random 0 to 9 hours.
    static void PostRandomizedNotification(NotificationType tipo, engine::DateTime when,
                                           const std::string& optMessage,
                                           const std::string& extraData = {});

    // Cancels every pending notification of the type.
    static void KillNotification(NotificationType type);
    // Cancels those of the type posted with that extra data.
    static void KillNotification(NotificationType type, const std::string& extraData);

    // Available and the type's switch on.
    static bool IsNotificationEnabled(NotificationType type);
    // Every type's switch on, available or not.
    static bool AllOn();
    // COUPON_EXPIRATION and NEW_SCRAPBOOK: a new one replaces the pending one.
    static bool IsSingleInstanced(NotificationType tipo);

    // The per-type switches. Types 1 to 6 are stored ("player_notification_<type>": 2 on, 1
    // off) and flushed; ALL, NEW_MACHINE and DAILY_REMINDER live in memory and are on again at
    // the next launch. Switching a type off cancels its pending notifications.
    static void ToggleNotification(NotificationType notify, bool on);
    static void EnableNotification(NotificationType tipo) { ToggleNotification(tipo, true); }
    static void DisableNotification(NotificationType tipo);
    // Every type at once, in the order ALL, 1, 4, 5, 2, 6, 3, 7, 8, through the plugin's own
    // switch, recorded as "All notification changed".
    static void EnableNotifications();
    static void DisableNotifications();
    // The type's name, as the log lines write it ("HAPPY_HOUR").
    static const char* TypeName(NotificationType type);
    // The type whose number the text holds; nothing for any other text.
    static std::optional<NotificationType> ConvertIdToNotification(const std::string& id);
    static std::string LocalizeString(const std::string& message);

    // The night shift: a local time from 22:00 to 08:00 (both included) moves on by whole
    // hours until it is day. `when` and the result are UTC; the device's time zone decides.
    static engine::DateTime OfficeHours(engine::DateTime when);
    static bool AtNight(engine::DateTime localTime);

private:
    static void PostNotif(NotificationType tipo, engine::DateTime when,
                          NotificationInterval interval, const std::string& optTitle,
                          const std::string& optMessage, bool useTimeModifier,
                          const std::string& extraData, NotificationPriority priority);
};

}  // namespace zentorra
