/*
 * Asks one replaceable, engine-wide check whether an object's feature is unlocked, and answers yes
 * when the engine state or the check is absent.
 */
#include "ui/FeatureGate.h"

#include "engine/loop/Engine.h"

namespace zentorra::FeatureGate {

namespace {
struct Gate {
    CreeperCheck check;
};
}  // namespace

void SetCreeperCheck(CreeperCheck check) {
    if (auto* gate = engine::StaticState<Gate>()) gate->check = std::move(check);
}

bool IsUnlocked(const engine::GameObject& object) {
    const auto* gate = engine::StaticState<Gate>();
    return gate == nullptr || !gate->check || gate->check(object);
}

}  // namespace zentorra::FeatureGate
