/*
 * Walks the object tree for paths, child lookups and messages, and passes changes of activity,
 * parent and components to the ObjectStore behind store_, which keeps flags and hooks in step. The
 * four public message calls meet in Deliver, which picks the target objects, and DeliverHere
 * offers the message to one object's behaviours. store_ starts out null and is set by
 * ObjectStore::Create, so an object has to come from there before these calls work.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject& GameObject::Create(std::string name) {
    World* engine = World::Current();
    if (engine == nullptr) throw std::logic_error("GameObject::Create needs a running engine");
    return engine->CreateObject(std::move(name));
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    store_->SetActive(*this, active);
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

bool GameObject::SetParent(GameObject* parent) {
    return store_->SetParent(*this, parent);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own descendant; ObjectStore::SetParent tests
    // that case separately.
    for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->parent_ != nullptr) object = object->parent_;
    return *object;
}

const GameObject& GameObject::Root() const {
    const GameObject* object = this;
    while (object->parent_ != nullptr) object = object->parent_;
    return *object;
}

std::string GameObject::Path() const {
    if (parent_ == nullptr) return name_;
    return parent_->Path() + "/" + name_;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* child : children_) {
        // A same-named child without the rest of the path does not end the search: with two
        // children "x" of which only the second holds "y", "x/y" still finds it.
        if (child->name_ != head) continue;
        if (slash == std::string_view::npos) return child;
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

const std::string& GameObject::SceneName() const {
    // Only the root's scene_ counts, since a child's own copy is not updated when its root moves
    // to another scene.
    return Root().scene_;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    return store_->Attach(*this, std::move(component));
}

void GameObject::SendMessage(std::string_view name, SendMessageOptions options) {
    Deliver(name, nullptr, options, false);
}

void GameObject::SendMessage(std::string_view name, const std::any& arg,
                             SendMessageOptions options) {
    Deliver(name, &arg, options, false);
}

void GameObject::BroadcastMessage(std::string_view name, SendMessageOptions options) {
    Deliver(name, nullptr, options, true);
}

void GameObject::BroadcastMessage(std::string_view name, const std::any& arg,
                                  SendMessageOptions options) {
    Deliver(name, &arg, options, true);
}

void GameObject::Deliver(std::string_view name, const std::any* arg, SendMessageOptions options,
                         bool broadcast) {
    if (!activeInHierarchy_ || IsDestroying()) return;
    bool received = false;
    if (!broadcast) {
        received = DeliverHere(name, arg);
    } else {
        // Handlers may change the hierarchy: walk what was there when the message was sent.
        std::vector<Ref<GameObject>> targets{Ref<GameObject>(this)};
        // The list grows while the index runs over it, so grandchildren are reached too, breadth
        // first.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            for (GameObject* child : targets[i]->children_) targets.emplace_back(child);
        }
        // An earlier handler may have destroyed or deactivated a later target, so each one is
        // checked again right before its turn.
        for (const auto& target : targets) {
            GameObject* object = target.Get();
            if (object != nullptr && object->activeInHierarchy_ && !object->IsDestroying()) {
                // The call stands left of the || so that it still runs once another target has
                // answered.
                received = object->DeliverHere(name, arg) || received;
            }
        }
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        log::Error("SendMessage " + std::string(name) + " has no receiver!", name_);
    }
}

bool GameObject::DeliverHere(std::string_view name, const std::any* arg) {
    bool received = false;
    // Goes by index and reads the size anew, because a handler may add components and move the
    // vector's storage. An emptied slot casts to null and is skipped.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (behaviour == nullptr || behaviour->IsDestroying()) continue;
        received = behaviour->ReceiveMessage(name, arg) || received;
    }
    return received;
}

}  // namespace engine
