#pragma once
// A scene object: a name, a tag, a layer, an own active flag and the activity it has in the
// hierarchy, a parent and ordered children, and the components attached to it.
//
// Activity: an object is active in the hierarchy when it and every ancestor are active. Becoming
// active wakes (Awake) the behaviours that never woke and enables (OnEnable) those whose enabled
// flag is set; becoming inactive disables them (OnDisable) and stops their routines and delayed
// calls. Objects are walked parent first, then the children in order; within an object,
// components go in the order they were added, each one's Awake directly followed by its OnEnable.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeMatchCache.h"

namespace engine {

namespace detail {
// A component as a T, or nullptr. dynamic_cast compares type names with strcmp here, and a scene
// search casts every component of every object, nearly always in vain; so whether a component's
// dynamic type is a T is learnt once, and a miss costs a table look-up.
template <class T>
T* ComponentAs(Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &component;
    } else {
        TypeMatchCache& isT = TypeMatchCacheFor<T>();
        const std::type_info& type = typeid(component);
        TypeMatchCache::Match match = isT.Find(type);
        if (match == TypeMatchCache::Match::Unknown) {
            const bool converts = dynamic_cast<T*>(&component) != nullptr;
            isT.Add(type, converts);
            match = converts ? TypeMatchCache::Match::Yes : TypeMatchCache::Match::No;
        }
        if (match == TypeMatchCache::Match::No) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
}
}  // namespace detail

// Whether a message that no behaviour answers is logged as an error.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject final : public Object {
public:
    // A new active top-level object in the scene being built, else in the active scene.
    static GameObject& Create(std::string name);

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // From a Destroy request until it is gone (see Component::IsDestroying).
    bool IsDestroying() const { return destroyRequested_ || destroying_; }

    GameObject* Parent() const { return parent_; }
    // The live list: copy it before changing the hierarchy while walking it.
    const std::vector<GameObject*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const;
    // Appends this object to parent's children (nullptr: top level, staying in its scene).
    // Refused with an error log when it would make a cycle or the parent is being destroyed.
    bool SetParent(GameObject* parent);
    void Detach() { SetParent(nullptr); }
    bool IsDescendantOf(const GameObject& ancestor) const;
    GameObject& Root();
    const GameObject& Root() const;
    // The names from the top-level object down, joined by '/'.
    std::string Path() const;
    // A child by name, or deeper with "a/b"; inactive children included.
    GameObject* FindChild(std::string_view path) const;
    // The scene the top-level object belongs to ("DontDestroyOnLoad" when kept across loads).
    const std::string& SceneName() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T& GetOrAddComponent();
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors; inactive ones only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Messages by name go to every behaviour of the object that answers the name, enabled or
    // not, but only while the object is active in the hierarchy and not being destroyed. A
    // handler with a parameter needs an argument of that type; a mismatch is logged.
    void SendMessage(std::string_view name,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view name, const std::any& arg,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same to this object and every descendant active in the hierarchy.
    void BroadcastMessage(std::string_view name,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view name, const std::any& arg,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

private:
    friend class ObjectStore;
    friend class Behaviour;
    explicit GameObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;
    void Deliver(std::string_view name, const std::any* arg, SendMessageOptions options,
                 bool broadcast);
    bool DeliverHere(std::string_view name, const std::any* arg);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroying_ = false;
    bool awaitingWake_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    // A component destroyed at once leaves an empty slot until the engine is outside its hooks.
    std::vector<std::unique_ptr<Component>> components_;
    std::string scene_;  // meaningful on top-level objects
    ObjectStore* store_ = nullptr;
    std::size_t slot_ = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    // The cast first: it rules out nearly every component, and costs less than the check.
    for (const auto& component : components_) {
        if (!component) continue;
        if (auto* found = detail::ComponentAs<T>(*component); found && !component->IsDestroying()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (!component) continue;
        if (auto* match = detail::ComponentAs<T>(*component); match && !component->IsDestroying()) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T& GameObject::GetOrAddComponent() {
    if (auto* existing = GetComponent<T>()) return *existing;
    return AddComponent<T>();
}

template <class T>
void GameObject::Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (!component) continue;
        if (auto* match = detail::ComponentAs<T>(*component); match && !component->IsDestroying()) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const GameObject* child : children_) {
        child->Collect(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Collect(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!includeInactive && !object->activeInHierarchy_) continue;
        if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
