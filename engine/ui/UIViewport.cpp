/*
 * Turns two world markers into a viewport in fractions of the screen and sets it on the object's
 * camera.
 */
#include "engine/ui/UIViewport.h"

#include <algorithm>

#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

void UIViewport::Apply() {
    auto* camera = gameObject().GetComponent<UICamera>();
    if (camera == nullptr || !sourceCamera || !topLeft || !bottomRight) return;
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    if (width <= 0 || height <= 0) return;
    const Vec3 tl = sourceCamera->WorldToScreenPoint(Transform::PositionOf(*topLeft));
    const Vec3 br = sourceCamera->WorldToScreenPoint(Transform::PositionOf(*bottomRight));
    // On a 1000 by 500 screen, corners (100, 400) and (600, 100) give x 0.1, y 0.2, width 0.5 and
    // height 0.6.
    const Rect viewport{tl.x / width, br.y / height, (br.x - tl.x) / width, (tl.y - br.y) / height};
    camera->SetRect(viewport);
    // Level or crossed markers give no positive height, and the camera then keeps its previous
    // orthographic size.
    if (viewport.height > 0) camera->SetOrthographicSize(fullSize / viewport.height);
}

}  // namespace engine::ui
