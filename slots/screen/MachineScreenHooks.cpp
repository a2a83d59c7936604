/*
 * Setter and getter share one engine-held set: installing replaces it whole, unset hooks included,
 * and does nothing outside an engine.
 */
#include "slots/screen/MachineScreenHooks.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {

void SetMachineScreenHooks(MachineScreenHooks hooks) {
    if (auto* state = engine::StaticState<MachineScreenHooks>()) *state = std::move(hooks);
}

const MachineScreenHooks* CurrentMachineScreenHooks() {
    return engine::StaticState<MachineScreenHooks>();
}

}  // namespace zentorra
