#include "services/LocalNotificationsPlugin.h"

#include "platform/LocalNotifications.h"

namespace zentorra {

void LocalNotificationsPlugin::PostNotification(NotificationType tipo, engine::DateTime when,
                                                const std::string& optMessage,
                                                const std::string& extraData) {
    platform::LocalNotifications::Schedule({static_cast<int>(tipo), when, optMessage, extraData});
}

}  // namespace zentorra
