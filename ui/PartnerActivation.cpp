/*
 * Small behaviours that switch, move or rewire other objects in answer to their own lifecycle, a
 * notification or a click. Most work directly on object references and skip the empty ones. The
 * layout check and the toggle instead drive MoveToPosition objects, relying on their tweens and on
 * the direction those remember.
 */
#include "ui/PartnerActivation.h"

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButtonActivate.h"
#include "ui/FeatureGate.h"
#include "ui/MoveToPosition.h"

namespace zentorra {

namespace {
void SetAll(const ObjectRefs& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}
}  // namespace

void ActivateGameObjectOnStartup::Start() {
    SetAll(activateGameObject, true);
}

void ActivePartners::OnEnable() {
    SetAll(partners, true);
}

void ActivePartners::OnDisable() {
    SetAll(partners, false);
}

void DisablePartner::Update() {
    // The work is done in Update, once for each time pending_ is set, and not again in the frames
    // between.
    if (!pending_) return;
    pending_ = false;
    if (!enablePartner) return;
    for (const auto& partner : partnersToDisable) {
        // Partners are not simply switched on: one whose feature is still locked is set inactive
        // here.
        if (partner) partner->SetActive(FeatureGate::IsUnlocked(*partner));
    }
}

void DisablePartner::OnDisable() {
    if (disablePartner) SetAll(partnersToDisable, false);
}

void DisablePartners::disable() {
    SetAll(Partners, false);
}

void DeactivateParentWhenAllChildrenAreInactive::Update() {
    // The children's own flags decide, not their visibility. An object without children passes the
    // loop and deactivates its parent too.
    for (const engine::GameObject* child : gameObject().Children()) {
        if (child->ActiveSelf()) return;
    }
    if (engine::GameObject* parent = gameObject().Parent()) parent->SetActive(false);
}

void UnparentChildrenOnAwake::Awake() {
    engine::GameObject* parent = gameObject().Parent();
    if (parent == nullptr) return;
    // A copy, because SetParent takes each child out of the list being walked.
    const std::vector<engine::GameObject*> children = gameObject().Children();
    for (engine::GameObject* child : children) child->SetParent(parent);
    // Comes after the move, so the children are no longer below the object when it is destroyed.
    if (destroySelf) engine::Destroy(gameObject());
}

void ToggleOtherTransformWhenActive::Apply(const SavedTransform& saved) {
    if (!transformToEffect) return;
    auto& transform = engine::ui::Transform::Of(*transformToEffect);
    transform.SetLocalPosition(saved.localPosition);
    transform.SetLocalEulerAngles(saved.localEulerAngles);
    transform.SetLocalScale(saved.localScale);
}

void MoveInsteadOfDisable::Start() {
    // Records where MoveAway(false) returns to, so the object must stand at its normal place when
    // Start runs.
    defaultPosition = engine::ui::Transform::Of(gameObject()).localPosition();
}

void MoveInsteadOfDisable::MoveAway(bool away) {
    engine::ui::Transform::Of(gameObject()).SetLocalPosition(away ? awayPosition : defaultPosition);
}

void AttachToUIActivate::OnEnable() {
    auto* activate = GetComponent<engine::ui::UIButtonActivate>();
    if (activate == nullptr) return;
    activate->target = engine::FindWithTag(activateObjectTag);
}

void EnableAfterDataIsLoaded::Awake() {
    ObserveNotification(*this, notification::OnPlayerDataLoaded,
                        &EnableAfterDataIsLoaded::OnPlayerDataLoaded);
}

void EnableAfterDataIsLoaded::OnPlayerDataLoaded() {
    if (enableGameObject) enableGameObject->SetActive(true);
}

void CheckObjectActive::CalledWhenOnEnableInOtherObject() {
    if (!watchedObject || !targetObject) return;
    // While the watched object is visible the target jumps to its origin; once it is hidden the
    // target starts a move if it stands at its origin.
    if (watchedObject->ActiveInHierarchy()) {
        targetObject->ResetToDefault();
    } else {
        targetObject->ToNextPosition();
    }
}

void FireNotificationOnEnable::RaiseOnLayoutChanged() {
    if (checkingObj) checkingObj->CalledWhenOnEnableInOtherObject();
}

void ToggleEvent::Awake() {
    Answers("OnClick", &ToggleEvent::OnClick);
    Answers("OnSelect", &ToggleEvent::OnSelect);
}

void ToggleEvent::OnClick() {
    if (!object1 || !object2) return;
    object1->ActivateAction();
    object2->ActivateAction();
    if (buttonCollider) buttonCollider->SetEnabled(false);
    // Flips on each click that finds both objects: 1 becomes -1 for the way out, and -1 becomes 1
    // for the way back.
    direction = direction == 1 ? -1 : 1;
}

void ToggleEvent::OnSelect(bool selected) {
    // Only losing the selection while direction is -1, that is after an outward click, triggers
    // the way back.
    if (selected || !IsActiveAndEnabled() || direction != -1) return;
    // Prepares the return leg even if the outward move has not finished; the OnClick that follows
    // then plays it and sets direction back to 1.
    if (object1) object1->ChangeWhenEnded();
    if (object2) object2->ChangeWhenEnded();
    OnClick();
}

}  // namespace zentorra
