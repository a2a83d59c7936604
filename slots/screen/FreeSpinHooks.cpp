/*
 * Keeps one set of free-spin hooks per engine. Setting replaces the whole set; calling or asking
 * reads it afresh, and an empty hook or absent state means no call or the answer false.
 */
#include "slots/screen/FreeSpinHooks.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {

void SetFreeSpinScreenHooks(FreeSpinScreenHooks hooks) {
    if (auto* state = engine::StaticState<FreeSpinScreenHooks>()) *state = std::move(hooks);
}

void CallFreeSpinHook(std::function<void()> FreeSpinScreenHooks::*hook) {
    const auto* state = engine::StaticState<FreeSpinScreenHooks>();
    if (state != nullptr && state->*hook) (state->*hook)();
}

bool AskFreeSpinHook(std::function<bool()> FreeSpinScreenHooks::*hook) {
    const auto* state = engine::StaticState<FreeSpinScreenHooks>();
    return state != nullptr && state->*hook && (state->*hook)();
}

}  // namespace zentorra
