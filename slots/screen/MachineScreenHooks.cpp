#include "slots/screen/MachineScreenHooks.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {

void SetMachineScreenHooks(MachineScreenHooks hooks) {
    if (auto* state = engine::StaticState<MachineScreenHooks>()) *state = std::move(hooks);
}

bool PlayMiniGame() {
    const auto* state = engine::StaticState<MachineScreenHooks>();
    if (state == nullptr || !state->playMiniGame) return false;
    state->playMiniGame();
    return true;
}

bool WaitForCoinsToUpdateStats() {
    const auto* state = engine::StaticState<MachineScreenHooks>();
    return state != nullptr && state->waitForCoins && state->waitForCoins();
}

const MachineScreenHooks* CurrentMachineScreenHooks() {
    return engine::StaticState<MachineScreenHooks>();
}

}  // namespace zentorra
