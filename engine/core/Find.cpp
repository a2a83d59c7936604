/*
 * Finds active objects by name, path or tag by handing a visitor to detail::ForEachLiveObject,
 * whose walk goes on for as long as the visitor returns true. The single lookups stop at their
 * first match, while the tag list visits every object.
 */
#include "engine/core/Find.h"

namespace engine {

GameObject* Find(std::string_view name) {
    // For "a/b/c" slash is 1, so head is "a" and FindChild gets "b/c".
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    GameObject* found = nullptr;
    detail::ForEachLiveObject(false, [&](GameObject& object) {
        if (object.Name() != head) return true;
        if (slash == std::string_view::npos) {
            found = &object;
        } else if (object.Parent() == nullptr) {
            GameObject* below = object.FindChild(name.substr(slash + 1));
            // The walk has checked only the top-level object, and FindChild returns inactive
            // children too.
            if (below != nullptr && below->ActiveInHierarchy() && !below->IsDestroying()) {
                found = below;
            }
        }
        return found == nullptr;
    });
    return found;
}

GameObject* FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    detail::ForEachLiveObject(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    detail::ForEachLiveObject(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        return true;
    });
    return found;
}

}  // namespace engine
