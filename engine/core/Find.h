#pragma once
// Finding live scene objects in the loaded scenes. Objects on their way out are never found.
// "First" is in creation order of the objects, then component order on the object. Without
// includeInactive, only objects active in the hierarchy count (a behaviour's enabled flag does
// not matter).

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
template <class Visit>
void ForEachLiveObject(bool includeInactive, Visit&& visit) {
    World* engine = World::Current();
    if (engine == nullptr) return;
    ObjectStore& objects = engine->Objects();
    for (std::size_t i = 0; i < objects.SlotCount(); ++i) {
        GameObject* object = objects.At(i);
        if (object == nullptr || object->IsDestroying()) continue;
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (!visit(*object)) return;
    }
}
}  // namespace detail

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::ForEachLiveObject(includeInactive, [&found](GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    detail::ForEachLiveObject(includeInactive, [&found](GameObject& object) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
        return true;
    });
    return found;
}

// The first active object of that name; "a/b/c" names a top-level object and a path below it.
GameObject* Find(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

}  // namespace engine
