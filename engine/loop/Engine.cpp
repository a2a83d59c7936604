#include "engine/loop/Engine.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine() : previous_(current) {
    current = this;
}

Engine::~Engine() {
    quitting_ = true;
    objects_.DestroyAll();
    scheduler_.Clear();
    Collect();
    events_.Clear();
    statics_.Clear();
    templates_.Clear();
    current = previous_;
}

Engine* Engine::Current() {
    return current;
}

void Engine::SetTimeScale(double scale) {
    clock_.timeScale = scale < 0 ? 0 : scale;
}

GameObject& Engine::CreateObject(std::string name) {
    return objects_.Create(std::move(name), scenes_.TargetScene());
}

void Engine::Collect() {
    objects_.Collect();
    scheduler_.Collect();
}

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
    if (stepping_) {
        log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    stepping_ = true;
    clock_.Advance(dt < 0 ? 0 : dt);
    // Objects destroyed between frames are freed before anything runs.
    Collect();

    clock_.phase = FramePhase::Input;
    RunHook(inputHook_, "input");
    Collect();
    clock_.phase = FramePhase::Start;
    objects_.RunStarts();
    Collect();
    clock_.phase = FramePhase::FixedUpdate;
    while (clock_.TakeFixedStep()) {
        objects_.RunFixedUpdates();
        Collect();
    }
    clock_.phase = FramePhase::Update;
    objects_.RunUpdates();
    Collect();
    clock_.phase = FramePhase::Timed;
    scheduler_.RunTimed();
    Collect();
    clock_.phase = FramePhase::LateUpdate;
    objects_.RunLateUpdates();
    Collect();
    clock_.phase = FramePhase::EndOfFrame;
    scheduler_.RunEndOfFrame();
    Collect();
    clock_.phase = FramePhase::Destroy;
    objects_.FlushDestroyRequests();
    Collect();
    clock_.phase = FramePhase::SceneLoad;
    scenes_.RunPending();
    Collect();
    clock_.phase = FramePhase::Render;
    RunHook(renderHook_, "render");
    Collect();

    clock_.phase = FramePhase::Outside;
    stepping_ = false;
}

void Engine::Pause(bool paused) {
    objects_.NotifyPause(paused);
}

void Engine::Quit() {
    if (quitting_) return;
    quitting_ = true;
    objects_.NotifyQuit();
}

}  // namespace engine
