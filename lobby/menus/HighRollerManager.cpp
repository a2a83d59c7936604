/*
 * Keeps the mode's two flags and plays the switch between the looks. The flags are held by the
 * engine and not by a manager, so they outlast the lobby's objects. A toggle flips the mode before
 * anything else happens, so listeners to the notification already read the new one. The
 * transitioning flag is raised only by the carousel's routine; without a carousel a toggle does
 * not raise it.
 */
#include "lobby/menus/HighRollerManager.h"

#include <functional>

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/fx/HingeJoint.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/BoxCollider.h"
#include "ui/carousel/UICarousel.h"

namespace zentorra {
namespace {
struct HighRollerState {
    bool enabled = false;
    bool transitioning = false;
};
HighRollerState& State() {
    return engine::EngineState<HighRollerState>();
}
}  // namespace

bool HighRollerManager::isEnabled() {
    return State().enabled;
}
bool HighRollerManager::isTransitioning() {
    return State().transitioning;
}
void HighRollerManager::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
void HighRollerManager::SetTransitioning(bool transitioning) {
    State().transitioning = transitioning;
}

void HighRollerManager::Start() {
    // A spin cut short when its lobby goes away may not reach its own reset, while the flag lives
    // on; clearing it here keeps the new lobby's tiles from ignoring taps.
    SetTransitioning(false);
    if (isEnabled()) doTransition();
}

void HighRollerManager::ToggleHighRollerMode() {
    SetEnabled(!isEnabled());
    doTransition();
}

void HighRollerManager::doTransition() {
    const bool on = isEnabled();
    for (const auto& tween : toggleTweens) {
        if (!tween) continue;
        // Each tween's own delay and duration are overwritten, so that all start together and end
        // with the transition.
        tween->delay = 0;
        tween->duration = transitionTime;
        tween->Play(!on);
    }
    if (transitionParticles) transitionParticles->Play();
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), kOnHighRollerChange);
    }
    if (menuCarousel) StartCoroutine(SpinCarousel(on));
}

engine::Routine HighRollerManager::SpinCarousel(bool on) {
    SetTransitioning(true);
    SetUserSpinning(false);
    // With the default 1.2 seconds the hinge is pushed for 0.6 and left to settle for 0.6; the
    // torque is 200 when the mode turns on and -200 when it turns off. The carousel is tested
    // again each frame because it may go away between frames.
    const double end = engine::Time::time() + transitionTime * 0.5;
    const float torque = on ? spinMenuSpeed : -spinMenuSpeed;
    while (engine::Time::time() < end) {
        if (menuCarousel && menuCarousel->hingeJoint) menuCarousel->hingeJoint->AddTorque(torque);
        co_await engine::WaitForFrames{};
    }
    co_await engine::WaitForSeconds{transitionTime * 0.5};
    SetTransitioning(false);
    SetUserSpinning(true);
}

// The player's swipes reach the wheel through its hinge's touch collider.
void HighRollerManager::SetUserSpinning(bool enabled) {
    if (!menuCarousel || !menuCarousel->hingeJoint) return;
    if (auto* collider = menuCarousel->hingeJoint->GetComponent<engine::ui::BoxCollider>()) {
        // Only the touch collider is switched, so the hinge still takes the torque while swipes
        // are shut out.
        collider->SetEnabled(enabled);
    }
}

void ButtonToggleHighRoller::Awake() {
    if (!highRollerManager) highRollerManager = engine::FindObjectOfType<HighRollerManager>();
}

void ButtonToggleHighRoller::OnClick() {
    if (highRollerManager) highRollerManager->ToggleHighRollerMode();
}

void ActivateBasedOnHighRoller::Awake() {
    ObserveNotification(*this, HighRollerManager::kOnHighRollerChange,
                        &ActivateBasedOnHighRoller::OnHighRollerChange);
}

void ActivateBasedOnHighRoller::Start() {
    // The first state is applied at once, without either delay.
    Change();
}

void ActivateBasedOnHighRoller::Change() {
    if (target) target->SetActive(state == HighRollerManager::isEnabled());
}

void ActivateBasedOnHighRoller::OnHighRollerChange() {
    // Drops a change still waiting from an earlier toggle, so only the latest one runs. The delay
    // follows from the new mode: with state false, turning the mode on makes shown false and picks
    // hideDelay. Change compares again when it fires.
    CancelInvoke();
    const bool shown = state == HighRollerManager::isEnabled();
    Invoke("Change", &ActivateBasedOnHighRoller::Change, shown ? showDelay : hideDelay);
}

void HideUIJackpotIfHighRoller::Awake() {
    ObserveNotification(*this, HighRollerManager::kOnHighRollerChange,
                        &HideUIJackpotIfHighRoller::OnHighRollerChange);
}

void HideUIJackpotIfHighRoller::Show(bool /*state*/, float /*delay*/) {}

void HideUIJackpotIfHighRoller::OnHighRollerChange() {}

}  // namespace zentorra
