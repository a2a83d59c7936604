/*
 * Owns the scene objects and takes their behaviours through the hooks from Awake to OnDestroy.
 * Changes of activity, parent or enabled flag end in SyncBehaviour, which wakes a behaviour if
 * needed and lets SetEnabledState run OnEnable or OnDisable. Enabling queues a behaviour for
 * RunStarts, and only started ones get the per-frame updates. Hooks may call back into the store,
 * so removed entries leave null slots and the dead stay in memory until Collect. Collect renumbers
 * slots and frees memory, so it must not run during a hook or a walk.
 */
#include "engine/core/ObjectStore.h"

#include <algorithm>
#include <string>

#include "engine/core/Scheduler.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

void CollectTree(GameObject& top, std::vector<GameObject*>& tree) {
    tree.push_back(&top);
    // Goes by index because push_back may move the storage of tree.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (GameObject* child : tree[i]->Children()) tree.push_back(child);
    }
}

// Pre-order (parent first, children in order) unlike CollectTree's breadth-first order.
void CollectPreOrder(GameObject& top, std::vector<GameObject*>& tree) {
    tree.push_back(&top);
    for (GameObject* child : top.Children()) CollectPreOrder(*child, tree);
}

}  // namespace

void detail::LogHookException(const Behaviour& behaviour, const char* hookName, const char* what) {
    log::Write({log::Level::Exception,
                std::string("Exception in ") + hookName + " of " + behaviour.gameObject().Path() +
                    ": " + what,
                behaviour.Name(),
                {}});
}

ObjectStore::ObjectStore(Scheduler& scheduler) : scheduler_(scheduler) {}

ObjectStore::~ObjectStore() {
    // The hooks still run here, while the store's members exist. They reach the scheduler as well,
    // so it must outlive the store.
    DestroyAll();
    Collect();
}

GameObject& ObjectStore::Create(std::string name, std::string scene) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    object->scene_ = std::move(scene);
    object->store_ = this;
    object->slot_ = objects_.size();
    // Each object has its own allocation, so the returned reference stays valid when objects_
    // grows.
    objects_.push_back(std::move(object));
    return *objects_.back();
}

Component& ObjectStore::Attach(GameObject& object, std::unique_ptr<Component> component) {
    component->owner_ = &object;
    Component& attached = *component;
    // Stored before any hook runs, so Awake already finds the component on its object.
    object.components_.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(&attached);
    if (behaviour == nullptr) return attached;
    behaviour->slot_ = behaviours_.size();
    behaviours_.push_back(behaviour);
    if (object.destroying_) return attached;  // never wakes: it goes with its object
    // Inside a WakeBatch the wake is put off to the end of the batch. The flag keeps an object
    // that gains three behaviours down to one entry.
    if (wakeBatchDepth_ > 0) {
        if (!object.awaitingWake_) {
            object.awaitingWake_ = true;
            awaitingWake_.push_back(&object);
        }
        return attached;
    }
    SyncBehaviour(*behaviour);
    return attached;
}

void ObjectStore::SetActive(GameObject& object, bool active) {
    if (object.destroying_ || object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    RefreshActivity(object);
}

bool ObjectStore::SetParent(GameObject& child, GameObject* parent) {
    if (child.destroying_) return false;
    // Naming the present parent succeeds without moving the child to the end of the list.
    if (parent == child.parent_) return true;
    if (parent != nullptr && (parent == &child || parent->IsDescendantOf(child))) {
        log::Error("SetParent refused: " + parent->Path() + " is inside " + child.Path(),
                   child.Name());
        return false;
    }
    if (parent != nullptr && parent->destroying_) {
        log::Error("SetParent refused: " + parent->Path() + " is being destroyed", child.Name());
        return false;
    }
    if (child.parent_ != nullptr) {
        // Read while the old link still stands: the scene is kept on the root, and the child may
        // be about to become one.
        child.scene_ = child.parent_->SceneName();
        auto& siblings = child.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &child));
    }
    child.parent_ = parent;
    if (parent != nullptr) parent->children_.push_back(&child);
    // The new parent may differ in activity: an active child put under an inactive parent turns
    // inactive, and its enabled behaviours get OnDisable.
    RefreshActivity(child);
    return true;
}

void ObjectStore::SetEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled) return;
    behaviour.enabled_ = enabled;
    SyncBehaviour(behaviour);
}

void ObjectStore::RefreshActivity(GameObject& top) {
    std::vector<GameObject*> changed;
    std::vector<GameObject*> pending{&top};
    // Every flag first, so hooks see the whole subtree as it now is.
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        const bool active = object->activeSelf_ &&
                            (object->parent_ == nullptr || object->parent_->activeInHierarchy_);
        // A child's flag depends on its own activeSelf_ and its parent's result, so if this result
        // is unchanged, nothing below needs a new one.
        if (active == object->activeInHierarchy_) continue;
        object->activeInHierarchy_ = active;
        for (GameObject* child : object->children_) pending.push_back(child);
    }
    // A snapshot of the whole subtree, so hooks may rearrange children during the loop. Behaviours
    // already in the right state are left as they are.
    CollectPreOrder(top, changed);
    for (GameObject* object : changed) {
        // A hook earlier in the loop may have destroyed this object.
        if (object->IsAlive()) Sync(*object);
    }
}

void ObjectStore::Sync(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (behaviour != nullptr) SyncBehaviour(*behaviour);
    }
}

void ObjectStore::SyncBehaviour(Behaviour& behaviour) {
    GameObject& object = behaviour.gameObject();
    if (!behaviour.IsAlive() || behaviour.destroying_ || object.destroying_) return;
    if (!object.activeInHierarchy_) {
        SetEnabledState(behaviour, false);
        return;
    }
    if (behaviour.IsDestroying()) return;  // nothing new for what is on its way out
    if (!behaviour.awoken_) {
        if (wakeBatchDepth_ > 0) return;
        // Set before the call, so a sync set off from inside Awake does not wake the behaviour
        // again.
        behaviour.awoken_ = true;
        detail::CallHook(behaviour, "Awake", [&] { behaviour.Awake(); });
        if (!behaviour.IsAlive() || behaviour.destroying_) return;
    }
    // Worked out after Awake, which may have switched off the behaviour or its object or requested
    // its destruction; then no OnEnable follows.
    SetEnabledState(behaviour,
                    behaviour.enabled_ && object.activeInHierarchy_ && !behaviour.IsDestroying());
}

void ObjectStore::SetEnabledState(Behaviour& behaviour, bool enabled) {
    // Hooks fire only on a change, so a behaviour that was never enabled gets no OnDisable.
    if (behaviour.enabledState_ == enabled) return;
    behaviour.enabledState_ = enabled;
    if (enabled) {
        // Switching a behaviour off and on again before RunStarts keeps its one place in the
        // queue. startSlot_ lets Retire blank that entry.
        if (!behaviour.started_ && !behaviour.queuedForStart_) {
            behaviour.queuedForStart_ = true;
            behaviour.startSlot_ = startQueue_.size();
            startQueue_.push_back(&behaviour);
        }
        detail::CallHook(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    } else {
        scheduler_.StopAllFor(behaviour);
        detail::CallHook(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
    }
}

ObjectStore::WakeBatch::WakeBatch(ObjectStore& store) : store_(store) {
    ++store_.wakeBatchDepth_;
}

ObjectStore::WakeBatch::~WakeBatch() {
    // Only the outermost batch wakes objects: with two nested, the inner one takes the depth from
    // 2 to 1 and returns. At 0, SyncBehaviour no longer holds Awake back.
    if (--store_.wakeBatchDepth_ > 0) return;
    auto& waiting = store_.awaitingWake_;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        GameObject* object = waiting[i];
        object->awaitingWake_ = false;
        if (object->IsAlive()) store_.Sync(*object);
    }
    waiting.clear();
}

void ObjectStore::RequestDestroy(GameObject& object) {
    if (object.IsDestroying()) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* member : tree) {
        member->destroyRequested_ = true;
        for (const auto& component : member->components_) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                scheduler_.StopAllFor(*behaviour);
            }
        }
    }
    // Only the top is queued, since DestroyNow collects what is below it. The Ref lets the flush
    // pass over an object destroyed at once in the meantime.
    destroyRequests_.push_back({Ref<GameObject>(object), {}});
}

void ObjectStore::RequestDestroy(Component& component) {
    if (component.IsDestroying()) return;
    component.destroyRequested_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) scheduler_.StopAllFor(*behaviour);
    destroyRequests_.push_back({{}, Ref<Component>(component)});
}

void ObjectStore::FlushDestroyRequests() {
    for (std::size_t i = 0; i < destroyRequests_.size(); ++i) {
        // A copy, because the hooks run below may add requests and make the vector reallocate.
        // Those late requests are handled in this same loop.
        const DestroyRequest request = destroyRequests_[i];
        if (GameObject* object = request.object.Get()) {
            DestroyNow(*object);
        } else if (Component* component = request.component.Get()) {
            DestroyNow(*component);
        }
    }
    destroyRequests_.clear();
}

void ObjectStore::DestroyNow(GameObject& object) {
    if (object.destroying_ || !object.IsAlive()) return;
    std::vector<GameObject*> tree;
    CollectPreOrder(object, tree);
    // Marked for the whole tree before any hook, so a hook that tries to destroy, reparent or
    // reactivate a member is turned away.
    for (GameObject* member : tree) member->destroying_ = true;
    for (GameObject* member : tree) {
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(member->components_[i].get());
            if (behaviour != nullptr) SetEnabledState(*behaviour, false);
        }
    }
    for (GameObject* member : tree) {
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(member->components_[i].get());
            // A behaviour that never woke gets no OnDestroy. One that a hook destroyed on its own
            // has already had it, which destroyed_ records.
            if (behaviour == nullptr || !behaviour->awoken_ || behaviour->destroyed_) continue;
            behaviour->destroyed_ = true;
            detail::CallHook(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
    }
    if (object.parent_ != nullptr) {
        auto& siblings = object.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
        object.parent_ = nullptr;
    }
    // Comes after the hooks, so an OnDestroy can still reach other members of the tree through
    // their Refs.
    for (GameObject* member : tree) {
        for (const auto& component : member->components_) {
            if (component) Retire(*component);
        }
        member->MarkDestroyed();
        // Leaves a null in objects_, so the other slots keep their numbers until Collect closes
        // the gaps.
        deadObjects_.push_back(std::move(objects_[member->slot_]));
        objectsHaveGaps_ = true;
    }
}

void ObjectStore::DestroyNow(Component& component) {
    if (component.destroying_ || !component.IsAlive()) return;
    component.destroying_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        SetEnabledState(*behaviour, false);
        if (behaviour->awoken_ && !behaviour->destroyed_) {
            behaviour->destroyed_ = true;
            detail::CallHook(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
    }
    Retire(component);
    GameObject& owner = component.gameObject();
    if (owner.destroying_) return;  // goes with its object
    for (auto& slot : owner.components_) {
        if (slot.get() != &component) continue;
        // The slot is emptied, not erased, so a loop running over the owner's components keeps its
        // place.
        deadComponents_.push_back(std::move(slot));
        withEmptySlots_.push_back(&owner);
        break;
    }
}

void ObjectStore::Retire(Component& component) {
    // A component that a hook destroyed while its object was going down is still in its slot and
    // comes by a second time.
    if (!component.IsAlive()) return;
    component.destroying_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        scheduler_.StopAllFor(*behaviour);
        behaviours_[behaviour->slot_] = nullptr;
        behavioursHaveGaps_ = true;
        if (behaviour->queuedForStart_) startQueue_[behaviour->startSlot_] = nullptr;
    }
    component.MarkDestroyed();
}

void ObjectStore::RunStarts() {
    // The size is read each time, so a behaviour enabled by a Start in this loop gets its own
    // Start in the same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* behaviour = startQueue_[i];
        if (behaviour == nullptr) continue;
        behaviour->queuedForStart_ = false;
        startQueue_[i] = nullptr;
        // A behaviour disabled since it was queued is dropped here; with queuedForStart_ cleared,
        // enabling it again queues it anew.
        if (behaviour->started_ || !behaviour->enabledState_ || behaviour->IsDestroying()) continue;
        behaviour->started_ = true;
        detail::CallHook(*behaviour, "Start", [&] { behaviour->Start(); });
    }
    startQueue_.clear();
}

template <class Hook>
void ObjectStore::RunStarted(const char* hookName, Hook hook) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* behaviour = behaviours_[i];
        // A behaviour added by a hook during this loop is visited too, but skipped because it has
        // not started.
        if (behaviour == nullptr || !behaviour->started_ || !behaviour->enabledState_ ||
            behaviour->IsDestroying()) {
            continue;
        }
        detail::CallHook(*behaviour, hookName, [&] { hook(*behaviour); });
    }
}

void ObjectStore::RunFixedUpdates() {
    RunStarted("FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
}

void ObjectStore::RunUpdates() {
    RunStarted("Update", [](Behaviour& b) { b.Update(); });
}

void ObjectStore::RunLateUpdates() {
    RunStarted("LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
}

// Asks for less than RunStarted: an awoken behaviour on an active object is told even when it is
// disabled or not yet started.
template <class Hook>
void ObjectStore::NotifyAll(const char* hookName, Hook hook) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour == nullptr || !behaviour->awoken_ || behaviour->IsDestroying() ||
            !behaviour->gameObject().ActiveInHierarchy()) {
            continue;
        }
        detail::CallHook(*behaviour, hookName, [&] { hook(*behaviour); });
    }
}

void ObjectStore::NotifyPause(bool paused) {
    NotifyAll("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void ObjectStore::NotifyQuit() {
    NotifyAll("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

void ObjectStore::NotifySceneLoaded(const std::string& sceneName) {
    NotifyAll("OnSceneLoaded", [&sceneName](Behaviour& b) { b.OnSceneLoaded(sceneName); });
}

// Callers that walk the slots must expect null for destroyed objects, and slot must be below the
// size of objects_.
GameObject* ObjectStore::At(std::size_t slot) const {
    GameObject* object = objects_[slot].get();
    return object != nullptr && object->IsAlive() ? object : nullptr;
}

// Includes inactive roots and those whose destruction is only requested, so DestroyAll reaches
// them too.
std::vector<GameObject*> ObjectStore::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object && object->IsAlive() && object->parent_ == nullptr)
            roots.push_back(object.get());
    }
    return roots;
}

void ObjectStore::DestroyAll() {
    // OnDisable and OnDestroy may create objects, so one round may not empty the store. The cap
    // ends the loop when each round leaves new ones.
    constexpr int kMaxRounds = 16;
    for (int round = 0; round < kMaxRounds; ++round) {
        const auto roots = Roots();
        if (roots.empty()) return;
        for (GameObject* root : roots) DestroyNow(*root);
    }
    log::Warning("Objects kept being created while the engine shut down; freed without hooks");
    for (auto& object : objects_) {
        if (!object) continue;
        for (const auto& component : object->components_) {
            if (component) Retire(*component);
        }
        object->MarkDestroyed();
        deadObjects_.push_back(std::move(object));
    }
    objectsHaveGaps_ = true;
}

void ObjectStore::Collect() {
    if (behavioursHaveGaps_) {
        // Slots are renumbered: in [A, null, B], B moves from 2 to 1, and its slot_ must follow
        // because Retire indexes by it.
        std::erase(behaviours_, nullptr);
        for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
        behavioursHaveGaps_ = false;
    }
    if (objectsHaveGaps_) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
        objectsHaveGaps_ = false;
    }
    // Must come before deadObjects_ is cleared, as an owner listed here may have died since and be
    // held only there.
    for (GameObject* object : withEmptySlots_) std::erase(object->components_, nullptr);
    withEmptySlots_.clear();
    deadComponents_.clear();
    deadObjects_.clear();
}

}  // namespace engine
