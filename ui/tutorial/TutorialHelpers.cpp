/*
 * Reparents a tagged object under the beacon at start, and has the tip bar cancel its pending
 * invokes once per enabling.
 */
#include "ui/tutorial/TutorialHelpers.h"

#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "ui/Monolith.h"

namespace zentorra {

void Beacon::Awake() {
    if (Monolith::Instance() == nullptr) engine::log::Error("Error with monolith");
}

void Beacon::Start() {
    const std::vector<engine::GameObject*> tagged = engine::FindGameObjectsWithTag(ObjectTag);
    if (tagged.size() > 1) {
        engine::log::Error("More than one object has " + ObjectTag + " cannot reparent");
        return;
    }
    if (tagged.empty()) return;
    engine::GameObject& adopted = *tagged.front();
    // The placement is applied only after a successful reparent, since the child values are local
    // to the beacon.
    if (!adopted.SetParent(&gameObject())) return;
    auto& placement = engine::ui::Transform::Of(adopted);
    placement.SetLocalPosition(childPosition);
    placement.SetLocalEulerAngles(childRotation);
    placement.SetLocalScale(childScale);
}

void BlackBarTipMessage::Update() {
    // OnDisable clears the flag, so this runs on the first update after each enabling.
    if (!reset) Reset();
}

void BlackBarTipMessage::Reset() {
    CancelInvoke();
    reset = true;
}

void BlackBarTipMessage::DisableSelf() {
    gameObject().SetActive(false);
    reset = false;
}

}  // namespace zentorra
