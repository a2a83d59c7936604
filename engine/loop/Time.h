#pragma once
// The current engine's clock (zero without an engine). Times in seconds.

#include <cstdint>

namespace engine::Time {

double deltaTime();          // this frame's time, scaled
double time();               // scaled time at the start of this frame
double unscaledDeltaTime();  // this frame's time as stepped
double unscaledTime();
std::int64_t frameCount();  // frames stepped so far; frame 1 is the first
double timeScale();
void SetTimeScale(double scale);  // negative counts as 0
double timeSinceLevelLoad();      // scaled, since the last single scene load
double fixedDeltaTime();          // the physics step (kFixedDeltaTime)

}  // namespace engine::Time
