#include "platform/LocalNotifications.h"

#include <algorithm>
#include <utility>

namespace platform {

std::vector<LocalNotifications::Scheduled>& LocalNotifications::pending() {
    static std::vector<Scheduled> instance;
    return instance;
}

void LocalNotifications::Schedule(Scheduled notification) {
    pending().push_back(std::move(notification));
}

void LocalNotifications::Cancel(int type) {
    std::erase_if(pending(), [type](const Scheduled& n) { return n.type == type; });
}

const std::vector<LocalNotifications::Scheduled>& LocalNotifications::Pending() {
    return pending();
}

void LocalNotifications::Clear() {
    pending().clear();
}

}  // namespace platform
