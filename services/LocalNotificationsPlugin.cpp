#include "services/LocalNotificationsPlugin.h"

#include <utility>

#include "engine/storage/Prefs.h"
#include "platform/LocalNotifications.h"

namespace zentorra {
namespace {

platform::LocalNotifications::Scheduled Notification(NotificationType tipo, engine::DateTime when,
                                                     const std::string& message) {
    platform::LocalNotifications::Scheduled notification;
    notification.type = static_cast<int>(tipo);
    notification.when = when;
    notification.message = message;
    return notification;
}

}  // namespace

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& optMessage,
                                                const std::string& extraData) {
    auto notification = Notification(tipo, when, optMessage);
    notification.extraData = extraData;
    platform::LocalNotifications::Schedule(std::move(notification));
}

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& title, const std::string& message,
                                                const std::string& extraData, NotificationInterval interval) {
    auto notification = Notification(tipo, when, message);
    notification.extraData = extraData;
    notification.title = title;
    notification.repeatSeconds = static_cast<int>(interval);
    platform::LocalNotifications::Schedule(std::move(notification));
}

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& message, NotificationInterval interval,
                                                NotificationPriority priority) {
    auto notification = Notification(tipo, when, message);
    notification.repeatSeconds = static_cast<int>(interval);
    notification.priority = static_cast<int>(priority);
    platform::LocalNotifications::Schedule(std::move(notification));
}

void LocalNotificationsPlugin::KillNotification(NotificationType type) {
    platform::LocalNotifications::Cancel(static_cast<int>(type));
}

void LocalNotificationsPlugin::KillNotification(NotificationType type, const std::string& extraData) {
    platform::LocalNotifications::Cancel(static_cast<int>(type), extraData);
}

bool LocalNotificationsPlugin::IsNotificationEnabled(NotificationType type) {
    const int number = static_cast<int>(type);
    if (number < 1 || number > 6) return true;
    return engine::Prefs::Current().GetInt("player_notification_" + std::to_string(number), 2) == 2;
}

bool LocalNotificationsPlugin::AllOn() {
    for (int number = 0; number <= static_cast<int>(NotificationType::DAILY_REMINDER); ++number) {
        if (!IsNotificationEnabled(static_cast<NotificationType>(number))) return false;
    }
    return true;
}

}  // namespace zentorra
