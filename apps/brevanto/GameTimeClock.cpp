/*
 * Reads the system clock once, at construction, and derives later times from the engine's unscaled
 * time; the local offset stays the system's.
 */
#include "apps/brevanto/GameTimeClock.h"

#include "engine/loop/Time.h"

namespace zentorra::journey {

GameTimeClock::GameTimeClock()
    : start_(system_.UtcNow()), startGameTime_(engine::Time::unscaledTime()) {}

engine::DateTime GameTimeClock::UtcNow() const {
    return start_.AddSeconds(engine::Time::unscaledTime() - startGameTime_);
}

std::chrono::seconds GameTimeClock::LocalOffset() const {
    return system_.LocalOffset();
}

}  // namespace zentorra::journey
