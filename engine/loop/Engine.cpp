/*
 * Drives one frame as a fixed sequence of phases over the shared clock, the object store, the
 * routines and the scenes. Step sets the clock's phase before each stage and collects after it, so
 * objects destroyed in one stage are freed before the next begins. Pause and Quit act outside that
 * sequence and notify the objects at once.
 */
#include "engine/loop/Engine.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

// Runs in the destructor body, while the hooks and the other members still exist.
Engine::~Engine() {
    TearDown();
}

void Engine::SetTimeScale(double scale) {
    SteppedClock().timeScale = scale < 0 ? 0 : scale;
}

// An empty hook is skipped. A std::exception becomes an Exception message, so the remaining phases
// of the frame still run.
void Engine::RunHook(const std::function<void()>& hook, const char* name) {
    if (!hook) return;
    try {
        hook();
    } catch (const std::exception& error) {
        log::Write({log::Level::Exception,
                    std::string("Exception in the ") + name + " hook: " + error.what(),
                    {},
                    {}});
    }
}

void Engine::Step(double dt) {
    // A nested call would advance the clock and change the phase in the middle of the outer frame.
    if (stepping_) {
        log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    stepping_ = true;
    FrameClock& clock = SteppedClock();
    ObjectStore& objects = Objects();
    clock.Advance(dt < 0 ? 0 : dt);
    // Objects destroyed between frames are freed before anything runs.
    Collect();

    clock.phase = FramePhase::Input;
    RunHook(inputHook_, "input");
    Collect();
    clock.phase = FramePhase::Start;
    objects.RunStarts();
    Collect();
    clock.phase = FramePhase::FixedUpdate;
    while (clock.TakeFixedStep()) {
        objects.RunFixedUpdates();
        Collect();
    }
    clock.phase = FramePhase::Update;
    objects.RunUpdates();
    Collect();
    clock.phase = FramePhase::Timed;
    Routines().RunTimed();
    Collect();
    clock.phase = FramePhase::LateUpdate;
    objects.RunLateUpdates();
    Collect();
    clock.phase = FramePhase::EndOfFrame;
    Routines().RunEndOfFrame();
    Collect();
    clock.phase = FramePhase::Destroy;
    objects.FlushDestroyRequests();
    Collect();
    clock.phase = FramePhase::SceneLoad;
    Scenes().RunPending();
    Collect();
    clock.phase = FramePhase::Render;
    RunHook(renderHook_, "render");
    Collect();

    clock.phase = FramePhase::Outside;
    stepping_ = false;
}

void Engine::Pause(bool paused) {
    Objects().NotifyPause(paused);
}

void Engine::Quit() {
    if (IsQuitting()) return;
    // The flag is set first, so quit handlers already see it and a Quit call from one of them
    // returns at once.
    MarkQuitting();
    Objects().NotifyQuit();
}

}  // namespace engine
