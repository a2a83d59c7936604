#include "engine/core/Application.h"

#include "engine/loop/Engine.h"

namespace engine::Application {

bool IsPlaying() {
    const Engine* engine = Engine::Current();
    return engine != nullptr && engine->IsPlaying();
}

bool IsQuitting() {
    const Engine* engine = Engine::Current();
    return engine != nullptr && engine->IsQuitting();
}

}  // namespace engine::Application
