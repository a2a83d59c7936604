#pragma once
// A pool of scene objects made from one template each: Spawn hands out a kept object when one
// is free, else makes a new copy, and returns it active; Despawn deactivates an object and keeps
// it for the next Spawn of its template (a live object used as a template counts as long as it
// lives). Kept objects wait, inactive, under the pool's own object, which lives across
// scene loads. An object comes back as it was left, except that it is active again, under its
// new parent, at the local position, rotation and scale it had when first made.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ObjectPool {
public:
    explicit ObjectPool(std::string name);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // From a registered template (nullptr, with the template's error log, when there is none).
    GameObject* Spawn(std::string_view templatePath, GameObject* parent = nullptr);
    // From a live object used as the template (a copy of it; the original stays where it is).
    GameObject& Spawn(const GameObject& original, GameObject* parent = nullptr);
    // Keeps the object for reuse; an object the pool did not make is destroyed instead.
    void Despawn(GameObject& object);

    std::size_t AvailableCount(std::string_view templatePath) const;
    std::size_t AvailableCount(const GameObject& original) const;
    // Destroys every kept object.
    void Clear();

    // The pool the UI's add-child helpers use.
    static ObjectPool& DefaultUIPool();

private:
    struct Original {
        Ref<const GameObject> object;
        std::string key;
    };

    GameObject* Reuse(const std::string& key, GameObject* parent);
    GameObject& Holder();
    const std::string* FindKey(const GameObject& original) const;
    const std::string& KeyOf(const GameObject& original);
    std::size_t Available(std::string_view key) const;

    std::string name_;
    Ref<GameObject> holder_;
    std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> free_;
    std::vector<Original> originals_;
    std::uint64_t lastOriginal_ = 0;
};

}  // namespace engine
