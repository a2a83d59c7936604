/*
 * Forwards each query to the clock of the engine that is current at the moment of the call, so
 * nothing is cached between calls or engines.
 */
#include "engine/loop/Time.h"

#include "engine/loop/Engine.h"

namespace engine::Time {
namespace {
const FrameClock& Clock() {
    // A default clock that is never advanced, so queries need no null check of their own.
    static const FrameClock stopped;
    const Engine* engine = Engine::Current();
    return engine != nullptr ? engine->Clock() : stopped;
}
}  // namespace

double deltaTime() {
    return Clock().deltaTime;
}
double time() {
    return Clock().time;
}
double unscaledDeltaTime() {
    return Clock().unscaledDeltaTime;
}
double unscaledTime() {
    return Clock().unscaledTime;
}
std::int64_t frameCount() {
    return Clock().frameCount;
}
double timeScale() {
    return Clock().timeScale;
}
double timeSinceLevelLoad() {
    return Clock().time - Clock().sceneLoadTime;
}
double fixedDeltaTime() {
    // The constant itself, which the time scale does not change.
    return kFixedDeltaTime;
}

void SetTimeScale(double scale) {
    if (Engine* engine = Engine::Current()) engine->SetTimeScale(scale);
}

}  // namespace engine::Time
