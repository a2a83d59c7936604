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
#include <string>

#include "engine/core/Events.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Statics.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameClock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneStore.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    void Step(double dt);

    const FrameClock& Clock() const { return clock_; }
    void SetTimeScale(double scale);
    GameObject& CreateObject(std::string name);

    ObjectStore& Objects() { return objects_; }
    Scheduler& Routines() { return scheduler_; }
    SceneStore& Scenes() { return scenes_; }
    TemplateStore& Templates() { return templates_; }
    EventDispatcher& Events() { return events_; }
    StaticStore& Statics() { return statics_; }

    // True in the game and in tests; false stands for the authoring tool.
    bool IsPlaying() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }
    // Set by Quit and for the whole of the teardown.
    bool IsQuitting() const { return quitting_; }
    void Pause(bool paused);
    // Sets the quitting flag, then sends OnApplicationQuit.
    void Quit();

    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

private:
    void Collect();
    void RunHook(const std::function<void()>& hook, const char* name);

    Engine* previous_ = nullptr;
    FrameClock clock_;
    Scheduler scheduler_{clock_};
    ObjectStore objects_{scheduler_};
    SceneStore scenes_{objects_, clock_};
    TemplateStore templates_;
    EventDispatcher events_;
    StaticStore statics_;
    std::function<void()> inputHook_;
    std::function<void()> renderHook_;
    bool playing_ = true;
    bool quitting_ = false;
    bool stepping_ = false;
};

// The current engine's state of type S (see StaticStore); nullptr without an engine.
template <class S>
S* StaticState() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->Statics().Get<S>() : nullptr;
}

// The current engine's state of type S, for code that is always called with an engine running.
// Called without one (a fault of the caller), it logs an error and hands out a fresh state that
// lives until the next such call, so nothing kept there outlives the mistake.
template <class S>
S& EngineState() {
    if (S* state = StaticState<S>()) return *state;
    log::Error("State asked for with no engine running; it will not be kept");
    static S detached;
    detached = S{};
    return detached;
}

}  // namespace engine
