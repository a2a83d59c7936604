/*
 * Finds the window queue for the active scene and remembers it between calls. Callers reach it
 * through Instance(), which searches again when the scene's name changes or the remembered object
 * is gone. The free functions at the end ask that queue about open windows and give a neutral
 * answer when there is none.
 */
#include "ui/AbstractWindowsManager.h"

#include "engine/core/Find.h"
#include "engine/scene/SceneManager.h"
#include "ui/OtherWindowsManager.h"
#include "ui/WindowsManager.h"

namespace zentorra {

namespace {
struct InstanceCache {
    engine::Ref<AbstractWindowsManager> instance;
    std::string scene;
};
}  // namespace

AbstractWindowsManager* AbstractWindowsManager::Instance() {
    auto* cache = engine::StaticState<InstanceCache>();
    if (cache == nullptr) return nullptr;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    // A search that finds nothing leaves the reference empty, so the next call searches again and
    // picks up a queue created later in the same scene.
    if (!cache->instance || cache->scene != scene) {
        AbstractWindowsManager* found = engine::FindObjectOfType<WindowsManager>();
        if (found == nullptr) found = engine::FindObjectOfType<OtherWindowsManager>();
        cache->instance = found;
        cache->scene = scene;
    }
    return cache->instance.Get();
}

// These defaults drop the request silently; a subclass must override each operation it wants to
// support.
void AbstractWindowsManager::AddToQueue(engine::GameObject& /*window*/) {}
void AbstractWindowsManager::AddToQueue(engine::GameObject& /*window*/, int /*priority*/) {}
void AbstractWindowsManager::RemoveFromQueue(engine::GameObject& /*window*/) {}
void AbstractWindowsManager::ClearQueueAndDisableCurrentWindow() {}

std::int32_t OpenWindowCount() {
    const AbstractWindowsManager* queue = AbstractWindowsManager::Instance();
    return queue != nullptr ? queue->DebugGetActiveWindowsCount() : 0;
}

engine::GameObject* OpenWindow() {
    const AbstractWindowsManager* queue = AbstractWindowsManager::Instance();
    return queue != nullptr ? queue->CurrentActiveWindow() : nullptr;
}

}  // namespace zentorra
