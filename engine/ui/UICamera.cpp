/*
 * Maps points between world units, screen pixels (y up) and window pixels (y down), and picks a
 * camera by tag, layer or hierarchy. The maps share one scale, and each puts the position of the
 * camera's object at the centre of the viewport. Lookups by tag and layer go through list(), so
 * they skip disabled cameras and prefer the lowest depth.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"

namespace engine::ui {

void UICamera::SetOrthographicSize(float size) {
    // Zero or less becomes 0.001, because the size is a divisor in PixelsPerUnit and windowMap.
    orthographicSize_ = size > 0 ? size : 1e-3F;
}

Rect UICamera::pixelRect() const {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

float UICamera::PixelsPerUnit() const {
    // The size is half the visible height: a viewport 960 pixels high with size 2 gives 960 / (2 *
    // 2) = 240 pixels per unit.
    return pixelRect().height / (2 * orthographicSize_);
}

Vec3 UICamera::WorldToScreenPoint(Vec3 world) const {
    const Rect pixels = pixelRect();
    const Vec3 eye = Transform::PositionOf(gameObject());
    const float k = PixelsPerUnit();
    // The z result is the offset from the eye in world units, not scaled to pixels, so
    // ScreenToWorldPoint can add it back unchanged.
    return {pixels.x + pixels.width / 2 + (world.x - eye.x) * k,
            pixels.y + pixels.height / 2 + (world.y - eye.y) * k, world.z - eye.z};
}

Vec3 UICamera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect pixels = pixelRect();
    const Vec3 eye = Transform::PositionOf(gameObject());
    const float k = PixelsPerUnit();
    // A viewport without height has no inverse map, so its points land on the eye's x and y
    // instead of being divided by zero.
    if (k <= 0) return {eye.x, eye.y, eye.z + screen.z};
    return {eye.x + (screen.x - pixels.x - pixels.width / 2) / k,
            eye.y + (screen.y - pixels.y - pixels.height / 2) / k, eye.z + screen.z};
}

Vec2 UICamera::WorldToWindow(Vec2 world) const {
    return windowMap().ToWindow(world);
}

UICamera::WindowMap UICamera::windowMap() const {
    const Rect pixels = pixelRect();
    const Vec3 eye = Transform::PositionOf(gameObject());
    // The viewport's centre is turned to count down from the top edge: on a screen 1000 pixels
    // high, a viewport at y 0 and 400 high has its centre at 1000 - (0 + 200) = 800.
    return {eye.x, eye.y, pixels.x + pixels.width / 2,
            static_cast<float>(Screen::height()) - (pixels.y + pixels.height / 2),
            pixels.height / (2 * orthographicSize_)};
}

Vec2 UICamera::WindowToWorld(Vec2 window) const {
    const Vec3 world =
        ScreenToWorldPoint({window.x, static_cast<float>(Screen::height()) - window.y, 0});
    return {world.x, world.y};
}

std::vector<UICamera*> UICamera::list() {
    std::vector<UICamera*> cameras;
    for (UICamera* camera : FindObjectsOfType<UICamera>()) {
        if (camera->Enabled()) cameras.push_back(camera);
    }
    // The stable sort keeps cameras of equal depth in the order the search gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const UICamera* a, const UICamera* b) { return a->depth() < b->depth(); });
    return cameras;
}

UICamera* UICamera::main() {
    for (UICamera* camera : list()) {
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

UICamera* UICamera::FindCameraForLayer(int layer) {
    for (UICamera* camera : list()) {
        if (camera->Draws(layer)) return camera;
    }
    return nullptr;
}

UICamera* UICamera::ForObject(const GameObject& object) {
    // A camera on the object or above it wins over one elsewhere under the top object. These two
    // steps do not look at the culling mask; the last one does, and may give nullptr.
    if (auto* above = object.GetComponentInParent<UICamera>()) return above;
    if (auto* below = object.Root().GetComponentInChildren<UICamera>()) return below;
    return FindCameraForLayer(object.Layer());
}

}  // namespace engine::ui
