/*
 * Schedules delayed and repeating calls and checks the exact frames in which they run, then checks
 * the clocks they depend on. Caller records the frame number at each call, so expected schedules
 * are written as lists of frames. Most tests step at 0.1 s, which makes the due time of a call
 * easy to turn into a frame. Further tests cover what cancels a call, what refuses it, and how a
 * world steps by time or by condition.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "../core/Probe.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/loop/Time.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using testing::ElementsAre;

// Delayed calls at dt = 0.1 s: frame n has time n / 10.
constexpr double kDt = 0.1;

class Caller : public engine::Behaviour {
public:
    std::vector<std::int64_t> rings;
    std::vector<std::int64_t> chimes;
    bool cancelOnRing = false;

    void Ring() {
        rings.push_back(engine::Time::frameCount());
        if (cancelOnRing) CancelInvoke("Ring");
    }
    // Not bound to a name in Awake, so it can be scheduled only by passing the member function.
    void Chime() { chimes.push_back(engine::Time::frameCount()); }
    // Bound by name but takes an argument, which a delayed call has no way to supply.
    void Needs(int) {}

protected:
    void Awake() override {
        Answers("Ring", &Caller::Ring);
        Answers("Needs", &Caller::Needs);
    }
};

class DelayedCalls : public testing::Test {
protected:
    testing_support::QuietLog quiet;
    HeadlessWorld world;
    // Must stay after world, since this initializer already spawns into it.
    Caller& caller = world.Spawn<Caller>("Caller");
};

struct CallCase {
    const char* name;
    double delay;
    double period;  // 0: Invoke, else InvokeRepeating
    std::vector<std::int64_t> frames;
};

class CallTiming : public DelayedCalls, public testing::WithParamInterface<CallCase> {};

TEST_P(CallTiming, RunsOnTheFirstFrameWhoseTimeReachesItsDueTime) {
    const CallCase& c = GetParam();
    // Zero marks a single call here. How a repeating call with a zero period is refused is tested
    // on its own further down.
    if (c.period > 0) {
        caller.InvokeRepeating("Ring", c.delay, c.period);
    } else {
        caller.Invoke("Ring", c.delay);
    }
    world.StepFrames(10, kDt);
    EXPECT_EQ(caller.rings, c.frames);
}

// A call runs in the first frame at or past its due time: 0.25 s is missed by frame 2 at 0.2 s and
// met by frame 3 at 0.3 s. Repeats count from the due time, so 0.2, 0.5 and 0.8 s give frames 2, 5
// and 8, and rounding must not push an exact hit into the next frame.
INSTANTIATE_TEST_SUITE_P(
    Schedules, CallTiming,
    testing::Values(CallCase{"Quarter", 0.25, 0, {3}}, CallCase{"ExactlyThreeFrames", 0.3, 0, {3}},
                    CallCase{"Zero", 0, 0, {1}}, CallCase{"NegativeCountsAsZero", -1, 0, {1}},
                    CallCase{"Repeating", 0.2, 0.3, {2, 5, 8}},
                    // A period shorter than a frame runs once per period missed.
                    CallCase{"FasterThanFrames",
                             0.1,
                             0.05,
                             {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}}),
    [](const testing::TestParamInfo<CallCase>& param) { return param.param.name; });

TEST_F(DelayedCalls, TheMemberFunctionFormNeedsNoRegisteredHandler) {
    // The text is only a label for IsInvoking and CancelInvoke; no handler of that name exists.
    caller.Invoke("chime", &Caller::Chime, 0.2);
    EXPECT_TRUE(caller.IsInvoking("chime"));
    world.StepFrames(3, kDt);
    EXPECT_THAT(caller.chimes, ElementsAre(2));
    EXPECT_FALSE(caller.IsInvoking("chime"));
}

TEST_F(DelayedCalls, ACallScheduledDuringAFrameNeverRunsInThatFrame) {
    class Scheduler : public engine::Behaviour {
    public:
        std::vector<std::int64_t> ran;
        void Ran() { ran.push_back(engine::Time::frameCount()); }

    protected:
        // Start runs inside frame 1, so even with a delay of 0 the call waits for frame 2. A call
        // made before any frame, as in the Zero case, runs in frame 1.
        void Start() override { Invoke("ran", &Scheduler::Ran, 0); }
    };
    auto& scheduler = world.Spawn<Scheduler>("Scheduler");
    world.StepFrames(3, kDt);
    EXPECT_THAT(scheduler.ran, ElementsAre(2));
}

TEST_F(DelayedCalls, CancelByNameLeavesTheOthersAndCancelAllStopsEverything) {
    caller.InvokeRepeating("Ring", 0.1, 0.1);
    caller.InvokeRepeating("chime", &Caller::Chime, 0.1, 0.1);
    world.StepFrames(2, kDt);
    // Both have run in frames 1 and 2. From here only chime goes on, through frames 3 and 4, until
    // the next cancel stops everything.
    caller.CancelInvoke("Ring");
    EXPECT_FALSE(caller.IsInvoking("Ring"));
    EXPECT_TRUE(caller.IsInvoking());
    world.StepFrames(2, kDt);
    caller.CancelInvoke();
    EXPECT_FALSE(caller.IsInvoking());
    world.StepFrames(2, kDt);
    EXPECT_THAT(caller.rings, ElementsAre(1, 2));
    EXPECT_THAT(caller.chimes, ElementsAre(1, 2, 3, 4));
}

TEST_F(DelayedCalls, ARepeatingCallCanCancelItselfFromItsHandler) {
    caller.cancelOnRing = true;
    // Without the cancel, frame 2 would ring twice, for 0.15 s and 0.2 s. The handler removes its
    // own schedule while that schedule is being run.
    caller.InvokeRepeating("Ring", 0.1, 0.05);
    world.StepFrames(4, kDt);
    EXPECT_THAT(caller.rings, ElementsAre(1));
}

// The four ways an owner can stop being active, each of which has to drop its pending calls.
enum class Ender { Disable, Deactivate, Destroy, DestroyNow };

class CallEnding : public DelayedCalls, public testing::WithParamInterface<Ender> {};

TEST_P(CallEnding, ADisabledOrDestroyedOwnersCallsNeverRun) {
    // Due in frame 3, after the owner is ended, while chime gets its one call in frame 1.
    caller.Invoke("Ring", 0.3);
    caller.InvokeRepeating("chime", &Caller::Chime, 0.1, 0.1);
    world.StepFrames(1, kDt);
    switch (GetParam()) {
        case Ender::Disable:
            caller.SetEnabled(false);
            break;
        case Ender::Deactivate:
            caller.gameObject().SetActive(false);
            break;
        case Ender::Destroy:
            engine::Destroy(caller.gameObject());
            break;
        case Ender::DestroyNow:
            engine::DestroyImmediate(caller);
            break;
    }
    // DestroyImmediate has already ended the behaviour, so the reference dangles and may not be
    // used. After Destroy it can still be read until the next frame is stepped.
    if (GetParam() != Ender::DestroyNow) {
        EXPECT_FALSE(caller.IsInvoking());
    }
    world.StepFrames(5, kDt);
    // Only these two leave an owner to bring back. Enabling it again must not revive the dropped
    // calls, so ring stays empty and chime keeps its single entry.
    if (GetParam() == Ender::Disable || GetParam() == Ender::Deactivate) {
        caller.SetEnabled(true);
        caller.gameObject().SetActive(true);
        world.StepFrames(5, kDt);
        EXPECT_TRUE(caller.rings.empty());
        EXPECT_THAT(caller.chimes, ElementsAre(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, CallEnding,
                         testing::Values(Ender::Disable, Ender::Deactivate, Ender::Destroy,
                                         Ender::DestroyNow));

TEST_F(DelayedCalls, RefusedSchedulesAreLoggedAndScheduleNothing) {
    caller.Invoke("Unknown", 0.1);
    caller.InvokeRepeating("Ring", 0.1, 0);
    caller.SetEnabled(false);
    caller.Invoke("Ring", 0.1);
    // Enabled again before the check, so that an empty schedule is due to the refusals and not to
    // the disabled state.
    caller.SetEnabled(true);
    EXPECT_FALSE(caller.IsInvoking());
    EXPECT_TRUE(
        quiet.capture.Contains("Trying to Invoke method Unknown that Caller does not answer"));
    EXPECT_TRUE(quiet.capture.Contains("the period must be positive"));
    EXPECT_TRUE(quiet.capture.Contains("Invoke Ring ignored because Caller is inactive"));
}

TEST_F(DelayedCalls, AHandlerThatNeedsAnArgumentIsRefusedWithALog) {
    caller.Invoke("Needs", 0);
    // The name is known, so this differs from an unknown method; what stops the call is the
    // missing int.
    world.StepFrames(1, kDt);
    EXPECT_TRUE(quiet.capture.Contains("Message Needs to Caller: the handler needs an argument"));
}

TEST(Time, FramesAdvanceTheClocksAndTheScaleOnlyTouchesScaledTime) {
    HeadlessWorld world;
    world.StepFrames(2, 0.1);
    // Takes effect for the last two frames: scaled time is 2 x 0.1 + 2 x 0.05 = 0.3, while
    // unscaled time reaches 0.4.
    engine::Time::SetTimeScale(0.5);
    world.StepFrames(2, 0.1);
    EXPECT_EQ(engine::Time::frameCount(), 4);
    EXPECT_NEAR(engine::Time::time(), 0.3, 1e-12);
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.4, 1e-12);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.05, 1e-12);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.1, 1e-12);
    EXPECT_EQ(engine::Time::timeScale(), 0.5);
}

TEST(Time, RunForStepsTheWholeFramesThatFitAndRunUntilStopsWhenThePredicateHolds) {
    HeadlessWorld world;
    // The expected counts fit a default step of 1/60 s: 0.49 x 60 is 29.4, so 29 whole frames run,
    // and one more second adds 60.
    world.RunFor(0.49);
    EXPECT_EQ(engine::Time::frameCount(), 29);
    world.RunFor(1.0);
    EXPECT_EQ(engine::Time::frameCount(), 89);
    // Stops after 6 of the 10 frames allowed. The next call never sees its condition hold, so it
    // uses up its limit of 3 and returns false.
    EXPECT_TRUE(world.RunUntil([] { return engine::Time::frameCount() >= 95; }, 10));
    EXPECT_EQ(engine::Time::frameCount(), 95);
    EXPECT_FALSE(world.RunUntil([] { return false; }, 3));
    EXPECT_EQ(engine::Time::frameCount(), 98);
}

TEST(Time, StepFromInsideAFrameIsRefused) {
    testing_support::QuietLog quiet;
    HeadlessWorld world;
    class Nested : public engine::Behaviour {
    protected:
        // Would advance the engine again from within its own frame; the count of 1 shows the inner
        // step did nothing.
        void Update() override { engine::Engine::Current()->Step(1); }
    };
    world.Spawn<Nested>("Nested");
    world.StepFrames(1);
    EXPECT_EQ(engine::Time::frameCount(), 1);
    EXPECT_TRUE(quiet.capture.Contains("Engine::Step called from inside a frame"));
}

}  // namespace
