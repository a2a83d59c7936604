/*
 * Each anchoring goes through the same steps: ContainerRect picks a rectangle, ComputeAnchorPoint
 * picks a point on it, and Anchor turns that into a world position, then applies the locked depth
 * and limits in local space. Anchorings are started by Start and Update, by a delayed call after
 * enabling, and by the root's scale changes. AnchorMod behaviours configure the anchor on their
 * own object and listen to onAnchor.
 */
#include "ui/anchor/UIAnchor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace zentorra {

using engine::ui::Rect;
using engine::ui::Transform;
using engine::ui::Vec2;
using engine::ui::Vec3;

void UIAnchor::Awake() {
    FindRoot();
}

void UIAnchor::FindRoot() {
    // Awake and every anchoring come through here, so the search repeats until a root is found,
    // and the early return keeps the listener from being added twice.
    if (root_) return;
    root_ = engine::ui::UIRoot::Find(gameObject());
    if (root_)
        scaleListener_ = root_->onScaleChanged().Add([self = Self().As<UIAnchor>()] {
            if (self) self->Anchor();
        });
}

void UIAnchor::OnDestroy() {
    if (root_) root_->onScaleChanged().Remove(scaleListener_);
}

void UIAnchor::Start() {
    mNeedsHalfPixelOffset = false;
    // The depth must be captured before the first anchoring moves the element.
    if (lockZ) UpdateLockZ();
    if (!uiCamera) uiCamera = engine::ui::UICamera::FindCameraForLayer(gameObject().Layer());
    // A camera that is not an ancestor is replaced by the nearest parent camera; if there is none,
    // the camera found so far stays.
    if (ForceParentCamera && (!uiCamera || !gameObject().IsDescendantOf(uiCamera->gameObject()))) {
        if (auto* parentCamera = gameObject().GetComponentInParent<engine::ui::UICamera>()) {
            uiCamera = parentCamera;
        }
    }
    if (!runOnce) Anchor();
}

void UIAnchor::Update() {
    if (!runOnce) Anchor();
}

void UIAnchor::OnEnable() {
    // This delayed call also runs with runOnce set, where Start and Update place nothing.
    Invoke("Anchor", &UIAnchor::Anchor, 0.3);
}

void UIAnchor::UpdateLockZ() {
    lockedZPosition = Transform::Of(gameObject()).localPosition().z;
    // Recording the flag lets Anchor capture the depth again only when lockZ has been toggled.
    wasLockZ = lockZ;
}

void UIAnchor::InactiveInitialize() {
    Awake();
    Start();
    // Start skips the placing when runOnce is set, so it is asked for explicitly here.
    Anchor();
}

std::optional<Rect> UIAnchor::ContainerRect(bool& screenMode) const {
    screenMode = false;
    const auto screenWidth = static_cast<float>(engine::ui::Screen::width());
    const auto screenHeight = static_cast<float>(engine::ui::Screen::height());
    // The first container set wins, in the order panel, widget, object, camera. Anchor picks its
    // coordinate space in the same order, so the two must be changed together.
    if (panelContainer) {
        if (panelContainer->clipping() != engine::ui::Clipping::None) {
            const auto clip = panelContainer->clipRange();
            // The clip range is given by its centre, the Rect by its lower left corner: centre 0
            // and width 400 give x = -200 when pixelOffset is zero.
            return Rect{clip.x - clip.width / 2 + pixelOffset.x,
                        clip.y - clip.height / 2 + pixelOffset.y, clip.width, clip.height};
        }
        // Root units per screen pixel; a minimised screen has none.
        if (screenWidth <= 0 || screenHeight <= 0) return std::nullopt;
        // With an active height of 1080 on a 1280x720 screen, half is 0.75 and the rectangle is
        // 1920x1080 units centred on the origin. Without a root, one unit is one pixel.
        const float half =
            root_ ? static_cast<float>(root_->activeHeight()) / screenHeight * 0.5F : 0.5F;
        return Rect{-screenWidth * half, -screenHeight * half, screenWidth * half * 2,
                    screenHeight * half * 2};
    }
    if (widgetContainer) {
        const Vec3 s = Transform::Of(widgetContainer->gameObject()).localScale();
        const Vec3 p = Transform::Of(widgetContainer->gameObject()).localPosition();
        const Vec2 z = widgetContainer->relativeSize();
        const Vec2 o = widgetContainer->pivotOffset();
        // Size is scale times relativeSize. A height of 50 with a pivotOffset.y of 0.5 puts the
        // bottom edge 25 below the widget's position.
        return Rect{p.x + o.x * s.x * z.x + pixelOffset.x,
                    p.y + pixelOffset.y + (o.y - 1) * s.y * z.y, s.x * z.x, s.y * z.y};
    }
    if (transformObject) {
        const Vec3 s = Transform::Of(*transformObject).localScale();
        const Vec3 p = Transform::Of(*transformObject).localPosition();
        // The object's scale serves as its size and its position as the top left corner, hence the
        // subtraction of the height.
        return Rect{p.x + pixelOffset.x, p.y + pixelOffset.y - s.y, s.x, s.y};
    }
    if (uiCamera) {
        if (screenWidth <= 0 || screenHeight <= 0) return std::nullopt;
        screenMode = true;
        return uiCamera->pixelRect();
    }
    return std::nullopt;
}

std::optional<UIAnchor::AnchorPoint> UIAnchor::ComputeAnchorPoint() const {
    bool screenMode = false;
    const auto rect = ContainerRect(screenMode);
    if (!rect) return std::nullopt;
    // Start from the centre; the two switches then move x and y independently, so Left keeps y
    // centred and Top keeps x centred.
    float x = rect->x + rect->width / 2;
    float y = rect->y + rect->height / 2;
    switch (side) {
        case Side::BottomLeft:
        case Side::Left:
        case Side::TopLeft:
            x = rect->x;
            break;
        case Side::TopRight:
        case Side::Right:
        case Side::BottomRight:
            x = rect->x + rect->width;
            break;
        default:
            break;
    }
    switch (side) {
        case Side::TopLeft:
        case Side::Top:
        case Side::TopRight:
            y = rect->y + rect->height;
            break;
        case Side::BottomLeft:
        case Side::Bottom:
        case Side::BottomRight:
            y = rect->y;
            break;
        default:
            break;
    }
    // relativeOffset is a fraction of the rectangle: 0.1 on a width of 200 adds 20.
    x += rect->width * relativeOffset.x + pixelOffset.x;
    y += rect->height * relativeOffset.y + pixelOffset.y;
    if (pixelPerfect) {
        // nearbyint under the default rounding mode: halves to the even neighbour.
        x = std::nearbyint(x);
        y = std::nearbyint(y);
    }
    return AnchorPoint{{x, y}, screenMode};
}

void UIAnchor::Anchor() {
    if (!Enabled()) return;
    FindRoot();
    if (lockZ != wasLockZ) UpdateLockZ();
    const auto point = ComputeAnchorPoint();
    // Without a rectangle the element stays where it is and onAnchor is not called.
    if (!point) return;
    Transform& own = Transform::Of(gameObject());
    const Vec3 current = own.position();
    Vec3 world;
    if (point->screenMode) {
        float x = point->point.x;
        float y = point->point.y;
        if (uiCamera->orthographic() && halfPixelOffset && mNeedsHalfPixelOffset) {
            x -= 0.5F;
            y += 0.5F;
        }
        // Passing the element's own distance from the camera back in keeps its depth while x and y
        // change.
        const float depth = uiCamera->WorldToScreenPoint(current).z;
        world = uiCamera->ScreenToWorldPoint({x, y, depth});
    } else {
        engine::GameObject* space = nullptr;
        if (panelContainer) {
            space = &panelContainer->gameObject();
        } else if (widgetContainer) {
            // The widget's rectangle was built from its local position, so it lies in the parent's
            // space; a panel's lies in the panel's own.
            space = widgetContainer->gameObject().Parent();
        } else if (transformObject) {
            space = transformObject->Parent();
        }
        const Vec3 local{point->point.x, point->point.y, 0};
        world = space != nullptr ? Transform::Of(*space).TransformPoint(local) : local;
        // The point was converted with z = 0, so the element's own world depth is put back.
        world.z = current.z;
    }
    if (!(world == current)) own.SetPosition(world);
    Vec3 local = own.localPosition();
    if (lockZ && engine::Application::IsPlaying()) local.z = lockedZPosition;
    if (limits.enabled) {
        // Limits are in the parent's units. std::clamp needs each minimum to be no greater than
        // its maximum.
        local.x = std::clamp(local.x, limits.minimum.x, limits.maximum.x);
        local.y = std::clamp(local.y, limits.minimum.y, limits.maximum.y);
    }
    if (!(local == own.localPosition())) own.SetLocalPosition(local);
    // Called after every completed placing, even when the position did not change.
    onAnchor();
}

UIAnchor* AnchorMod::Anchor() {
    if (!cachedAnchor) cachedAnchor = GetComponent<UIAnchor>();
    return cachedAnchor.Get();
}

void AnchorMod::OnAwake() {
    if (UIAnchor* anchor = Anchor()) {
        anchor->onAnchor.Add([self = Self().As<AnchorMod>()] {
            if (self) self->OnAnchor();
        });
    }
}

void AnchorToFrameBottom::OnAwake() {
    engine::GameObject* bar = engine::FindWithTag("BottomBar");
    if (bar == nullptr) {
        engine::log::Warning("Did not find bottom bar with tag BottomBar.");
        return;
    }
    auto* widget = bar->GetComponent<engine::ui::UIWidget>();
    if (widget == nullptr) {
        engine::log::Warning("Found tagged bottom bar object, but did not find widget on it.");
        return;
    }
    if (UIAnchor* anchor = Anchor()) {
        // ContainerRect asks for a panel first, so this takes effect only while panelContainer is
        // empty.
        anchor->widgetContainer = widget;
        anchor->side = UIAnchor::Side::Top;
    }
    AnchorMod::OnAwake();
}

}  // namespace zentorra
