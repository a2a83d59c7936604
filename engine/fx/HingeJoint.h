#pragma once
// A wheel on one axis: a rotational body hung on a hinge about the vertical axis, stepped in
// the engine's fixed physics step. Its angle (degrees, 0 to 360) is the object's local y angle.
// Torque comes from AddTorque and from drags on its object ("OnDrag": dragTorque per pixel of
// horizontal drag); the angular drag slows it; the spring, when on, pulls it towards the target
// angle the short way round, its damper against the speed. Whatever else turns the object (an
// opening tween) moves the wheel too: each step starts from the object's angle.

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::fx {

class HingeJoint : public Cloneable<HingeJoint, Behaviour> {
public:
    struct JointSpring {
        float spring = 0;          // torque per degree off the target
        float damper = 12;         // torque per degree per second of speed
        float targetPosition = 0;  // degrees
    };

    bool useSpring = false;
    JointSpring spring;
    float inertia = 1;
    // The share of the speed lost per second, as a rigid body's angular drag.
    float angularDrag = 2;
    // Torque per pixel of horizontal drag (a drag to the right turns the wheel clockwise seen
    // from above, which brings the next tile on the left to the front).
    float dragTorque = 40;

    float angle() const { return angle_; }
    void SetAngle(float degrees);
    // Degrees per second; positive turns the angle up.
    float angularVelocity() const { return velocity_; }
    void SetAngularVelocity(float degreesPerSecond);
    // Applied over the next physics step.
    void AddTorque(float torque) { torque_ += torque; }
    // A drag of the pointer by delta pixels (its object's "OnDrag").
    void Drag(ui::Vec2 delta) { AddTorque(-delta.x * dragTorque); }

    // One step of dt seconds (the fixed step does this).
    void Simulate(float dt);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Publish();

    float angle_ = 0;
    float velocity_ = 0;
    float torque_ = 0;
};

// The signed turn from one angle to another the short way, in (-180, 180].
float DeltaAngle(float from, float to);
// An angle put into [0, 360).
float Repeat360(float degrees);

}  // namespace engine::fx
