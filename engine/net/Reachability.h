#pragma once
// Whether the device has a network connection up: some interface other than loopback is up,
// running and has an address. Tests that talk to a loopback server fix the answer with
// ScopedReachability, so they do not depend on the machine's interfaces.

#include <optional>

namespace engine::net {

bool NetworkReachable();

class ScopedReachability {
public:
    explicit ScopedReachability(bool reachable);
    ~ScopedReachability();
    ScopedReachability(const ScopedReachability&) = delete;
    ScopedReachability& operator=(const ScopedReachability&) = delete;

private:
    std::optional<bool> previous_;
};

}  // namespace engine::net
