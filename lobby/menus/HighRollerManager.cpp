#include "lobby/menus/HighRollerManager.h"

#include "engine/loop/Engine.h"

namespace zentorra {
namespace {
struct HighRollerState {
    bool enabled = false;
    bool transitioning = false;
};
HighRollerState& State() { return engine::EngineState<HighRollerState>(); }
}  // namespace

bool HighRollerManager::isEnabled() { return State().enabled; }
bool HighRollerManager::isTransitioning() { return State().transitioning; }
void HighRollerManager::SetEnabled(bool enabled) { State().enabled = enabled; }
void HighRollerManager::SetTransitioning(bool transitioning) { State().transitioning = transitioning; }

}  // namespace zentorra
