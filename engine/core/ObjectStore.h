#pragma once
// Owns every scene object of an engine and runs their life cycle: wake, enable, start, the
// per-frame hooks, disable and destroy. Safe against any change made from inside a hook: lists
// are walked by index, removals leave empty slots, and destroyed objects stay in memory until
// Collect(), which the frame loop calls only between phases.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scheduler;

class ObjectStore {
public:
    explicit ObjectStore(Scheduler& scheduler);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    GameObject& Create(std::string name, std::string scene);
    Scheduler& Routines() { return scheduler_; }
    Component& Attach(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    bool SetParent(GameObject& child, GameObject* parent);
    void SetEnabled(Behaviour& behaviour, bool enabled);
    void MoveToScene(GameObject& root, std::string_view scene) { root.scene_ = scene; }

    // Deferred: the object (and its subtree as it is now) leaves the game at once and is
    // destroyed by FlushDestroyRequests, in the frame's destroy phase.
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // OnDisable for every enabled behaviour of the subtree (parent first), then OnDestroy for
    // every behaviour that woke, then the Refs read empty.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void FlushDestroyRequests();

    // Objects built inside a batch (a scene builder, a template) wake when the outermost batch
    // ends, in the order their first component was added.
    class WakeBatch {
    public:
        explicit WakeBatch(ObjectStore& store);
        ~WakeBatch();
        WakeBatch(const WakeBatch&) = delete;
        WakeBatch& operator=(const WakeBatch&) = delete;

    private:
        ObjectStore& store_;
    };

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    // Sent to every behaviour that woke, on an object active in the hierarchy, enabled or not
    // (the same rule as messages), in the order the behaviours were added.
    void NotifyPause(bool paused);
    void NotifyQuit();
    void NotifySceneLoaded(const std::string& sceneName);

    // Live objects in creation order (those being destroyed included; callers filter).
    std::size_t SlotCount() const { return objects_.size(); }
    GameObject* At(std::size_t slot) const;
    std::vector<GameObject*> Roots() const;

    // Destroys every object, repeating while hooks make new ones (bounded).
    void DestroyAll();
    // Compacts the lists and frees what was destroyed; only while no hook is running.
    void Collect();

private:
    struct DestroyRequest {
        Ref<GameObject> object;
        Ref<Component> component;
    };

    void Sync(GameObject& object);
    void SyncBehaviour(Behaviour& behaviour);
    void SetEnabledState(Behaviour& behaviour, bool enabled);
    void RefreshActivity(GameObject& top);
    void Retire(Component& component);
    template <class Hook>
    void NotifyAll(const char* hookName, Hook hook);
    // The hook of every enabled, started behaviour.
    template <class Hook>
    void RunStarted(const char* hookName, Hook hook);

    Scheduler& scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> startQueue_;
    std::vector<DestroyRequest> destroyRequests_;
    std::vector<GameObject*> awaitingWake_;
    std::vector<GameObject*> withEmptySlots_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    int wakeBatchDepth_ = 0;
    bool objectsHaveGaps_ = false;
    bool behavioursHaveGaps_ = false;
};

namespace detail {
// Runs one hook of a behaviour; an exception it throws is logged and goes no further.
template <class Hook>
void CallHook(Behaviour& behaviour, const char* hookName, Hook&& hook);
void LogHookException(const Behaviour& behaviour, const char* hookName, const char* what);
}  // namespace detail

template <class Hook>
void detail::CallHook(Behaviour& behaviour, const char* hookName, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        LogHookException(behaviour, hookName, error.what());
    } catch (...) {
        LogHookException(behaviour, hookName, "unknown exception");
    }
}

}  // namespace engine
