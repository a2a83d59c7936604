#include "services/LocalNotificationsPlugin.h"

#include "engine/storage/Prefs.h"
#include "platform/LocalNotifications.h"

namespace zentorra {

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& optMessage,
                                                const std::string& extraData) {
    platform::LocalNotifications::Schedule({static_cast<int>(tipo), when, optMessage, extraData});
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
