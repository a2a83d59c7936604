/*
 * Hands out objects made from templates or copied from originals, and takes them back for reuse.
 * Each object made here carries a PoolMember with its pool key and first placement. Spawn looks
 * under that key for a kept object and makes a new one only when there is none; Despawn reads the
 * key from the object, switches it off and parks it under an inactive holder. Kept objects are
 * held through Refs, so one destroyed while it waits is skipped and not handed out.
 */
#include "engine/ui/ObjectPool.h"

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Transform.h"

namespace engine {

namespace {

// Marks an object the pool made, with its template and its first placement.
class PoolMember final : public Cloneable<PoolMember, Component> {
public:
    PoolMember(const PoolMember& other) = default;
    // Without a placement the fields keep their defaults: origin, no rotation, scale 1.
    PoolMember(std::string key, const ui::Transform* placement) : key_(std::move(key)) {
        if (placement != nullptr) {
            position_ = placement->localPosition();
            rotation_ = placement->localEulerAngles();
            scale_ = placement->localScale();
        }
    }
    const std::string& Key() const { return key_; }
    // Undoes whatever moved, turned or scaled the object during its last use; other component
    // state is left as it was.
    void Restore(GameObject& object) const {
        if (auto* transform = object.GetComponent<ui::Transform>()) {
            transform->SetLocalPosition(position_);
            transform->SetLocalEulerAngles(rotation_);
            transform->SetLocalScale(scale_);
        }
    }

private:
    std::string key_;
    ui::Vec3 position_;
    ui::Vec3 rotation_;
    ui::Vec3 scale_{1, 1, 1};
};

// Called right after the object is made, so the transform still holds the placement that Restore
// should bring back.
void Mark(GameObject& made, std::string key) {
    made.AddComponent<PoolMember>(std::move(key), made.GetComponent<ui::Transform>());
}

struct DefaultPools {
    std::unique_ptr<ObjectPool> ui;
};

}  // namespace

ObjectPool::ObjectPool(std::string name) : name_(std::move(name)) {}

ObjectPool::~ObjectPool() = default;

ObjectPool& ObjectPool::DefaultUIPool() {
    static ObjectPool outsideAnyEngine("DefaultUIPool");
    auto* pools = StaticState<DefaultPools>();
    // When StaticState has nothing to offer, callers share one pool that lives as long as the
    // process.
    if (pools == nullptr) return outsideAnyEngine;
    if (!pools->ui) pools->ui = std::make_unique<ObjectPool>("DefaultUIPool");
    return *pools->ui;
}

const std::string* ObjectPool::FindKey(const GameObject& original) const {
    // Through Refs, which read empty once their original is gone: a new object made where a
    // destroyed original was is another template.
    for (const Original& entry : originals_) {
        if (entry.object.Get() == &original) return &entry.key;
    }
    return nullptr;
}

// Gives an original its key, registering it on first sight. Keys come from a counter that only
// goes up, so a key is not used again after its original is gone. The returned reference points
// into originals_ and lasts only until that list changes.
const std::string& ObjectPool::KeyOf(const GameObject& original) {
    if (const std::string* key = FindKey(original)) return *key;
    std::erase_if(originals_, [](const Original& entry) { return !entry.object; });
    originals_.push_back({&original, "object:" + std::to_string(++lastOriginal_)});
    return originals_.back().key;
}

std::size_t ObjectPool::Available(std::string_view key) const {
    const auto found = free_.find(key);
    if (found == free_.end()) return 0;
    std::size_t count = 0;
    // Entries whose object has been destroyed stay in the list until Reuse pops them, so the
    // list's size would count too many.
    for (const Ref<GameObject>& object : found->second) count += object ? 1 : 0;
    return count;
}

// Made on first need. It is inactive, so what is parked under it is inactive in the hierarchy, and
// it is kept through scene changes so the parked objects are too.
GameObject& ObjectPool::Holder() {
    if (!holder_) {
        GameObject& holder = GameObject::Create(name_);
        DontDestroyOnLoad(holder);
        holder.SetActive(false);
        holder_ = &holder;
    }
    return *holder_;
}

GameObject* ObjectPool::Reuse(const std::string& key, GameObject* parent) {
    const auto found = free_.find(key);
    if (found == free_.end()) return nullptr;
    auto& kept = found->second;
    while (!kept.empty()) {
        // Takes the object kept last, and drops dead or dying ones for good as it meets them.
        Ref<GameObject> candidate = kept.back();
        kept.pop_back();
        if (!candidate || candidate->IsDestroying()) continue;
        GameObject& object = *candidate;
        // The order matters: the placement is local, so the parent is set first, and the object is
        // switched on only once it is in place.
        object.SetParent(parent);
        if (const auto* member = object.GetComponent<PoolMember>()) member->Restore(object);
        object.SetActive(true);
        return &object;
    }
    return nullptr;
}

GameObject* ObjectPool::Spawn(std::string_view templatePath, GameObject* parent) {
    // The "template:" prefix keeps paths apart from the "object:" keys in the same map.
    std::string key = "template:" + std::string(templatePath);
    if (GameObject* reused = Reuse(key, parent)) return reused;
    GameObject* made = Instantiate(templatePath, parent);
    if (made == nullptr) return nullptr;
    made->SetActive(true);
    Mark(*made, std::move(key));
    return made;
}

GameObject& ObjectPool::Spawn(const GameObject& original, GameObject* parent) {
    // A copy, because the reference from KeyOf would dangle if originals_ grew before Mark uses
    // the key.
    std::string key = KeyOf(original);
    if (GameObject* reused = Reuse(key, parent)) return *reused;
    GameObject& made = Instantiate(original, parent);
    made.SetActive(true);
    Mark(made, std::move(key));
    return made;
}

void ObjectPool::Despawn(GameObject& object) {
    const auto* member = object.GetComponent<PoolMember>();
    if (member == nullptr) {
        log::Warning(
            "Despawning " + object.Name() + ", which " + name_ + " did not make: it is destroyed",
            object.Name());
        Destroy(object);
        return;
    }
    auto& kept = free_[member->Key()];
    for (const Ref<GameObject>& existing : kept) {
        // Without this, despawning an object twice would list it twice, and two later spawns would
        // hand out the same object.
        if (existing == &object) return;  // already kept
    }
    object.SetActive(false);
    object.SetParent(&Holder());
    kept.emplace_back(&object);
}

std::size_t ObjectPool::AvailableCount(std::string_view templatePath) const {
    return Available("template:" + std::string(templatePath));
}

std::size_t ObjectPool::AvailableCount(const GameObject& original) const {
    // Looks the key up without registering the original, so asking about one never spawned changes
    // nothing and gives 0.
    const std::string* key = FindKey(original);
    return key != nullptr ? Available(*key) : 0;
}

// Destroys only the objects waiting in the pool. Those in use keep their mark and can still be
// despawned later, and originals keep their keys.
void ObjectPool::Clear() {
    for (auto& entry : free_) {
        for (Ref<GameObject>& object : entry.second) {
            if (object) Destroy(*object);
        }
    }
    free_.clear();
}

}  // namespace engine
