/*
 * Spares callers the null check on the default centre when a name is all they post.
 */
#include "progression/bonuses/BonusNotifications.h"

#include "app/core/NotificationCenter.h"

namespace zentorra {

void PostBonusNotification(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter())
        center->PostNotification({}, name);
}

}  // namespace zentorra
