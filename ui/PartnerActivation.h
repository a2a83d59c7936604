#pragma once
// Behaviours that switch other objects with their own: partners, parents and children, saved
// transforms, and the watcher that drives a position mover.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace engine::ui {
class BoxCollider;
}

namespace zentorra {

class MoveToPosition;
using ObjectRefs = std::vector<engine::Ref<engine::GameObject>>;

// The placement a child had and is to get back (see the anchoring's child moves).
struct ChildTransform {
    engine::ui::Vec3 Position;
    engine::ui::Vec3 Rotation;
    engine::ui::Vec3 Scale{1, 1, 1};
    engine::ui::Vec3 originalPosition;
    engine::ui::Vec3 originalRotation;
    engine::ui::Vec3 originalScale{1, 1, 1};

    ChildTransform() = default;
    ChildTransform(engine::ui::Vec3 position, engine::ui::Vec3 rotation, engine::ui::Vec3 scale)
        : originalPosition(position), originalRotation(rotation), originalScale(scale) {}
};

class ActivateGameObjectOnStartup : public engine::Behaviour {
public:
    ObjectRefs activateGameObject;

protected:
    void Start() override;
};

class ActivePartners : public engine::Behaviour {
public:
    ObjectRefs partners;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Activates its partners on the first frame after it is enabled (a partner behind a locked
// feature stays hidden) and hides them when it is disabled.
class DisablePartner : public engine::Behaviour {
public:
    ObjectRefs partnersToDisable;
    bool enablePartner = true;
    bool disablePartner = true;

protected:
    void OnEnable() override { pending_ = true; }
    void Update() override;
    void OnDisable() override;

private:
    bool pending_ = false;
};

class DisablePartners : public engine::Behaviour {
public:
    ObjectRefs Partners;
    void disable();
};

class DeactivateParentWhenAllChildrenAreInactive : public engine::Behaviour {
protected:
    void Update() override;
};

class UnparentChildrenOnAwake : public engine::Behaviour {
public:
    bool destroySelf = true;

protected:
    void Awake() override;
};

class ToggleOtherTransformWhenActive : public engine::Behaviour {
public:
    struct SavedTransform {
        engine::ui::Vec3 localPosition;
        engine::ui::Vec3 localEulerAngles;
        engine::ui::Vec3 localScale{1, 1, 1};
    };
    engine::Ref<engine::GameObject> transformToEffect;
    SavedTransform enabled;
    SavedTransform disabled;

protected:
    void OnEnable() override { Apply(enabled); }
    void OnDisable() override { Apply(disabled); }

private:
    void Apply(const SavedTransform& saved);
};

class MoveInsteadOfDisable : public engine::Behaviour {
public:
    engine::ui::Vec3 awayPosition;
    engine::ui::Vec3 defaultPosition;
    void MoveAway(bool away);

protected:
    void Start() override;
};

// Points the toolkit's activate-on-click of its object at the object tagged so.
class AttachToUIActivate : public engine::Behaviour {
public:
    std::string activateObjectTag;

protected:
    void OnEnable() override;
};

class EnableAfterDataIsLoaded : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> enableGameObject;

protected:
    void Awake() override;

private:
    void OnPlayerDataLoaded();
};

// While the watched object is active the mover keeps to its default place, else it moves on.
class CheckObjectActive : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> watchedObject;
    engine::Ref<MoveToPosition> targetObject;
    void CalledWhenOnEnableInOtherObject();
};

// Asks its watcher to check when enabled and on each layout change (RaiseOnLayoutChanged).
class FireNotificationOnEnable : public engine::Behaviour {
public:
    engine::Ref<CheckObjectActive> checkingObj;
    void RaiseOnLayoutChanged();

protected:
    void Start() override {
        listener_.Register(*this, [this] { RaiseOnLayoutChanged(); });
    }
    void OnEnable() override { RaiseOnLayoutChanged(); }
    void OnDestroy() override { listener_.Unregister(); }

private:
    LayoutListener listener_;
};

// A button that moves two objects out and back.
class ToggleEvent : public engine::Behaviour {
public:
    engine::Ref<engine::ui::BoxCollider> buttonCollider;
    engine::Ref<MoveToPosition> object1;
    engine::Ref<MoveToPosition> object2;
    std::int32_t direction = 1;

    void OnClick();
    void OnSelect(bool selected);

protected:
    void Awake() override;
};

}  // namespace zentorra
