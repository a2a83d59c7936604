#pragma once
// Whether an object's feature is unlocked for the player. The feature locker installs its
// creeper check; until then every feature counts as unlocked.

#include <functional>

#include "engine/core/GameObject.h"

namespace zentorra::FeatureGate {

using CreeperCheck = std::function<bool(const engine::GameObject&)>;

// An empty check goes back to "unlocked".
void SetCreeperCheck(CreeperCheck check);
bool IsUnlocked(const engine::GameObject& object);

}  // namespace zentorra::FeatureGate
