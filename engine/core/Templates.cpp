/*
 * Builds object trees from registered factories or by copying live objects. Both forms of
 * Instantiate open a WakeBatch before creating anything and hold it until they return, so
 * behaviours wake only once the whole tree stands under its parent. Registering or instantiating
 * without a current world throws std::logic_error, while HasTemplate just answers false.
 */
#include "engine/core/Templates.h"

#include <exception>
#include <stdexcept>

#include "engine/core/ObjectStore.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

World& RequireEngine() {
    World* engine = World::Current();
    if (engine == nullptr) throw std::logic_error("Instantiate needs a running engine");
    return *engine;
}

// "Prefabs/Monolith" gives "Monolith"; a path without a slash is returned whole.
std::string_view LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Copies depth first: the object, its components, then each child's finished subtree, which is
// hung under the copy. The active flag is set last, when the components and children are in place.
GameObject& CopyTree(World& engine, const GameObject& original) {
    GameObject& copy = engine.CreateObject(original.Name());
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    for (const Component* component : original.GetComponents<Component>()) {
        auto clone = component->CloneComponent();
        if (!clone) {
            log::Error("Instantiate: a component of " + original.Path() +
                           " cannot be copied and was left out",
                       original.Name());
            continue;
        }
        engine.Objects().Attach(copy, std::move(clone));
    }
    for (const GameObject* child : original.Children()) {
        CopyTree(engine, *child).SetParent(&copy);
    }
    copy.SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace

void TemplateStore::Register(std::string path, TemplateFactory factory) {
    factories_.insert_or_assign(std::move(path), std::move(factory));
}

// The pointer leads into the map, so copy the factory before running code that may register or
// clear templates.
const TemplateFactory* TemplateStore::Find(std::string_view path) const {
    const auto found = factories_.find(path);
    return found == factories_.end() ? nullptr : &found->second;
}

void RegisterTemplate(std::string path, TemplateFactory factory) {
    RequireEngine().Templates().Register(std::move(path), std::move(factory));
}

bool HasTemplate(std::string_view path) {
    World* engine = World::Current();
    return engine != nullptr && engine->Templates().Find(path) != nullptr;
}

GameObject* Instantiate(std::string_view path, GameObject* parent) {
    World& engine = RequireEngine();
    const TemplateFactory* found = engine.Templates().Find(path);
    if (found == nullptr) {
        log::Error("Instantiate: no template at " + std::string(path));
        return nullptr;
    }
    const TemplateFactory factory = *found;  // the factory may register templates itself
    ObjectStore::WakeBatch batch(engine.Objects());
    GameObject& root = engine.CreateObject(std::string(LastPart(path)));
    if (parent != nullptr) root.SetParent(parent);
    try {
        factory(root);
    } catch (const std::exception& error) {
        log::Error("Instantiate " + std::string(path) + " failed: " + error.what());
        // Destroyed while the batch is still open, so the half-built tree is gone before the batch
        // ends.
        engine.Objects().DestroyNow(root);
        return nullptr;
    }
    return &root;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    World& engine = RequireEngine();
    ObjectStore::WakeBatch batch(engine.Objects());
    GameObject& copy = CopyTree(engine, original);
    // Parented only after the copying is done, so a parent inside the original's own subtree does
    // not make CopyTree walk into its own copy.
    if (parent != nullptr) copy.SetParent(parent);
    return copy;
}

}  // namespace engine
