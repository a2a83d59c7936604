#pragma once
// Behaviours that show, hide or unlock things after a delay. Their delayed calls and sequences
// stop with their object.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class BoxCollider;
class UIButton;
}  // namespace engine::ui

namespace zentorra {

// Shows the listed objects one by one, `interval` apart, after `delay`.
class ActivateSequence : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    float interval = 0.3F;
    float delay = 0;
    bool deactivateSelfWhenFinished = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideAll();
    engine::Routine Sequence();
};

// A behaviour whose delayed call "Deactivate" hides its own object.
class SelfDeactivating : public engine::Behaviour {
public:
    void Deactivate() { gameObject().SetActive(false); }

protected:
    void DeactivateAfter(float seconds);
};

class DeactivateAfterDelay : public SelfDeactivating {
public:
    float delay = 3;

protected:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
};

// Hides its object `delay` seconds after the message "DestinationReached".
class DeactivateOnDestinationReached : public SelfDeactivating {
public:
    float delay = 0;
    void DestinationReached();

protected:
    void Awake() override;
};

class DisableButtonAfterClick : public engine::Behaviour {
public:
    float disabledSeconds = 1;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnClick();
    void Reenable();
    engine::Ref<engine::ui::BoxCollider> collider_;
};

class DisableButtonUntilTime : public engine::Behaviour {
public:
    float seconds = 0.5F;
    bool runOnResume = true;
    float onResumeSeconds = 0.5F;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

private:
    void DisableFor(float time);
    void EnableButton();
    engine::Ref<engine::ui::UIButton> button_;
};

// Its touch area goes off (on, with `inverse`) when enabled, and turns round after `time`.
class DisableColliderUntilTime : public engine::Behaviour {
public:
    float time = 0.5F;
    bool inverse = false;

protected:
    void OnEnable() override;

private:
    void Flip();
};

class DisableSelfTimer : public SelfDeactivating {
public:
    float time = 0;

protected:
    void OnEnable() override;
};

class DisableSelfWhenTold : public SelfDeactivating {
public:
    float delay = 0;
    void DisableSelf();

protected:
    void OnEnable() override { CancelInvoke(); }
};

class EnableWhenTold : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    float delay = 0;
    void EnableTarget();

private:
    void Activate();
};

}  // namespace zentorra
