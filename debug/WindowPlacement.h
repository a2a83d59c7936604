#pragma once
// The debug panels' movable window: shown with its camera, centred over a background that takes
// the clicks behind it, or parked back at its resting place without the background.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Geometry.h"

namespace zentorra::debug {

struct WindowPlacement {
    const engine::Ref<engine::GameObject>& root;
    const engine::Ref<engine::GameObject>& camera;
    const engine::Ref<engine::GameObject>& background;
    engine::ui::Vec3 resting;

    void Show() const;
    void Centre(float x) const;
    void Park() const;
};

}  // namespace zentorra::debug
