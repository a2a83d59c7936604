#pragma once
// A copy of a template object keeps the template's references as they were: those that point
// into the template itself are moved here to the same place in the copy.

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zentorra::debug {

// The object at `target`'s place under `copy`, when `target` lies under `original`.
engine::GameObject* SamePlaceIn(const engine::GameObject& original, engine::GameObject& copy,
                                const engine::GameObject& target);

template <class T>
void MoveIntoCopy(const engine::GameObject& original, engine::GameObject& copy,
                  engine::Ref<T>& ref) {
    if (!ref) return;
    engine::GameObject* place = nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        place = SamePlaceIn(original, copy, *ref);
        if (place != nullptr) ref = place;
    } else {
        place = SamePlaceIn(original, copy, ref->gameObject());
        if (place != nullptr) ref = place->template GetComponent<T>();
    }
}

}  // namespace zentorra::debug
