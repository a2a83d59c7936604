/*
 * Answers whether the current engine is playing or quitting, and keeps a quit request in state
 * looked up through StaticState. Queries give false when there is no engine or state to ask.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"

namespace engine::Application {
namespace {
struct QuitRequest {
    bool requested = false;
};
}  // namespace

bool IsPlaying() {
    const World* engine = World::Current();
    return engine != nullptr && engine->IsPlaying();
}

bool IsQuitting() {
    const World* engine = World::Current();
    return engine != nullptr && engine->IsQuitting();
}

}  // namespace engine::Application

namespace engine::Application {

void RequestQuit() {
    // A null state means there is nowhere to record the request, so it is dropped.
    if (auto* request = StaticState<QuitRequest>()) request->requested = true;
}

bool QuitRequested() {
    const auto* request = StaticState<QuitRequest>();
    return request != nullptr && request->requested;
}

}  // namespace engine::Application
