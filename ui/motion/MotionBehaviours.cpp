/*
 * Moves, turns, freezes and scrolls objects by small components that write to the transform,
 * texture or slider of their object. Those that hold or follow something work in LateUpdate where
 * they must see the result of the frame's other movement. The shake records a resting pose on
 * enabling, hands the motion to a tween and returns to that pose when it completes. SaveRotation
 * carries an angle from one scene to the next through the stored preferences, writing it when a
 * level is about to load and reading it in Start.
 */
#include "ui/motion/MotionBehaviours.h"

#include <fmt/format.h>

#include <any>
#include <cmath>
#include <numbers>

#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"

namespace zentorra {

using engine::ui::Transform;
using engine::ui::Vec3;
using Kind = engine::tween::ShakeTween::Kind;

// --- shake ---

void shake::OnEnable() {
    auto& place = Transform::Of(gameObject());
    // The resting pose must be taken before a shake starts, because Finished returns the object to
    // it. An object moved while enabled goes back to this pose after the next shake.
    position_ = place.localPosition();
    angles_ = place.localEulerAngles();
    if (shakeOnEnable) Shake();
}

double shake::Delay() const {
    if (!randomDelay) return startDelay;
    // A range of 1 to 3 with a random value of 0.25 gives 1 + 2 * 0.25 = 1.5 seconds. Every call
    // draws again, so the rotation and the position of one shake can start at different times.
    return minMaxDelay.x + (minMaxDelay.y - minMaxDelay.x) * engine::Random::value();
}

void shake::Shake() {
    if (shakeRotate) Begin(Kind::Rotation, Delay(), iterations, duration);
    if (shakePosition) Begin(Kind::Position, Delay(), iterations, duration);
}

void shake::ShakeNow() {
    // One pass without delay, timed by shakeNowDuration instead of the usual duration and
    // iterations.
    if (shakeRotate) Begin(Kind::Rotation, 0, 1, shakeNowDuration);
    if (shakePosition) Begin(Kind::Position, Delay(), iterations, duration);
}

void shake::Begin(Kind kind, double delay, int count, double each) {
    engine::tween::ShakeTween tween;
    tween.kind = kind;
    tween.magnitude = kind == Kind::Rotation ? rotationMagnitude : positionMagnitude;
    tween.iterations = count;
    tween.iterationTime = each;
    tween.delay = delay;
    // The component may be destroyed before the tween completes, so the callback tests a Ref
    // first.
    const engine::Ref<shake> self(this);
    tween.onComplete = [self, kind] {
        if (self) self->Finished(kind);
    };
    engine::tween::Shake(engine::Ref<Transform>(Transform::Of(gameObject())), std::move(tween));
}

void shake::Finished(Kind kind) {
    auto& place = Transform::Of(gameObject());
    // Both position and angles are put back, whichever kind has ended, and before the message is
    // sent, so the receiver finds the object at rest.
    place.SetLocalPosition(position_);
    place.SetLocalEulerAngles(angles_);
    const auto& receiver = kind == Kind::Rotation ? rotationEventReceiver : positionEventReceiver;
    const std::string& method =
        kind == Kind::Rotation ? rotationCallWhenFinished : positionCallWhenFinished;
    if (receiver && !method.empty()) {
        // The receiver gets a Ref to this shake as the argument. A receiver without such a method
        // is accepted silently.
        receiver->SendMessage(method, std::any(engine::Ref<shake>(this)),
                              engine::SendMessageOptions::DontRequireReceiver);
    }
}

void shake::OnDestroy() {
    // During destruction the transform may already be gone, so it is looked up with a null check.
    // Killing the tweens keeps them from writing to an object on its way out.
    if (auto* place = gameObject().GetComponent<Transform>()) engine::tween::KillTweensOf(*place);
}

// --- turning ---

void rotate::Update() {
    auto& place = Transform::Of(gameObject());
    Vec3 euler = place.localEulerAngles();
    // Scaled by frame time, so the speed is in degrees per second: 90 over a frame of 0.02 seconds
    // adds 1.8 degrees.
    euler.z += static_cast<float>(engine::Time::deltaTime()) * rotateSpeed;
    place.SetLocalEulerAngles(euler);
}

void WheelSpin::Awake() {
    // Makes the two handlers reachable by name, which is how press and drag messages arrive.
    Answers("OnPress", &WheelSpin::OnPress);
    Answers("OnDrag", &WheelSpin::OnDrag);
}

void WheelSpin::OnPress(bool pressed) {
    if (pressed) engine::log::Info(gameObject().Name() + " PRESSED.");
}

void WheelSpin::OnDrag(engine::ui::Vec2 delta) {
    const Vec3 at = Transform::PositionOf(gameObject());
    engine::log::Info(fmt::format("{} DRAGGED ({}, {}) at ({}, {})", gameObject().Name(), delta.x,
                                  delta.y, at.x, at.y));
    auto& place = Transform::Of(gameObject());
    Vec3 euler = place.localEulerAngles();
    // The absolute values are added, so every drag turns the wheel the same way: a delta of (-3,
    // 4) adds 7 degrees.
    euler.z += std::fabs(delta.x) + std::fabs(delta.y);
    place.SetLocalEulerAngles(euler);
}

void LookAtRotation::Start() {
    // One look after a second covers an object whose base is unset or never moves, for which
    // LateUpdate does nothing.
    Invoke("Look", &LookAtRotation::Look, 1);
}

void LookAtRotation::LateUpdate() {
    if (!baseTransform) return;
    auto& base = Transform::Of(*baseTransform);
    if (!base.hasChanged()) return;
    // The flag belongs to the base transform and is not private to this component, so clearing it
    // hides the change from anyone else who reads it afterwards.
    base.SetHasChanged(false);
    Look();
}

void LookAtRotation::Look() {
    if (!lookTarget) return;
    auto& place = Transform::Of(gameObject());
    const Vec3 from = place.position();
    const Vec3 to = Transform::PositionOf(*lookTarget);
    // With both at the same point there is no direction, and atan2 would give 0; returning keeps
    // the angle the object had.
    if (from.x == to.x && from.y == to.y) return;
    // The angle is counted from the x axis: a target 10 right and 10 up gives 45 degrees, one
    // straight to the left gives 180.
    const float degrees =
        std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    Vec3 euler = place.localEulerAngles();
    euler.z = degrees;
    place.SetLocalEulerAngles(euler);
}

// --- keeping a turn across scenes ---

void SaveRotation::Awake() {
    ObserveNotification(*this, notification::OnLevelLoadingSoon, &SaveRotation::OnLevelLoadingSoon);
    engine::GameObject* parent = gameObject().Parent();
    // Falls back to this object when it has no parent, so source_ is set in either case.
    source_ = getRotationFromParent && parent != nullptr ? parent : &gameObject();
}

void SaveRotation::Start() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    if (!loadYRotation || !prefs.HasKey(uniqueKey)) return;
    // The NaN default makes a value that cannot be read fail the finite check below, so the object
    // keeps its angle.
    const float stored = prefs.GetFloat(uniqueKey, std::nanf(""));
    if (!std::isfinite(stored)) {
        engine::log::Warning("SaveRotation: the rotation stored under " + uniqueKey +
                             " is not a finite number; not applied");
        return;
    }
    auto& place = Transform::Of(gameObject());
    const Vec3 euler = place.localEulerAngles();
    // Only y is replaced; x and z keep what the scene gave them.
    place.SetLocalEulerAngles({euler.x, stored, euler.z});
}

void SaveRotation::OnLevelLoadingSoon() {
    if (!saveYRotation || !source_) return;
    float angle = Transform::Of(*source_).localEulerAngles().y;
    // A parent at 30 degrees and this object at 15 store 45, which Start then puts on this object
    // alone. The sum is not wrapped, so 350 and 20 store 370.
    if (source_.Get() != &gameObject()) angle += Transform::Of(gameObject()).localEulerAngles().y;
    // Keeps a bad angle from replacing a good one stored earlier.
    if (!std::isfinite(angle)) {
        engine::log::Warning("SaveRotation: a rotation that is not a finite number is not stored");
        return;
    }
    engine::Prefs::Current().SetFloat(uniqueKey, angle);
}

// --- freezing ---

void FreezeScale::Rescale() {
    const Vec3 current = Transform::Of(gameObject()).localScale();
    if (!manualScale) cachedScale = current;
    // The fit gives a manual scale the proportions of the current one, keeping the side that is
    // now the larger: a manual (2, 2) with a current scale of (4, 1) becomes (2, 0.5). Without
    // manualScale both scales are equal already and the fit changes nothing.
    if (!fitInLimits) return;
    // A current scale of 0 has no proportions to fit to.
    if (current.x >= current.y) {
        if (current.x != 0) cachedScale.y = current.y * cachedScale.x / current.x;
    } else if (current.y != 0) {
        cachedScale.x = current.x * cachedScale.y / current.y;
    }
}

void FreezeScale::Update() {
    // Written every frame, so a scale set elsewhere lasts only until the next Update unless
    // Rescale takes it over.
    Transform::Of(gameObject()).SetLocalScale(cachedScale);
}

void FreezeLocalPosition::Awake() {
    frozen_ = Transform::Of(gameObject()).localPosition();
}

// Runs after the frame's updates, so it undoes their movement before drawing. Only frozen axes go
// back: with freezeX alone, an object frozen at (1, 2, 0) and moved to (5, 7, 0) ends at (1, 7,
// 0).
void FreezeLocalPosition::LateUpdate() {
    auto& place = Transform::Of(gameObject());
    Vec3 at = place.localPosition();
    if (at == frozen_) return;
    if (freezeX) at.x = frozen_.x;
    if (freezeY) at.y = frozen_.y;
    if (freezeZ) at.z = frozen_.z;
    place.SetLocalPosition(at);
}

void SetPositionOnAwake::Awake() {
    auto& place = Transform::Of(gameObject());
    if (localPosition) {
        place.SetLocalPosition(position);
    } else {
        place.SetPosition(position);
    }
}

void BoxColliderSetSizeToTransform::Start() {
    if (GetComponent<engine::ui::BoxCollider>() == nullptr) {
        // Without a collider there is nothing to size, so the component switches itself off and
        // saves the per-frame lookup.
        SetEnabled(false);
        return;
    }
    if (runOnce) Match();
}

void BoxColliderSetSizeToTransform::Update() {
    // The flag splits the work: when set, Start sizes the collider once; otherwise this follows
    // the transform every frame.
    if (!runOnce) Match();
}

void BoxColliderSetSizeToTransform::Match() {
    auto* collider = GetComponent<engine::ui::BoxCollider>();
    if (collider == nullptr || !transformToMatch) return;
    // The local scale is taken as the size, which suits a transform whose scale is its extent;
    // scaling by its parents is not counted.
    collider->SetSize(Transform::Of(*transformToMatch).localScale());
}

void MakePixelPerfectOnStart::Start() {
    if (auto* widget = GetComponent<engine::ui::UIWidget>()) {
        widget->MakePixelPerfect();
    } else {
        engine::log::Warning("No widget found to make pixel perfect");
    }
}

// --- scrolling ---

engine::ui::Vec2 ScrollOffset(engine::ui::Vec2 offset, engine::ui::Vec2 speed, float dt) {
    const auto step = [dt](float value, float rate) {
        const float moved = value + dt * rate;
        // Reaching 1 in either direction restarts at 0 and drops the remainder: 0.95 moved by 0.1
        // gives 0, not 0.05. A value that is not finite also becomes 0, as it would otherwise stay
        // so for good.
        return moved >= 1 || moved <= -1 || !std::isfinite(moved) ? 0.0F : moved;
    };
    return {step(offset.x, speed.x), step(offset.y, speed.y)};
}

void TextureScrollUV::Update() {
    offset_ = ScrollOffset(offset_, scrollSpeed, static_cast<float>(engine::Time::deltaTime()));
}

void UITextureScrollUV::Update() {
    auto* texture = GetComponent<engine::ui::UITexture>();
    if (texture == nullptr) return;
    engine::ui::Rect rect = texture->uvRect();
    // Starts from the texture's own rectangle, so an offset set elsewhere is carried on from.
    // Width and height are left alone.
    offset_ =
        ScrollOffset({rect.x, rect.y}, scrollSpeed, static_cast<float>(engine::Time::deltaTime()));
    rect.x = offset_.x;
    rect.y = offset_.y;
    texture->SetUvRect(rect);
}

void ProgressBarOscilate::Update() {
    if (auto* slider = GetComponent<engine::ui::UISlider>()) {
        // The absolute sine keeps the value between 0 and 1: it starts at 0, peaks after about
        // 1.57 seconds and is back at 0 after about 3.14.
        slider->SetValue(static_cast<float>(std::fabs(std::sin(engine::Time::time()))));
    }
}

}  // namespace zentorra
