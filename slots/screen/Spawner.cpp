/*
 * Each frame a set switch becomes one flyer: the template is copied, checked for its flying
 * component, moved to the path's start and then sent off.
 */
#include "slots/screen/Spawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIChildren.h"

namespace zentorra {

FlyToTarget* Spawner::Spawn() {
    engine::GameObject& under = parent ? *parent : gameObject();
    engine::GameObject* copy = engine::ui::AddTemplateChild(under, flyerTemplate);
    FlyToTarget* flyer = copy != nullptr ? copy->GetComponent<FlyToTarget>() : nullptr;
    if (flyer == nullptr) {
        engine::log::Error("Spawner: \"" + flyerTemplate + "\" makes no flying object");
        // A copy without the component has already joined the parent, so it is removed here.
        if (copy != nullptr) engine::Destroy(*copy);
        return nullptr;
    }
    if (!path.empty()) engine::ui::Transform::Of(*copy).SetPosition(path.front());
    flyer->Fly(path);
    return flyer;
}

void Spawner::Update() {
    if (!spawnNow) return;
    // Cleared before the call, so a request made during Spawn survives to the next frame.
    spawnNow = false;
    Spawn();
}

}  // namespace zentorra
