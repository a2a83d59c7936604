/*
 * Places a debug window through its three object references, skipping any that is unset. Parking
 * leaves root and camera active.
 */
#include "debug/WindowPlacement.h"

#include "engine/ui/Transform.h"

namespace zentorra::debug {

void WindowPlacement::Show() const {
    if (root) root->SetActive(true);
    if (camera) camera->SetActive(true);
}

// Replaces x alone: resting {900, 10, 0} with x 420 gives {420, 10, 0}.
void WindowPlacement::Centre(float x) const {
    Show();
    if (background) background->SetActive(true);
    if (root) engine::ui::Transform::Of(*root).SetLocalPosition({x, resting.y, resting.z});
}

void WindowPlacement::Park() const {
    if (background) background->SetActive(false);
    if (root) engine::ui::Transform::Of(*root).SetLocalPosition(resting);
}

}  // namespace zentorra::debug
