/*
 * Answers name and teardown questions through the owner, so attach the component first.
 */
#include "engine/core/Component.h"

namespace engine {

const std::string& Component::Name() const {
    return owner_->Name();
}

bool Component::IsDestroying() const {
    return destroyRequested_ || destroying_ || owner_->IsDestroying();
}

}  // namespace engine
