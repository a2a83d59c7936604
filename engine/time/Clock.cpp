#include "engine/time/Clock.h"

#include <ctime>
#include <utility>

namespace engine {
namespace {

std::unique_ptr<Clock>& Installed() {
    static std::unique_ptr<Clock> clock;
    return clock;
}

}  // namespace

Clock& Clock::Current() {
    auto& installed = Installed();
    if (!installed) installed = std::make_unique<SystemClock>();
    return *installed;
}

std::unique_ptr<Clock> Clock::Install(std::unique_ptr<Clock> clock) {
    return std::exchange(Installed(), std::move(clock));
}

Clock::Scoped::Scoped(std::unique_ptr<Clock> clock) : previous_(Install(std::move(clock))) {}

Clock::Scoped::~Scoped() {
    Install(std::move(previous_));
}

DateTime SystemClock::UtcNow() const {
    return DateTime::FromTimePoint(
        std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()));
}

std::chrono::seconds SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace engine
