/*
 * Logs and forwards a settings switch to LocalNotificationsPlugin: PushType picks the type, and
 * the object itself keeps no on or off state.
 */
#include "services/PushNotifier.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace zentorra {

void PushNotifier::NotifyOn() {
    engine::log::Info(
        fmt::format("NOTIFY {} TURNED ON", LocalNotificationsPlugin::TypeName(PushType)));
    // ALL takes the plural call, which covers every type; the singular one would toggle just the
    // ALL entry.
    if (PushType == NotificationType::ALL) {
        LocalNotificationsPlugin::EnableNotifications();
    } else {
        LocalNotificationsPlugin::EnableNotification(PushType);
    }
}

void PushNotifier::NotifyOff() {
    engine::log::Info(
        fmt::format("NOTIFY {} TURNED OFF", LocalNotificationsPlugin::TypeName(PushType)));
    if (PushType == NotificationType::ALL) {
        LocalNotificationsPlugin::DisableNotifications();
    } else {
        LocalNotificationsPlugin::DisableNotification(PushType);
    }
}

}  // namespace zentorra
