#pragma once
// The running engine's scene objects and the stores that serve them: what the object model's
// static finds, Destroy and Instantiate reach. The engine (engine/loop/Engine.h) is the one kind
// of world and adds the frame loop; the object model reaches it as a world, so it needs nothing
// of the loop. Constructing one makes it current; its destructor makes the previous one current
// again.

#include <string>

#include "engine/core/Events.h"
#include "engine/core/FrameClock.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SceneStore.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Statics.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"

namespace engine {

class World {
public:
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    const FrameClock& Clock() const { return clock_; }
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
    // Set by the engine's Quit and for the whole of the teardown.
    bool IsQuitting() const { return quitting_; }

protected:
    World();
    ~World();

    FrameClock& SteppedClock() { return clock_; }
    void MarkQuitting() { quitting_ = true; }
    // Frees what was destroyed: the objects and the routines they owned.
    void Collect();
    // Destroys every object, routine, listener, state and template, while the world is current.
    void TearDown();

private:
    World* previous_ = nullptr;
    FrameClock clock_;
    Scheduler scheduler_{clock_};
    ObjectStore objects_{scheduler_};
    SceneStore scenes_{objects_, clock_};
    TemplateStore templates_;
    EventDispatcher events_;
    StaticStore statics_;
    bool playing_ = true;
    bool quitting_ = false;
};

// The current engine's state of type S (see StaticStore); nullptr without an engine.
template <class S>
S* StaticState() {
    World* world = World::Current();
    return world != nullptr ? &world->Statics().Get<S>() : nullptr;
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
