#pragma once
// Posts a notification without a sender or data; nothing when no centre runs (quitting).

#include "app/core/NotificationNames.h"

namespace zentorra {

void PostBonusNotification(NotificationName name);

}  // namespace zentorra
