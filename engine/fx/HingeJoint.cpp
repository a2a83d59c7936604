/*
 * Each fixed step reads the wheel's angle back from the transform, turns the gathered torque into
 * speed and the speed into angle, then publishes the result to the transform. Drags only add to
 * the torque, which waits for the next step.
 */
#include "engine/fx/HingeJoint.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/ui/Transform.h"

namespace engine::fx {

float Repeat360(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    float wrapped = std::fmod(degrees, 360.0F);
    if (wrapped < 0) wrapped += 360.0F;
    // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to stay in
    // range.
    return wrapped >= 360.0F ? 0.0F : wrapped;
}

// From 10 to 350 the wrapped difference is 340, so the result is -20.
float DeltaAngle(float from, float to) {
    float delta = Repeat360(to - from);
    if (delta > 180.0F) delta -= 360.0F;
    return delta;
}

void HingeJoint::Awake() {
    Answers("OnDrag", &HingeJoint::Drag);
    angle_ = Repeat360(ui::Transform::Of(gameObject()).localEulerAngles().y);
}

void HingeJoint::SetAngle(float degrees) {
    angle_ = Repeat360(degrees);
    Publish();
}

void HingeJoint::SetAngularVelocity(float degreesPerSecond) {
    velocity_ = std::isfinite(degreesPerSecond) ? degreesPerSecond : 0.0F;
}

void HingeJoint::FixedUpdate() {
    Simulate(static_cast<float>(Time::fixedDeltaTime()));
}

void HingeJoint::Simulate(float dt) {
    if (!(dt > 0)) return;
    angle_ = Repeat360(ui::Transform::Of(gameObject()).localEulerAngles().y);
    float torque = torque_;
    torque_ = 0;
    if (useSpring) {
        torque +=
            spring.spring * DeltaAngle(angle_, spring.targetPosition) - spring.damper * velocity_;
    }
    const float mass = inertia > 0 ? inertia : 1.0F;
    velocity_ += torque / mass * dt;
    // Dividing, rather than multiplying by one minus drag times dt, keeps a long step from
    // reversing the speed.
    velocity_ /= 1.0F + (angularDrag > 0 ? angularDrag : 0.0F) * dt;
    if (!std::isfinite(velocity_)) velocity_ = 0;
    const float turned = Repeat360(angle_ + velocity_ * dt);
    if (turned == angle_) return;
    angle_ = turned;
    Publish();
}

void HingeJoint::Publish() {
    auto& transform = ui::Transform::Of(gameObject());
    ui::Vec3 euler = transform.localEulerAngles();
    euler.y = angle_;
    transform.SetLocalEulerAngles(euler);
}

}  // namespace engine::fx
