#pragma once
// The engine's fake clock: it moves only when the frame loop steps it.

#include <cstdint>

namespace engine {

enum class FramePhase : std::uint8_t {
    Outside,
    Input,
    Start,
    FixedUpdate,
    Update,
    Timed,
    LateUpdate,
    EndOfFrame,
    Destroy,
    SceneLoad,
    Render
};

// Waits and delayed calls count as due within a microsecond of their time, so sums of
// fractional frame times (n * 1/60) reach the times they add up to.
inline constexpr double kTimeTolerance = 1e-6;

// The physics step: fixed, so springs and fades come out the same whatever the frame rate.
inline constexpr double kFixedDeltaTime = 0.02;

struct FrameClock {
    double time = 0;  // scaled
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double sceneLoadTime = 0;  // scaled time of the last single scene load
    double fixedTime = 0;      // scaled time the physics steps have reached
    std::int64_t frameCount = 0;
    FramePhase phase = FramePhase::Outside;

    void Advance(double dt) {
        ++frameCount;
        unscaledDeltaTime = dt;
        deltaTime = dt * timeScale;
        unscaledTime += dt;
        time += deltaTime;
    }
    // Claims the next physics step when the frame's time holds one more.
    bool TakeFixedStep() {
        if (fixedTime + kFixedDeltaTime > time + kTimeTolerance) return false;
        fixedTime += kFixedDeltaTime;
        return true;
    }
    bool InFrame() const { return phase != FramePhase::Outside; }
};

}  // namespace engine
