/*
 * Answers from a process-wide override when one is set, and otherwise scans the machine's
 * interfaces afresh on each call. ScopedReachability sets the override and puts back the earlier
 * one when it ends.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine::net {
namespace {

// Main thread only, like every caller of NetworkReachable.
std::optional<bool>& Fixed() {
    // Empty means no override, which differs from an override of false.
    static std::optional<bool> fixed;
    return fixed;
}

bool InterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        // An interface may be listed without an address, and reading its family would then
        // dereference null.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) != 0 &&
             (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

bool NetworkReachable() {
    if (Fixed()) return *Fixed();
    return InterfaceUp();
}

// Saves the override before replacing it, so nested scopes work as long as they end in reverse
// order.
ScopedReachability::ScopedReachability(bool reachable) : previous_(Fixed()) {
    Fixed() = reachable;
}

ScopedReachability::~ScopedReachability() {
    Fixed() = previous_;
}

}  // namespace engine::net
