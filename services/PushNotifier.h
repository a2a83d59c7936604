#pragma once
// Marks a switch as the one of a notification type; the settings switches read it.

#include "engine/core/Behaviour.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {

class PushNotifier : public engine::Behaviour {
public:
    NotificationType PushType = NotificationType::ALL;

    // Switches its type on or off; ALL switches every type.
    void NotifyOn();
    void NotifyOff();
};

}  // namespace zentorra
