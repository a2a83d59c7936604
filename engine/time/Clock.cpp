/*
 * Reads the system clock for UTC and the C library's time zone data for the local offset.
 */
#include "engine/time/Clock.h"

#include <ctime>
#include <utility>

namespace engine {
std::unique_ptr<Clock> Clock::MakeDefault() {
    return std::make_unique<SystemClock>();
}

DateTime SystemClock::UtcNow() const {
    return DateTime::FromTimePoint(
        std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()));
}

std::chrono::seconds SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without a local time the offset is zero, so LocalNow equals UtcNow.
    if (localtime_r(&now, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace engine
