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

void LocalNotifications::Cancel(int type, const std::string& extraData) {
    std::erase_if(pending(), [&](const Scheduled& n) { return n.type == type && n.extraData == extraData; });
}

const std::vector<LocalNotifications::Scheduled>& LocalNotifications::Pending() {
    return pending();
}

void LocalNotifications::Clear() {
    pending().clear();
}

}  // namespace platform
