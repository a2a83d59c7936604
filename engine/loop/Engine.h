#pragma once
// The engine: one process-wide instance that owns the scene objects, their routines and delayed
// calls, the scenes, the templates, the event dispatcher and per-type statics, and steps frames.
// Constructing one makes it current (the game's code reaches it through static finds); its
// destructor tears everything down and makes the previous one current again.
//
// One frame, Step(dt), runs these phases in this order:
//   1. input            the input hook (none in headless runs)
//   2. start            Start of behaviours enabled since the last start phase
//   3. fixed update     FixedUpdate of every enabled, started behaviour, once per physics step
//                       of kFixedDeltaTime (0.02 s) that the scaled time reached: none in a
//                       short frame, several in a long one
//   4. update           Update of every enabled, started behaviour
//   5. timed            due delayed calls, then due routine waits (seconds, frames, conditions)
//   6. late update      LateUpdate of every enabled, started behaviour
//   7. end of frame     routines waiting for the end of the frame
//   8. destroy          deferred Destroy requests
//   9. scene loads      loads and unloads asked for during the frame
//  10. render           the render hook (none in headless runs)
// Time advances at the start of the frame: frame n sees frameCount n and time = the sum of
// the scaled frame times so far. Outside Step (tests between frames) frameCount is the last
// frame's.

#include <functional>

#include "engine/core/World.h"

namespace engine {

class Engine final : public World {
public:
    Engine() = default;
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Every world is an engine.
    static Engine* Current() { return static_cast<Engine*>(World::Current()); }

    void Step(double dt);

    void SetTimeScale(double scale);
    void Pause(bool paused);
    // Sets the quitting flag, then sends OnApplicationQuit.
    void Quit();

    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

private:
    void RunHook(const std::function<void()>& hook, const char* name);

    std::function<void()> inputHook_;
    std::function<void()> renderHook_;
    bool stepping_ = false;
};

}  // namespace engine
