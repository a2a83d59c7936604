/*
 * Keeps the alive flag that an object shares with its Refs.
 */
#include "engine/core/Object.h"

namespace engine {

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    destroyed_ = true;
    if (lifeline_) lifeline_->alive = false;
}

std::shared_ptr<const detail::Lifeline> Object::Lifeline() const {
    if (!lifeline_) {
        lifeline_ = std::make_shared<detail::Lifeline>();
        // A Ref first taken after destruction must read empty too.
        lifeline_->alive = !destroyed_;
    }
    return lifeline_;
}

}  // namespace engine
