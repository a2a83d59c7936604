/*
 * Keeps the names of active specials in a set held by the engine's static state; without that
 * state, queries answer false and changes are dropped.
 */
#include "progression/SpecialsManager.h"

#include <set>
#include <string>

#include "engine/loop/Engine.h"

namespace zentorra {
namespace {

struct Active {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> ids;
};

}  // namespace

bool SpecialsManager::IsActive(std::string_view hhId) {
    const Active* active = engine::StaticState<Active>();
    return active != nullptr && active->ids.contains(hhId);
}

void SpecialsManager::SetActive(std::string_view hhId, bool active) {
    Active* state = engine::StaticState<Active>();
    if (state == nullptr) return;
    if (active) {
        state->ids.emplace(hhId);
    } else if (auto it = state->ids.find(hhId); it != state->ids.end()) {
        state->ids.erase(it);
    }
}

}  // namespace zentorra
