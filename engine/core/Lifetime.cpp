/*
 * Forwards each request to the current World: destruction to its object store, keeping across
 * loads to its scenes. With no current World the calls do nothing, and a deferred destroy is then
 * not remembered for later.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/World.h"

namespace engine {

void Destroy(GameObject& object) {
    if (World* engine = World::Current()) engine->Objects().RequestDestroy(object);
}

void Destroy(Component& component) {
    if (World* engine = World::Current()) engine->Objects().RequestDestroy(component);
}

void DestroyImmediate(GameObject& object) {
    if (World* engine = World::Current()) engine->Objects().DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    if (World* engine = World::Current()) engine->Objects().DestroyNow(component);
}

void DontDestroyOnLoad(GameObject& object) {
    if (World* engine = World::Current()) engine->Scenes().Keep(object);
}

}  // namespace engine
