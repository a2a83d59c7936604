/*
 * Checks easing curves, single tweens and sequences by advancing a headless world in fixed steps
 * and reading what the callbacks or the target's transform received. The easing cases call the
 * curve function directly and need no world. The other tests start a tween through a free function
 * or a sequence, step some frames, then compare the value with the one due at that elapsed time.
 * Starting a tween already does work: it can run callbacks, and even finish, before the first
 * frame is stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Lifetime.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using engine::tween::Ease;
using engine::tween::Evaluate;
using engine::ui::Transform;
using engine::ui::Vec3;
using testing::ElementsAre;

namespace tw = engine::tween;

// Length of one stepped frame: ten of them complete a tween of duration 1, and five bring it
// half-way.
constexpr double kDt = 0.1;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Holds no state; it only hands each row of the table below to the test body.
class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, CurvesAtKnownPoints) {
    EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4F);
}

// Expected values follow from the curve formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
// and InExpo at 0.5 is 2 to the power -5, or 1/32. InExpo at 0 must be exactly 0, though the bare
// power would give about 0.001, more than the tolerance. Punch returns to 0 at its end, and the
// last two rows show that inputs beyond 0 to 1 are clamped.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    testing::Values(EaseCase{Ease::Linear, 0.25F, 0.25F}, EaseCase{Ease::InQuad, 0.5F, 0.25F},
                    EaseCase{Ease::OutQuad, 0.5F, 0.75F}, EaseCase{Ease::InOutQuad, 0.25F, 0.125F},
                    EaseCase{Ease::InCubic, 0.5F, 0.125F}, EaseCase{Ease::OutCubic, 0.5F, 0.875F},
                    EaseCase{Ease::InExpo, 0, 0}, EaseCase{Ease::InExpo, 0.5F, 1.0F / 32},
                    EaseCase{Ease::InExpo, 1, 1}, EaseCase{Ease::OutExpo, 1, 1},
                    EaseCase{Ease::InOutSine, 0.5F, 0.5F}, EaseCase{Ease::OutBounce, 1, 1},
                    EaseCase{Ease::InBounce, 0, 0}, EaseCase{Ease::OutBack, 1, 1},
                    EaseCase{Ease::OutElastic, 1, 1}, EaseCase{Ease::InOutElastic, 0.5F, 0.5F},
                    EaseCase{Ease::Punch, 0, 0}, EaseCase{Ease::Punch, 1, 0},
                    EaseCase{Ease::Punch, 0.1F, 0.81F}, EaseCase{Ease::Linear, 2, 1},
                    EaseCase{Ease::Linear, -1, 0}));

TEST(EaseShape, EveryCurveRunsFromStartToEnd) {
    // Walks the enumerators by number, so it relies on their order: a curve placed after
    // InOutBounce is not covered, and Punch, which ends at 0, has to stay outside the range.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5F) << e;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5F) << e;
    }
}

class TweenTest : public testing::Test {
protected:
    // Built anew for each test, and the only clock here: a running tween advances when this world
    // steps frames.
    HeadlessWorld world;
};

TEST_F(TweenTest, ValueRunsWithItsCallbacks) {
    std::vector<std::string> events;
    float last = -1;
    tw::Value(nullptr, {.from = 10,
                        .to = 20,
                        .timing = {.duration = 1},
                        .onStart = [&events] { events.emplace_back("start"); },
                        .onUpdate = [&last](float v) { last = v; },
                        .onComplete = [&events] { events.emplace_back("complete"); }});
    // No frame has been stepped yet, so both the start callback and a first update with the
    // starting value ran inside the call.
    EXPECT_THAT(events, ElementsAre("start"));
    EXPECT_FLOAT_EQ(last, 10);
    world.StepFrames(5, kDt);  // each frame counts, the first one included
    EXPECT_NEAR(last, 15, 1e-3F);
    world.StepFrames(5, kDt);
    EXPECT_FLOAT_EQ(last, 20);
    EXPECT_THAT(events, ElementsAre("start", "complete"));
    EXPECT_EQ(tw::RunningCount(), 0U);
}

TEST_F(TweenTest, ZeroLengthFinishesAtOnce) {
    float value = 0;
    bool complete = false;
    tw::Value(nullptr, {.from = 0,
                        .to = 1,
                        .timing = {.duration = 0},
                        .onUpdate = [&value](float v) { value = v; },
                        .onComplete = [&complete] { complete = true; }});
    // The final value and the completion both arrive during the call, with no frame stepped.
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(complete);
    EXPECT_EQ(tw::RunningCount(), 0U);
}

TEST_F(TweenTest, DelayAndEaseShapeTheRun) {
    float value = -1;
    tw::Value(nullptr, {.from = 0,
                        .to = 1,
                        .timing = {.duration = 1, .delay = 0.5, .ease = Ease::InQuad},
                        .onUpdate = [&value](float v) { value = v; }});
    // Four frames make 0.4, short of the 0.5 delay. The value keeps its initial -1, which shows
    // that a waiting tween sends no update, not even its starting value.
    world.StepFrames(4, kDt);
    EXPECT_FLOAT_EQ(value, -1);  // still waiting
    // Ten frames in total, less the delay, put the tween at half its duration, where InQuad gives
    // 0.5 * 0.5 = 0.25.
    world.StepFrames(6, kDt);
    EXPECT_NEAR(value, 0.25F, 1e-3F);
}

TEST_F(TweenTest, IgnoreTimeScaleRunsWhilePaused) {
    float scaled = 0;
    float unscaled = 0;
    tw::Value(nullptr, {.timing = {.duration = 1}, .onUpdate = [&scaled](float v) { scaled = v; }});
    tw::Value(nullptr, {.timing = {.duration = 1, .ignoreTimeScale = true},
                        .onUpdate = [&unscaled](float v) { unscaled = v; }});
    // Scaled time stands still from here, while the frames still carry their real length to the
    // second tween.
    world.GetEngine().SetTimeScale(0);
    world.StepFrames(5, kDt);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5F, 1e-3F);
}

class MoverTest : public TweenTest {
protected:
    // The members are initialised in declaration order, so the object must stay declared before
    // the transform taken from it. The base class, and with it the world, is constructed before
    // both.
    MoverTest() : object(GameObject::Create("Coin")), transform(Transform::Of(object)) {}
    GameObject& object;
    Transform& transform;
};

TEST_F(MoverTest, MoveGoesFromWhereTheTargetIs) {
    transform.SetLocalPosition({10, 0, 0});
    bool done = false;
    // Only the destination is given, so the start is the position set above: half-way, x is 15
    // between 10 and 20, and y is 5 between 0 and 10.
    tw::Move(&transform, {.to = {20, 10, 0}, .timing = {.duration = 1}, .onComplete = [&done] {
                              done = true;
                          }});
    world.StepFrames(5, kDt);
    EXPECT_NEAR(transform.localPosition().x, 15, 1e-3F);
    EXPECT_NEAR(transform.localPosition().y, 5, 1e-3F);
    world.StepFrames(5, kDt);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 20);
}

TEST_F(MoverTest, KillByTargetStopsItsTweensOnly) {
    float other = 0;
    tw::Move(&transform, {.to = {100, 0, 0}, .timing = {.duration = 1}});
    tw::Value(&transform, {.timing = {.duration = 1}});
    tw::Value(nullptr, {.timing = {.duration = 1}, .onUpdate = [&other](float v) { other = v; }});
    world.StepFrames(3, kDt);
    EXPECT_TRUE(tw::IsTweening(transform));
    // The count covers both the move and the plain value tween, because they share the transform
    // as target. The tween without a target is left running.
    EXPECT_EQ(tw::KillTweensOf(transform), 2U);
    // Killing leaves the target where it was, neither finishing the move nor undoing it.
    const float x = transform.localPosition().x;
    world.StepFrames(3, kDt);
    EXPECT_FLOAT_EQ(transform.localPosition().x, x);
    EXPECT_FALSE(tw::IsTweening(transform));
    EXPECT_GT(other, 0.2F);
}

TEST_F(MoverTest, ADestroyedTargetEndsItsTweenWithoutCallbacks) {
    bool complete = false;
    const auto id = tw::Move(&transform, {.to = {100, 0, 0},
                                          .timing = {.duration = 1},
                                          .onComplete = [&complete] { complete = true; }});
    world.StepFrames(3, kDt);
    engine::Destroy(object);
    // Twenty frames last well beyond the 0.7 the move had left, so a completion that was merely
    // late would show up.
    world.StepFrames(20, kDt);
    EXPECT_FALSE(complete);
    EXPECT_FALSE(tw::IsTweening(id));
}

TEST_F(MoverTest, KillFromItsOwnCallbackStopsTheSequence) {
    std::vector<std::size_t> steps;
    // Declared ahead of the sequence because the callback captures it by reference, and Play
    // returns the id only after the callback is set. The first steps take time, so the id is
    // assigned before step 1 ends.
    tw::TweenId id = 0;
    id = tw::Sequence{}
             .Append({.timing = {.duration = 0.2}})
             .Append({.timing = {.duration = 0.2}})
             .Append({.timing = {.duration = 0.2}})
             .OnStepComplete([&steps, &id](std::size_t i) {
                 steps.push_back(i);
                 if (i == 1) tw::Kill(id);
             })
             .Play();
    world.StepFrames(20, kDt);
    // Step indexes count from 0, so the third step would have added a 2.
    EXPECT_THAT(steps, ElementsAre(0, 1));
    EXPECT_FALSE(tw::IsTweening(id));
}

TEST_F(MoverTest, SequenceRunsItsStepsInOrder) {
    std::vector<std::string> events;
    tw::Sequence sequence;
    sequence
        .Append({.from = 0,
                 .to = 1,
                 .timing = {.duration = 0.5},
                 .onStart = [&events] { events.emplace_back("wrap begins"); },
                 .onComplete = [&events] { events.emplace_back("wrap ends"); }})
        .Append(&transform, {.to = {5, 0, 0}, .timing = {.duration = 0.3}})
        .Append({.timing = {.duration = 0},
                 .onComplete = [&events] { events.emplace_back("instant"); }})
        .OnStepComplete([&events](std::size_t i) { events.push_back("step " + std::to_string(i)); })
        .OnComplete([&events] { events.emplace_back("all"); });
    sequence.Play(&transform);
    // The first step ends at 0.5 and the move at 0.8. At 0.6 only step 0 is over, and its own
    // completion callback came before the sequence's step callback.
    world.StepFrames(6, kDt);
    EXPECT_THAT(events, ElementsAre("wrap begins", "wrap ends", "step 0"));
    // At 0.9 the move is over, and the zero-length step and the whole sequence have finished too,
    // without needing further time of their own.
    world.StepFrames(3, kDt);
    EXPECT_THAT(events, ElementsAre("wrap begins", "wrap ends", "step 0", "step 1", "instant",
                                    "step 2", "all"));
    EXPECT_FLOAT_EQ(transform.localPosition().x, 5);
}

TEST_F(MoverTest, AnEmptySequenceCompletesAtOnce) {
    bool complete = false;
    // With no step to wait for, completion is reported inside Play.
    tw::Sequence{}.OnComplete([&complete] { complete = true; }).Play();
    EXPECT_TRUE(complete);
}

TEST_F(MoverTest, PathPassesThroughEveryPoint) {
    const std::vector<Vec3> points{{0, 0, 0}, {10, 10, 0}, {20, 0, 0}};
    tw::MovePath(&transform, {.points = points, .timing = {.duration = 1}});
    // Half the duration lands on the middle point itself. A quadratic bend through the same three
    // points would reach only y = 5 here.
    world.StepFrames(5, kDt);
    EXPECT_NEAR(transform.position().x, 10, 1e-3F);
    EXPECT_NEAR(transform.position().y, 10, 1e-3F);
    world.StepFrames(5, kDt);
    EXPECT_NEAR(transform.position().x, 20, 1e-3F);
    EXPECT_NEAR(transform.position().y, 0, 1e-3F);
}

TEST_F(MoverTest, ShakeStaysWithinItsMagnitudeAndEndsWhereItBegan) {
    // A fixed seed makes the random offsets the same on each run.
    engine::Random::InitState(7);
    transform.SetLocalPosition({50, 50, 0});
    bool done = false;
    tw::Shake(&transform, {.magnitude = {4, 2, 0},
                           .iterations = 3,
                           .iterationTime = 0.2,
                           .onComplete = [&done] { done = true; }});
    // Without this flag, a shake that left the target still would pass the bounds below.
    bool moved = false;
    // Three iterations of 0.2 last 0.6, which is six frames. The bounds are the magnitude on each
    // axis plus a little for rounding.
    for (int i = 0; i < 6; ++i) {
        world.StepFrames(1, kDt);
        const Vec3 p = transform.localPosition();
        EXPECT_LE(std::fabs(p.x - 50), 4.001F);
        EXPECT_LE(std::fabs(p.y - 50), 2.001F);
        moved = moved || p.x != 50;
    }
    // One frame more than the nominal length, so rounding in the summed time cannot leave the
    // shake unfinished.
    world.StepFrames(1, kDt);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(done);
    // Compared exactly, since the target must return to its starting position with no leftover
    // offset.
    EXPECT_EQ(transform.localPosition(), (Vec3{50, 50, 0}));
}

}  // namespace
