/*
 * Keeps one set of progression callbacks per engine and answers each question through it, or with
 * a fixed fallback.
 */
#include "app/core/ProgressionHooks.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {

void SetProgressionHooks(ProgressionHooks hooks) {
    // Replaces the whole set: a callback left empty in the new one goes back to its fallback.
    if (auto* state = engine::StaticState<ProgressionHooks>()) *state = std::move(hooks);
}

std::int32_t VipLevel(std::int32_t fromPoints) {
    const auto* state = engine::StaticState<ProgressionHooks>();
    // Calling an empty std::function throws, so it is tested first.
    return state != nullptr && state->vipLevel ? state->vipLevel(fromPoints) : 1;
}

bool IsSpecialActive(std::string_view hhId) {
    const auto* state = engine::StaticState<ProgressionHooks>();
    return state != nullptr && state->isSpecialActive && state->isSpecialActive(hhId);
}

}  // namespace zentorra
