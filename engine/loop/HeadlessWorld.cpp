/*
 * Steps the owned engine by a frame count, a time span or a condition.
 */
#include "engine/loop/HeadlessWorld.h"

#include <cmath>

namespace engine {

void HeadlessWorld::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine_.Step(dt);
}

void HeadlessWorld::RunFor(double seconds, double dt) {
    if (dt <= 0) return;
    // The tolerance keeps a quotient that rounds to just under a whole number from losing a frame;
    // 0.05 s at 0.02 s gives 2 frames.
    const auto frames = static_cast<int>(std::floor(seconds / dt + kTimeTolerance));
    StepFrames(frames, dt);
}

bool HeadlessWorld::RunUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        engine_.Step(dt);
    }
    // Checks the result of the last frame too.
    return pred();
}

}  // namespace engine
