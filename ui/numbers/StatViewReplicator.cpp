/*
 * Clones the tagged credits display, hangs the clone under a window object and switches it on and
 * off on request. Init builds the clone; Awake runs it and SetStatViewActive runs it again, so a
 * display that was missing at first is picked up by a later call. Showing can pin the displayed
 * value for 0.15 s, and OnDisable ends that pin early and hides the clone. StatViewDuplicateObject
 * stays empty until a build succeeds, so it is tested before use.
 */
#include "ui/numbers/StatViewReplicator.h"

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "ui/anchor/WorldAnchors.h"
#include "ui/numbers/HoldableStatView.h"

namespace zentorra {

using engine::ui::Transform;

engine::GameObject* StatViewReplicator::SceneDisplay() {
    if (!sceneDisplay_) sceneDisplay_ = engine::FindWithTag(kDisplayTag);
    return sceneDisplay_.Get();
}

// Once built, a further call returns at once, except in matchStatScreenPosition mode after the
// active scene has changed: the clone is then destroyed and rebuilt. If no display can be found at
// that point, the old clone stays.
void StatViewReplicator::Init() {
    if (initialized) {
        if (!matchStatScreenPosition) return;
        const bool sceneChanged = engine::SceneManager::ActiveSceneName() != sceneInitialized;
        if (!sceneChanged || SceneDisplay() == nullptr) return;
        if (StatViewDuplicateObject) engine::Destroy(*StatViewDuplicateObject);
        StatsViewAnchor.Reset();
        initialized = false;
    }
    engine::GameObject* display = SceneDisplay();
    if (display == nullptr) return;
    if (!StatViewDuplicateParent) StatViewDuplicateParent = &gameObject();
    engine::GameObject& copy = engine::Instantiate(*display, display->Parent());
    engine::GameObject& parent = *StatViewDuplicateParent;
    copy.SetParent(&parent);
    copy.SetLayer(parent.Layer());
    // Replaces the display's tag, so that a lookup by kDisplayTag does not take the clone for the
    // real display.
    copy.SetTag(parent.Tag());
    Transform& transform = Transform::Of(copy);
    transform.SetLocalScale({1, 1, 1});
    if (matchStatScreenPosition) {
        auto& anchor = copy.AddComponent<WorldToScreenSpaceAnchor>();
        anchor.anchorTo = display;
        anchor.screenCamera = engine::ui::UICamera::ForObject(copy);
        anchor.worldCamera = engine::ui::UICamera::ForObject(*display);
        anchor.ignoreZ = true;
        anchor.doOnce = true;
        StatsViewAnchor = &anchor;
        const auto position = transform.localPosition();
        transform.SetLocalPosition({position.x, position.y, 0});
    } else {
        transform.SetLocalPosition({0, 0, 0});
    }
    copy.GetOrAddComponent<engine::ui::UIPanel>();
    StatViewDuplicate = copy.GetComponentInChildren<HoldableStatView>(true);
    if (StatViewDuplicate) StatViewDuplicate->SetHoldDisplayValue(holdDisplayValue);
    copy.SetActive(false);
    StatViewDuplicateObject = &copy;
    initialized = true;
    sceneInitialized = engine::SceneManager::ActiveSceneName();
}

void StatViewReplicator::SetStatViewActive(bool active, bool holdValueBeforeEnable) {
    Init();
    if (!StatViewDuplicateObject) return;
    if (StatsViewAnchor) {
        StatsViewAnchor->SetEnabled(true);
        StatsViewAnchor->doOnce = static_cast<bool>(StatsViewAnchor->anchorTo);
    }
    if (holdValueBeforeEnable && StatViewDuplicate) {
        StatViewDuplicate->SetHoldDisplayValue(true);
        StatViewDuplicateObject->SetActive(active);
        // A second call within the 0.15 s restarts the wait, so the earlier release cannot cut the
        // new hold short.
        CancelInvoke("DelayedUnSetHoldDisplayValue");
        Invoke("DelayedUnSetHoldDisplayValue", &StatViewReplicator::DelayedUnSetHoldDisplayValue,
               0.15);
        return;
    }
    StatViewDuplicateObject->SetActive(active);
}

void StatViewReplicator::DelayedUnSetHoldDisplayValue() {
    if (StatViewDuplicate) StatViewDuplicate->SetHoldDisplayValue(false);
}

void StatViewReplicator::OnDisable() {
    CancelInvoke();
    // The pending release was just cancelled, so it is done here; otherwise the clone would stay
    // held.
    DelayedUnSetHoldDisplayValue();
    if (StatViewDuplicateObject) StatViewDuplicateObject->SetActive(false);
}

}  // namespace zentorra
