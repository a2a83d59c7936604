#include "engine/core/Lifetime.h"

#include "engine/loop/Engine.h"

namespace engine {

void Destroy(GameObject& object) {
    if (Engine* engine = Engine::Current()) engine->Objects().RequestDestroy(object);
}

void Destroy(Component& component) {
    if (Engine* engine = Engine::Current()) engine->Objects().RequestDestroy(component);
}

void DestroyImmediate(GameObject& object) {
    if (Engine* engine = Engine::Current()) engine->Objects().DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    if (Engine* engine = Engine::Current()) engine->Objects().DestroyNow(component);
}

void DontDestroyOnLoad(GameObject& object) {
    if (Engine* engine = Engine::Current()) engine->Scenes().Keep(object);
}

}  // namespace engine
