/*
 * Keeps one set of hooks in the engine's static state and hands it out by reference.
 */
#include "ui/BackKeyHooks.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {

// Replaces the whole set: a hook left empty in the argument is cleared.
void SetBackKeyHooks(BackKeyHooks hooks) {
    if (auto* state = engine::StaticState<BackKeyHooks>()) *state = std::move(hooks);
}

const BackKeyHooks& GetBackKeyHooks() {
    static const BackKeyHooks none;
    const auto* state = engine::StaticState<BackKeyHooks>();
    return state != nullptr ? *state : none;
}

}  // namespace zentorra
