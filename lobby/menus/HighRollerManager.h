#pragma once
// High-roller mode: a lobby-wide switch between the normal lobby and a high-stakes one, for the
// whole run of the app (every start begins in normal mode). While it is on, machines are
// entered at the price 100 and their price label reads "NO LIMIT"; while it switches, taps on
// the tiles are ignored. A toggle plays the lobby's toggle tweens (forward to the normal look,
// in reverse to the high-roller look) and particles, posts "OnHighRollerChange" and pushes the
// carousel one way or the other for half the transition, then lets it settle.

#include <vector>

#include "app/core/NotificationNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITweener.h"

namespace zentorra {

class UICarousel;

class HighRollerManager : public engine::Behaviour {
public:
    static constexpr NotificationName kOnHighRollerChange{"OnHighRollerChange"};

    std::vector<engine::Ref<engine::ui::UITweener>> toggleTweens;
    // Seconds: every toggle tween's duration, and the carousel's push plus its settle.
    float transitionTime = 1.2f;
    engine::Ref<UICarousel> menuCarousel;
    // The torque given to the carousel's hinge each frame of the push.
    float spinMenuSpeed = 200;
    engine::Ref<engine::ui::ParticleSystem> transitionParticles;

    static bool isEnabled();
    static bool isTransitioning();
    // For a reader's tests: the flags as a transition would leave them.
    static void SetEnabled(bool enabled);
    static void SetTransitioning(bool transitioning);

    void ToggleHighRollerMode();
    bool getHighRollerMode() const { return isEnabled(); }

protected:
    // A lobby re-entered in the mode shows its high-roller look again.
    void Start() override;

private:
    void doTransition();
    engine::Routine SpinCarousel(bool on);
    void SetUserSpinning(bool enabled);
};

// The lobby's toggle button; the manager is found in the scene when the button wakes.
class ButtonToggleHighRoller : public engine::Behaviour {
public:
    engine::Ref<HighRollerManager> highRollerManager;
    void OnClick();

protected:
    void Awake() override;
};

// Shows `target` in one of the two modes (`state` true: in high-roller mode), `showDelay` or
// `hideDelay` seconds after a change; a quick second toggle cancels the first change.
class ActivateBasedOnHighRoller : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    bool state = true;
    float showDelay = 0;
    float hideDelay = 0;

    void Change();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnHighRollerChange();
};

// Listens to the switch and changes nothing: the jackpot stays shown in both modes.
class HideUIJackpotIfHighRoller : public engine::Behaviour {
public:
    void Show(bool state, float delay);

protected:
    void Awake() override;

private:
    void OnHighRollerChange();
};

}  // namespace zentorra
