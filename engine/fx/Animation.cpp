/*
 * Play loads a countdown from the clip's length, and Update drains it by the frame time until
 * nothing remains.
 */
#include "engine/fx/Animation.h"

#include "engine/loop/Time.h"

namespace engine::fx {

bool Animation::Play() {
    if (!IsActiveAndEnabled()) return false;
    remaining_ = length > 0 ? length : 0;
    ++playCount_;
    return true;
}

void Animation::Update() {
    if (remaining_ > 0) remaining_ -= Time::deltaTime();
}

}  // namespace engine::fx
