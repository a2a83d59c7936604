/*
 * Finds an object's counterpart in a copied template by climbing the parents and collecting their
 * names into a path such as "Panel/Label".
 */
#include "debug/CopiedRefs.h"

namespace zentorra::debug {

engine::GameObject* SamePlaceIn(const engine::GameObject& original, engine::GameObject& copy,
                                const engine::GameObject& target) {
    if (&target == &original) return &copy;
    std::string path;
    for (const engine::GameObject* at = &target; at != nullptr; at = at->Parent()) {
        if (at == &original) return copy.FindChild(path);
        path.insert(0, path.empty() ? at->Name() : at->Name() + "/");
    }
    // The target lies outside the template; MoveIntoCopy then leaves the reference unchanged.
    return nullptr;
}

}  // namespace zentorra::debug
