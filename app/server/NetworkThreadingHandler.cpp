#include "app/server/NetworkThreadingHandler.h"

#include <exception>
#include <utility>

#include "app/D.h"
#include "app/server/JsonRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"

namespace zentorra::net {

NetworkThreadingHandler* NetworkThreadingHandler::Launch(std::string name,
                                                         std::shared_ptr<JsonRequest> request) {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr || engine->IsQuitting()) {
        D::LogClientError("NetworkThreadingHandler: no running engine for " + name);
        return nullptr;
    }
    engine::GameObject& object = engine::GameObject::Create(std::move(name));
    engine::DontDestroyOnLoad(object);
    auto& handler = object.AddComponent<NetworkThreadingHandler>();
    handler.request_ = std::move(request);
    handler.request_->SetHandler(&handler);
    return &handler;
}

void NetworkThreadingHandler::Awake() {
    loadedScene_ = engine::SceneManager::ActiveSceneName();
}

void NetworkThreadingHandler::Update() {
    if (!request_) return;
    switch (currentState_) {
        case StateHandler::Idle:
            currentState_ = StateHandler::Running;
            request_->execute();
            break;
        case StateHandler::Running:
            if (!request_->Completed()) break;
            currentState_ = StateHandler::Finished;
            // A throwing callback must not stop the queue: the handler still ends next frame.
            try {
                request_->fireCallback();
            } catch (const std::exception& error) {
                D::LogClientError("NetworkThreadingHandler: the callback of " + request_->Uri() +
                                  " failed: " + error.what());
            }
            break;
        case StateHandler::Finished:
            End();
            break;
    }
}

void NetworkThreadingHandler::OnSceneLoaded(const std::string& sceneName) {
    if (!request_ || !request_->DropsOnSceneChange() || sceneName == loadedScene_) return;
    request_->Cleanup();
    End();
}

void NetworkThreadingHandler::OnDestroy() {
    // Destroyed before its request ended (not by End): the request is dropped, and the queue
    // must not stay held by it. At teardown nothing new may start.
    if (!request_) return;
    std::shared_ptr<JsonRequest> request = std::move(request_);
    request->Cleanup();
    engine::Engine* engine = engine::Engine::Current();
    if (engine != nullptr && !engine->IsQuitting()) request->ReleaseQueue();
}

void NetworkThreadingHandler::End() {
    std::shared_ptr<JsonRequest> request = std::move(request_);
    request->SetHandler(nullptr);
    engine::Destroy(gameObject());
    request->ReleaseQueue();
}

}  // namespace zentorra::net
