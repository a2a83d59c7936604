#pragma once
// Places a screen element at an edge or corner of the screen, or of a panel, widget or object
// rectangle, with offsets, an optional locked depth, limits on its local position and callbacks
// after each placing. Works every frame unless runOnce.

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class UICamera;
class UIPanel;
class UIRoot;
class UIWidget;
}  // namespace engine::ui

namespace zentorra {

class UIAnchor : public engine::Behaviour {
public:
    enum class Side : std::int32_t {
        BottomLeft = 0,
        Left = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Right = 5,
        BottomRight = 6,
        Bottom = 7,
        Center = 8
    };
    struct AnchorLimits {
        bool enabled = false;
        engine::ui::Vec2 minimum{-1920, -1080};
        engine::ui::Vec2 maximum{1920, 1080};
    };
    // Where an anchoring puts the element: a screen point (screen mode) or a point in the
    // container's units.
    struct AnchorPoint {
        engine::ui::Vec2 point;
        bool screenMode = false;
    };

    bool mNeedsHalfPixelOffset = false;
    engine::Ref<engine::ui::UICamera> uiCamera;
    engine::Ref<engine::ui::UIWidget> widgetContainer;
    engine::Ref<engine::ui::UIPanel> panelContainer;
    engine::Ref<engine::GameObject> transformObject;
    Side side = Side::Center;
    bool halfPixelOffset = true;
    engine::ui::Vec2 relativeOffset;
    bool pixelPerfect = false;
    engine::ui::Vec2 pixelOffset;
    bool runOnce = false;
    bool lockZ = false;
    bool wasLockZ = false;
    float lockedZPosition = 0;
    AnchorLimits limits;
    bool ForceParentCamera = false;
    engine::ui::Callbacks<> onAnchor;

    void UpdateLockZ();
    // The wake step, the start step and an anchoring, for an object whose hooks have not run.
    void InactiveInitialize();
    void Anchor();
    // Steps 3 to 5 of an anchoring: none without a rectangle (or on an empty screen).
    std::optional<AnchorPoint> ComputeAnchorPoint() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FindRoot();
    std::optional<engine::ui::Rect> ContainerRect(bool& screenMode) const;

    engine::Ref<engine::ui::UIRoot> root_;
    std::uint64_t scaleListener_ = 0;
};

// The base of small behaviours that set up an anchor and hear its placings.
class AnchorMod : public engine::Behaviour {
public:
    engine::Ref<UIAnchor> cachedAnchor;
    UIAnchor* Anchor();
    virtual void OnAwake();
    virtual void OnAnchor() {}

protected:
    void Awake() override { OnAwake(); }
};

// Sits its element on top of the screen's bottom bar (the object tagged "BottomBar").
class AnchorToFrameBottom : public AnchorMod {
public:
    void OnAwake() override;
    void OnAnchor() override {}
};

}  // namespace zentorra
