/*
 * Scrolls a panel by moving its object while its clip shifts the other way, so the window holds
 * still. Drag moves the content and builds up momentum, which LateUpdate spends as a glide after
 * release. Once the glide has run out, or if there was none, RestrictWithinBounds can start a
 * spring that brings the content back to the window. UIDragPanelContents hands its object's
 * presses and drags to the view above it, and UICenterOnChild borrows the same spring to bring a
 * child to the window's centre.
 */
#include "engine/ui/UIDraggablePanel.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/WidgetBounds.h"

namespace engine::ui {

namespace {

// The decay rate used in LateUpdate: a frame of 1/60 s takes 1 - exp(-9 / 60), about 14% of the
// momentum.
constexpr float kDampening = 9;

float Length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// A factor of 0 locks its axis and other factors multiply the offset, so (0, 1, 0) leaves a purely
// vertical scroll.
Vec3 Masked(Vec3 offset, Vec3 scale) {
    return {scale.x != 0 ? offset.x * scale.x : 0, scale.y != 0 ? offset.y * scale.y : 0,
            scale.z != 0 ? offset.z * scale.z : 0};
}

// Moves a panel's object to a local position; a clipping panel's clip shifts back by the same
// amount (in its own units), so the window stays where it is while the content moves.
void MoveContent(GameObject& object, Vec3 position) {
    Transform& transform = Transform::Of(object);
    const Vec3 before = transform.localPosition();
    transform.SetLocalPosition(position);
    auto* panel = object.GetComponent<UIPanel>();
    if (panel == nullptr || panel->clipping() == Clipping::None) return;
    const Vec3 scale = transform.localScale();
    const Vec2 offset = panel->clipOffset();
    // The move is divided by the object's scale to get the panel's own units: at scale 2, moving
    // the object by 10 shifts the clip by -5. A scale of 0 is replaced by 1 to avoid dividing by
    // zero.
    panel->SetClipOffset({offset.x - (position.x - before.x) / (scale.x != 0 ? scale.x : 1),
                          offset.y - (position.y - before.y) / (scale.y != 0 ? scale.y : 1)});
}

}  // namespace

// --- the scroll view ---

void UIDraggablePanel::Awake() {
    Answers("OnPress", &UIDraggablePanel::OnPress);
    Answers("OnDrag", &UIDraggablePanel::OnDrag);
}

UIPanel* UIDraggablePanel::panel() const {
    return gameObject().GetComponent<UIPanel>();
}

void UIDraggablePanel::MoveRelative(Vec3 offset) {
    const Vec3 at = Transform::Of(gameObject()).localPosition();
    MoveContent(gameObject(), at + offset);
}

std::optional<Rect> UIDraggablePanel::bounds() const {
    return CalculateRelativeWidgetBounds(gameObject(), gameObject());
}

// Gives the move of the local position that would bring the content back to the window, or zero
// when there is no content, no clip or nothing to correct.
Vec3 UIDraggablePanel::Constrain() const {
    const UIPanel* owner = panel();
    const auto content = bounds();
    const auto clip = owner != nullptr ? owner->LocalClipRect() : std::nullopt;
    if (!content || !clip) return {};
    const auto axis = [](float contentMin, float contentSize, float clipMin, float clipSize,
                         bool fromTop) {
        if (contentSize <= clipSize) {
            // Smaller than the window: its leading edge sits at the window's.
            return fromTop ? (clipMin + clipSize) - (contentMin + contentSize)
                           : clipMin - contentMin;
        }
        // Content larger than the window must cover it. With a clip from 0 to 100, content from 20
        // to 170 leaves a gap at the start and gives 0 - 20 = -20; content from -80 to 70 leaves
        // one at the end and gives 100 - 70 = 30.
        if (contentMin > clipMin) return clipMin - contentMin;
        if (contentMin + contentSize < clipMin + clipSize) {
            return (clipMin + clipSize) - (contentMin + contentSize);
        }
        return 0.0F;
    };
    const Vec3 scaleOf = Transform::Of(gameObject()).localScale();
    // The leading edge is the left one for x and the top one for y, where the top is the larger
    // value.
    const Vec3 inPanel{axis(content->x, content->width, clip->x, clip->width, false),
                       axis(content->y, content->height, clip->y, clip->height, true), 0};
    return Masked({inPanel.x * scaleOf.x, inPanel.y * scaleOf.y, 0}, scale);
}

bool UIDraggablePanel::RestrictWithinBounds(bool instant) {
    const Vec3 offset = Constrain();
    // A tiny offset counts as being within bounds, so rounding errors do not start a spring. The
    // result tells whether a correction was made or begun.
    if (Length(offset) < 0.001F) return false;
    if (instant) {
        MoveRelative(offset);
        momentum_ = {};
    } else {
        // The target is worked out once, from the bounds at this moment; content that changes size
        // later does not move it.
        SpringPanel::Begin(gameObject(), Transform::Of(gameObject()).localPosition() + offset, 13);
    }
    return true;
}

void UIDraggablePanel::ResetPosition() {
    // Spring and momentum are stopped first, since either would carry the view away from the
    // position set below.
    DisableSpring();
    momentum_ = {};
    const UIPanel* owner = panel();
    const auto content = bounds();
    const auto clip = owner != nullptr ? owner->LocalClipRect() : std::nullopt;
    if (!content || !clip) return;
    const Vec3 scaleOf = Transform::Of(gameObject()).localScale();
    const Vec3 offset{(clip->x - content->x) * scaleOf.x,
                      ((clip->y + clip->height) - (content->y + content->height)) * scaleOf.y, 0};
    // The factors are reduced to 0 or 1: a locked axis stays put, and an open one moves the whole
    // distance whatever its scroll factor.
    MoveRelative(Masked(offset, {scale.x != 0 ? 1.0F : 0.0F, scale.y != 0 ? 1.0F : 0.0F, 0}));
}

void UIDraggablePanel::DisableSpring() {
    // The spring is switched off but kept for the next Begin. Its onFinished does not run, as only
    // arriving calls it.
    if (auto* spring = gameObject().GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void UIDraggablePanel::Press(bool pressed) {
    if (!IsActiveAndEnabled()) return;
    pressed_ = pressed;
    if (pressed) {
        momentum_ = {};
        DisableSpring();
        return;
    }
    // With momentum left, LateUpdate finishes the glide and starts the spring at its end; starting
    // it now would have two movers pulling at the same object.
    if (dragEffect == DragEffect::MomentumAndSpring && restrictWithinPanel &&
        Length(momentum_) < 0.01F) {
        RestrictWithinBounds(false);
    }
    // Runs last so that a UICenterOnChild listening here can give the spring just started a new
    // target, and centring wins over the return to bounds.
    onDragFinished();
}

void UIDraggablePanel::Drag(Vec2 delta) {
    if (!IsActiveAndEnabled()) return;
    const UICamera* camera = UICamera::ForObject(gameObject());
    const float pixels = camera != nullptr ? camera->PixelsPerUnit() : 1.0F;
    if (pixels <= 0) return;
    const GameObject* parent = gameObject().Parent();
    const Affine2 toParent =
        parent != nullptr ? Transform::LocalToWorldOf(*parent).Inverse() : Affine2{};
    // Pixels become world units, then units of the parent's space. At 2 pixels per unit under an
    // unrotated parent of scale 0.5, a drag of 10 pixels is 5 world units and 10 local ones.
    const Vec2 local = toParent.ApplyVector({delta.x / pixels, delta.y / pixels});
    const Vec3 offset = Masked({local.x, local.y, 0}, scale);
    MoveRelative(offset);
    if (dragEffect != DragEffect::None) {
        // Adds 0.67 of the scaled offset to the momentum: with a momentumAmount of 35, an offset
        // of 10 adds 10 * 0.35 * 0.67, about 2.3.
        momentum_ = Lerp(momentum_, momentum_ + offset * (0.01F * momentumAmount), 0.67F);
    }
}

void UIDraggablePanel::LateUpdate() {
    const auto dt = static_cast<float>(Time::unscaledDeltaTime());
    // The exponential makes the decay independent of the frame rate: two frames of 1/60 s leave as
    // much momentum as one of 1/30 s.
    const float share = 1 - std::exp(-kDampening * dt);
    // While pressed, the momentum fades without moving anything, so a drag that stops and is held
    // before release does not end in a glide.
    if (pressed_) {
        momentum_ = momentum_ - momentum_ * share;
        return;
    }
    // A glide that ended in an earlier frame stops here, so the return to bounds is not started
    // again each frame.
    if (Length(momentum_) < 0.01F) {
        momentum_ = {};
        return;
    }
    // The rest of the glide shrinks each frame; its sum is the momentum at release.
    const Vec3 step = momentum_ * share;
    momentum_ = momentum_ - step;
    MoveRelative(step);
    // True only in the frame in which this step used up the glide.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring &&
        Length(momentum_) < 0.01F) {
        momentum_ = {};
        RestrictWithinBounds(false);
    }
}

// --- items that scroll their view ---

void UIDragPanelContents::Awake() {
    Answers("OnPress", &UIDragPanelContents::OnPress);
    Answers("OnDrag", &UIDragPanelContents::OnDrag);
}

UIDraggablePanel* UIDragPanelContents::Panel() {
    // Searched on first use and then kept; while no view is found, the search is repeated on each
    // call.
    if (!draggablePanel) draggablePanel = gameObject().GetComponentInParent<UIDraggablePanel>();
    return draggablePanel.Get();
}

void UIDragPanelContents::OnPress(bool pressed) {
    if (UIDraggablePanel* view = Panel(); view != nullptr && IsActiveAndEnabled()) {
        view->Press(pressed);
    }
}

void UIDragPanelContents::OnDrag(Vec2 delta) {
    if (UIDraggablePanel* view = Panel(); view != nullptr && IsActiveAndEnabled()) {
        view->Drag(delta);
    }
}

// --- springs ---

SpringPanel& SpringPanel::Begin(GameObject& object, Vec3 position, float strength) {
    // An object has one spring, so a second Begin redirects the first. Listeners on onFinished
    // stay from the earlier use unless the caller clears them, as CenterOn does.
    auto& spring = object.GetOrAddComponent<SpringPanel>();
    spring.target = position;
    spring.strength = strength;
    spring.SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    const auto dt = static_cast<float>(Time::unscaledDeltaTime());
    const Vec3 before = Transform::Of(gameObject()).localPosition();
    // Covers a fixed share of the remaining way for a given frame time: strength 13 at 1/60 s
    // gives about 19%.
    Vec3 after = Lerp(before, target, 1 - std::exp(-strength * dt));
    const bool arrived = Length(target - after) < 0.01F;
    // Such steps shrink but do not reach the target by themselves, so the last 0.01 is closed by a
    // jump.
    if (arrived) after = target;
    MoveContent(gameObject(), after);
    if (arrived) {
        // Switched off before the listeners run, so that one of them can call Begin again and
        // leave the spring enabled.
        SetEnabled(false);
        onFinished();
    }
}

// --- centring ---

UIDraggablePanel* UICenterOnChild::DragPanel() const {
    return gameObject().GetComponentInParent<UIDraggablePanel>();
}

void UICenterOnChild::Start() {
    UIDraggablePanel* view = DragPanel();
    if (view == nullptr) return;
    // The view may outlive this component, so the listener holds a Ref and checks it on each call
    // instead of keeping a bare pointer.
    Ref<Behaviour> self(this);
    view->onDragFinished.Add([self] {
        if (auto* center = dynamic_cast<UICenterOnChild*>(self.Get())) {
            if (center->IsActiveAndEnabled()) center->Recenter();
        }
    });
    Recenter();
}

void UICenterOnChild::Recenter() {
    const UIDraggablePanel* view = DragPanel();
    const UIPanel* owner = view != nullptr ? view->panel() : nullptr;
    const auto clip = owner != nullptr ? owner->LocalClipRect() : std::nullopt;
    if (!clip) return;
    // The clip is in the panel's local plane, while the children are compared by world position,
    // so the window's centre is mapped to world space first.
    const Vec2 centre = Transform::LocalToWorldOf(owner->gameObject())
                            .Apply({clip->x + clip->width / 2, clip->y + clip->height / 2});
    GameObject* nearest = nullptr;
    float best = 0;
    for (GameObject* child : gameObject().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroying()) continue;
        const Vec3 at = Transform::PositionOf(*child);
        const float distance = std::hypot(at.x - centre.x, at.y - centre.y);
        // The strict comparison lets the earlier child win when two are equally near.
        if (nearest == nullptr || distance < best) {
            nearest = child;
            best = distance;
        }
    }
    if (nearest != nullptr) CenterOn(*nearest);
}

void UICenterOnChild::CenterOn(GameObject& child) {
    UIDraggablePanel* view = DragPanel();
    const UIPanel* owner = view != nullptr ? view->panel() : nullptr;
    const auto clip = owner != nullptr ? owner->LocalClipRect() : std::nullopt;
    if (!clip) return;
    GameObject& panelObject = view->gameObject();
    const Vec2 centre = Transform::LocalToWorldOf(panelObject)
                            .Apply({clip->x + clip->width / 2, clip->y + clip->height / 2});
    const Vec3 at = Transform::PositionOf(child);
    const GameObject* parent = panelObject.Parent();
    const Affine2 toParent =
        parent != nullptr ? Transform::LocalToWorldOf(*parent).Inverse() : Affine2{};
    // The way from the window's centre to the child, turned into the space in which the panel's
    // local position is measured.
    const Vec2 offset = toParent.ApplyVector({at.x - centre.x, at.y - centre.y});
    const Vec3 masked = Masked(
        {offset.x, offset.y, 0},
        {view->shouldMoveHorizontally() ? 1.0F : 0, view->shouldMoveVertically() ? 1.0F : 0, 0});
    // Leftover momentum would make LateUpdate move the panel against the spring.
    view->SetCurrentMomentum({});
    centered_ = &child;
    // The panel moves opposite to the child's offset: with the child 30 right of the centre and
    // the panel at x 100, the target is 70.
    SpringPanel& spring = SpringPanel::Begin(
        panelObject, Transform::Of(panelObject).localPosition() - masked, springStrength);
    // Removes the listener of an earlier centring; otherwise onFinished would run once for each
    // CenterOn made so far.
    spring.onFinished.Clear();
    Ref<Behaviour> self(this);
    spring.onFinished.Add([self] {
        if (auto* center = dynamic_cast<UICenterOnChild*>(self.Get())) center->onFinished();
    });
}

}  // namespace engine::ui
