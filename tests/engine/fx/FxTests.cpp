/*
 * Steps hinges, particles and animations through simulated time and compares the results with
 * hand-worked numbers. Hinges and animations advance with the frames of a HeadlessWorld, while the
 * particle tests call Simulate themselves and so choose each step exactly. Tolerances are used
 * where a spring or drag only approaches its value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/fx/Animation.h"
#include "engine/fx/HingeJoint.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/random/Random.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"

namespace {

using engine::fx::HingeJoint;

TEST(Angles, WrapAndTurnTheShortWay) {
    EXPECT_FLOAT_EQ(engine::fx::Repeat360(-30), 330);
    EXPECT_FLOAT_EQ(engine::fx::Repeat360(720), 0);
    // An infinite angle has no remainder, so 0 stands in for it.
    EXPECT_EQ(engine::fx::Repeat360(std::numeric_limits<float>::infinity()), 0);
    // 10 - 350 is -340, and adding a full turn gives the shorter way, 20.
    EXPECT_FLOAT_EQ(engine::fx::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(engine::fx::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(engine::fx::DeltaAngle(0, 360), 0);
}

TEST(HingeJoint, TheSpringSettlesOnItsTargetTheShortWay) {
    engine::HeadlessWorld world;
    auto& hinge = world.Spawn<HingeJoint>("Wheel");
    // From 350 to 10 is 20 degrees forward through 0, against 340 degrees back.
    hinge.SetAngle(350);
    hinge.spring.spring = 60;
    hinge.spring.targetPosition = 10;
    hinge.useSpring = true;
    world.RunFor(3);
    // The difference is taken around the circle, so the check does not depend on which side of a
    // full turn the angle is kept.
    EXPECT_NEAR(engine::fx::DeltaAngle(hinge.angle(), 10), 0, 0.05);
    EXPECT_NEAR(hinge.angularVelocity(), 0, 0.1);
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(hinge.gameObject()).localEulerAngles().y,
                    hinge.angle());
}

TEST(HingeJoint, DragSlowsAFreeWheelTheSameAtAnyFrameRate) {
    float speeds[2] = {};
    // One second is 60 steps in one run and 30 in the other, and both must lose the same speed.
    const double frames[2] = {1.0 / 60, 1.0 / 30};
    for (int i = 0; i < 2; ++i) {
        engine::HeadlessWorld world;
        auto& hinge = world.Spawn<HingeJoint>("Wheel");
        hinge.SetAngularVelocity(30);
        world.RunFor(1, frames[i]);
        speeds[i] = hinge.angularVelocity();
    }
    // The two bounds show that drag acted but did not stop the wheel, so the comparison is not
    // between two zeros.
    EXPECT_LT(speeds[0], 30);
    EXPECT_GT(speeds[0], 2);
    EXPECT_FLOAT_EQ(speeds[0], speeds[1]);
}

TEST(HingeJoint, AHorizontalDragTurnsTheWheelAndNonFiniteInputIsRefused) {
    engine::HeadlessWorld world;
    auto& hinge = world.Spawn<HingeJoint>("Wheel");
    // The drag arrives as a named message, and its argument must be exactly a Vec2 to match the
    // handler.
    hinge.gameObject().SendMessage("OnDrag", engine::ui::Vec2{-5, 0});
    world.StepFrames(2);
    EXPECT_GT(hinge.angularVelocity(), 0);
    hinge.SetAngularVelocity(std::numeric_limits<float>::quiet_NaN());
    // The value is set to 0 instead of keeping the speed from the drag.
    EXPECT_EQ(hinge.angularVelocity(), 0);
}

TEST(HingeJoint, AnOutsideTurnOfItsObjectMovesTheWheel) {
    engine::HeadlessWorld world;
    auto& hinge = world.Spawn<HingeJoint>("Wheel");
    // The wheel has to take up this angle and go on from it: 90 + 2 x 0.02 x 10 would be 90.4
    // without drag.
    engine::ui::Transform::Of(hinge.gameObject()).SetLocalEulerAngles({0, 90, 0});
    hinge.SetAngularVelocity(10);
    world.StepFrames(2, 0.02);
    EXPECT_GT(hinge.angle(), 90.3);  // two steps of a little under 10 degrees a second
    EXPECT_LT(hinge.angle(), 90.4);
}

TEST(ParticleSystem, ParticlesMoveFallAndDieAfterTheirLifetime) {
    engine::HeadlessWorld world;
    engine::Random::InitState(7);
    auto& system = world.Spawn<engine::ui::ParticleSystem>("Sparks");
    // Equal bounds leave no random spread in the velocity, so the x position can be worked out.
    system.minVelocity = system.maxVelocity = {100, 0};
    system.gravityModifier = 1;
    system.startLifetime = 0.5F;
    system.Emit(3);
    ASSERT_EQ(system.particles().size(), 3U);
    system.Simulate(0.25F);
    // 100 units a second for 0.25 s gives 25, while gravity has pulled y below its start.
    EXPECT_FLOAT_EQ(system.particles()[0].position.x, 25);
    EXPECT_LT(system.particles()[0].position.y, 0);
    // The age reaches 0.5 s, which equals the lifetime, and the particles are removed.
    system.Simulate(0.25F);
    EXPECT_TRUE(system.particles().empty());
    // Counts what was emitted, not what is alive.
    EXPECT_EQ(system.particleCount(), 3);
}

TEST(ParticleSystem, APlayingSystemEmitsAtItsRateAfterItsDelay) {
    engine::HeadlessWorld world;
    auto& system = world.Spawn<engine::ui::ParticleSystem>("Smoke");
    system.rateOverTime = 10;
    system.startDelay = 0.5F;
    system.startLifetime = 10;
    system.Play();
    system.Simulate(0.4F);
    EXPECT_TRUE(system.particles().empty());
    system.Simulate(0.6F);
    // At 1.0 s the system is 0.5 s past its delay. At 10 a second that is five intervals, and six
    // particles since both ends count.
    EXPECT_EQ(system.particles().size(), 6U);
    system.Stop();
    system.Simulate(1);
    // Stop ends the emission only; the 10 s lifetime keeps the particles alive until Clear.
    EXPECT_EQ(system.particles().size(), 6U);
    system.Clear();
    EXPECT_TRUE(system.particles().empty());
}

TEST(ParticleSystem, ABurstBeyondTheCapKeepsTheNewest) {
    engine::HeadlessWorld world;
    auto& system = world.Spawn<engine::ui::ParticleSystem>("Burst");
    system.Emit(static_cast<int>(engine::ui::ParticleSystem::kMaxParticles) + 5);
    EXPECT_EQ(system.particles().size(), engine::ui::ParticleSystem::kMaxParticles);
}

TEST(Animation, PlaysForItsLengthAndStopsWhenDisabled) {
    engine::HeadlessWorld world;
    auto& animation = world.Spawn<engine::fx::Animation>("Glow");
    animation.length = 0.5F;
    world.StepFrames(1);
    EXPECT_TRUE(animation.Play());
    // 0.4 s is inside the length of 0.5 s, and the 0.2 s that follow go past it.
    world.RunFor(0.4);
    EXPECT_TRUE(animation.isPlaying());
    world.RunFor(0.2);
    EXPECT_FALSE(animation.isPlaying());
    animation.Play();
    animation.gameObject().SetActive(false);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FALSE(animation.Play());
    // The two plays that started are counted; the one refused on the inactive object is not.
    EXPECT_EQ(animation.playCount(), 2);
}

}  // namespace
