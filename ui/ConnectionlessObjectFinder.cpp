/*
 * Looks at direct children only and stops at the first active one; without children the answer is
 * false.
 */
#include "ui/ConnectionlessObjectFinder.h"

#include <algorithm>

namespace zentorra {

bool ConnectionlessObjectFinder::AnyWindowOpen() const {
    const auto& children = gameObject().Children();
    return std::any_of(children.begin(), children.end(),
                       [](const engine::GameObject* child) { return child->ActiveInHierarchy(); });
}

}  // namespace zentorra
