#include "app/server/ServerHandler.h"

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {
namespace {

struct Statics {
    engine::Ref<ServerHandler> instance;
};

Statics* State() {
    engine::Engine* current = engine::Engine::Current();
    return current != nullptr ? &current->Statics().Get<Statics>() : nullptr;
}

}  // namespace

ServerHandler* ServerHandler::Instance() {
    Statics* state = State();
    if (state == nullptr) return nullptr;
    if (!state->instance) state->instance = engine::FindObjectOfType<ServerHandler>();
    if (!state->instance) {
        state->instance = &engine::GameObject::Create("_ServerHandler (self-instantiated)")
                               .AddComponent<ServerHandler>();
    }
    return state->instance.Get();
}

void ServerHandler::Awake() {
    Statics* state = State();
    if (state->instance && state->instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    state->instance = this;
    gameObject().Detach();
    engine::DontDestroyOnLoad(gameObject());
}

void ServerHandler::RequestDataFlush(bool /*immediate*/) {
    ++requestsAsked_;
    engine::log::Info("ServerHandler: player sync requested");
}

}  // namespace zentorra
