#pragma once
// A headless driver for tests and tools: owns an engine (installed as current while it lives),
// steps it on a fake clock, and tears everything down in its destructor, so each test starts
// from nothing.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"

namespace engine {

class HeadlessWorld {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    HeadlessWorld() = default;
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    Engine& GetEngine() { return engine_; }

    // A new active top-level object named name carrying a new T (awake and enabled on return;
    // it starts in the next frame).
    template <class T>
    T& Spawn(std::string name) {
        return GameObject::Create(std::move(name)).AddComponent<T>();
    }

    void StepFrames(int frames, double dt = kFrameTime);
    // The whole frames of dt that fit in seconds (within the clock's tolerance).
    void RunFor(double seconds, double dt = kFrameTime);
    // Steps until pred holds (checked before each frame), at most maxFrames; whether it held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames, double dt = kFrameTime);

    void Pause(bool paused) { engine_.Pause(paused); }
    void Quit() { engine_.Quit(); }
    void SetPlaying(bool playing) { engine_.SetPlaying(playing); }

private:
    Engine engine_;
};

}  // namespace engine
