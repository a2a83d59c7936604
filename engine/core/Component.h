#pragma once
// A component is a part attached to one scene object. The object owns it; everything else refers
// to it through Ref<T>.

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class ObjectStore;

class Component : public Object {
public:
    ~Component() override = default;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    const std::string& Name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // From a Destroy request on it or its object until it is gone. A component on its way out
    // gets no more per-frame hooks, messages, routines or delayed calls, and finds skip it.
    bool IsDestroying() const;

    // The copy made by Instantiate(const GameObject&); nullptr for a type that cannot be copied.
    // Derive through Cloneable<T> to make a behaviour copyable.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

protected:
    Component() = default;
    // A copy belongs to no object until it is attached.
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class ObjectStore;
    GameObject* owner_ = nullptr;
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

// Gives a behaviour the copy that Instantiate(const GameObject&) makes of it: its fields are
// copied with its copy constructor; the engine's state (wake, start, routines, delayed calls) is
// not, so the copy wakes and starts as a new behaviour. Refs it holds are copied as they are:
// they still name the original's targets.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

#include "engine/core/GameObject.h"
