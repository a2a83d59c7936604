#pragma once
// A scroll view: on a clipping panel, it moves the panel's object by drags on its contents
// (items with a UIDragPanelContents forward their drags here) while shifting the clip back, so
// the content scrolls under a still window. `scale` picks the axes (1, 0, 0: sideways only).
// After a release the content glides on with its momentum and, with restrictWithinPanel, springs
// back inside the clip. Motion runs on unscaled time.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UIPanel;

class UIDraggablePanel : public Cloneable<UIDraggablePanel, Behaviour> {
public:
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Vec3 scale{1, 0, 0};
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    float momentumAmount = 35;
    // Heard when a release ends a drag (after the momentum is set).
    Callbacks<> onDragFinished;

    UIPanel* panel() const;
    bool shouldMoveHorizontally() const { return scale.x != 0; }
    bool shouldMoveVertically() const { return scale.y != 0; }

    Vec3 currentMomentum() const { return momentum_; }
    void SetCurrentMomentum(Vec3 momentum) { momentum_ = momentum; }
    // Moves the content by an offset in the panel's parent units (the clip stays in place).
    void MoveRelative(Vec3 offset);
    // The content's position relative to the clip: back to the start (top-left of the content
    // at the top-left of the clip, on the axes it scrolls).
    void ResetPosition();
    // Stops a spring towards a target (a SpringPanel on the object).
    void DisableSpring();
    // Moves the content back inside the clip, at once or by a spring; whether it had to move.
    bool RestrictWithinBounds(bool instant);
    // The content's box, in the panel's plane.
    std::optional<Rect> bounds() const;

    void Press(bool pressed);
    void Drag(Vec2 delta);
    bool isDragging() const { return pressed_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnPress(bool pressed) { Press(pressed); }
    void OnDrag(Vec2 delta) { Drag(delta); }
    Vec3 Constrain() const;

    Vec3 momentum_;
    bool pressed_ = false;
};

// On an item inside a scroll view: its drags scroll the view.
class UIDragPanelContents : public Cloneable<UIDragPanelContents, Behaviour> {
public:
    // The view to scroll; the nearest one among the parents when empty.
    Ref<UIDraggablePanel> draggablePanel;

protected:
    void Awake() override;

private:
    UIDraggablePanel* Panel();
    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);
};

// Moves an object's local position towards a target with a spring; on a scroll view's panel
// it keeps the clip in place. Disables itself on arrival and then calls onFinished.
class SpringPanel : public Cloneable<SpringPanel, Behaviour> {
public:
    Vec3 target;
    float strength = 10;
    Callbacks<> onFinished;

    static SpringPanel& Begin(GameObject& object, Vec3 position, float strength);

protected:
    void Update() override;
};

// Springs a scroll view so that its child nearest the clip's centre sits at the centre, after
// each drag and on Recenter.
class UICenterOnChild : public Cloneable<UICenterOnChild, Behaviour> {
public:
    float springStrength = 8;
    Callbacks<> onFinished;

    GameObject* centeredObject() const { return centered_.Get(); }
    void Recenter();
    // Springs to a given child instead of the nearest.
    void CenterOn(GameObject& child);

protected:
    void Start() override;

private:
    UIDraggablePanel* DragPanel() const;
    Ref<GameObject> centered_;
};

}  // namespace engine::ui
