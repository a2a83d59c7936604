#pragma once
// A journey's clock: the system's time when the journey starts, moved on by the game time stepped
// since. A line that waits game seconds moves every countdown and cooldown by as much, however
// much faster than the device the frames run.

#include "engine/time/Clock.h"

namespace zentorra::journey {

class GameTimeClock final : public engine::Clock {
public:
    GameTimeClock();

    engine::DateTime UtcNow() const override;
    std::chrono::seconds LocalOffset() const override;

private:
    engine::SystemClock system_;
    engine::DateTime start_;
    double startGameTime_;
};

}  // namespace zentorra::journey
