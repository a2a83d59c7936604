// Routines resume on exact frames; this file is also built at -O0 (engine_routine_tests_O0).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "../core/Probe.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/loop/Time.h"

namespace {

using engine::FramePhase;
using engine::GameObject;
using engine::HeadlessWorld;
using engine::Routine;

// Where in the loop a routine resumed. The defaulted equality lets whole lists of marks be
// compared.
struct Mark {
    std::int64_t frame = 0;
    FramePhase phase = FramePhase::Outside;
    friend bool operator==(const Mark&, const Mark&) = default;
};

// Reads the clock of the current engine, so it may only be called while a world exists.
Mark Now() {
    return {engine::Time::frameCount(), engine::Engine::Current()->Clock().phase};
}

struct Log {
    std::vector<Mark> marks;
    std::vector<std::string> notes;
};

// Set while its routine's frame exists: tells whether a stopped routine's locals were freed.
struct Alive {
    // Counts up here and down in the destructor. Copying is deleted, so one increment is matched
    // by exactly one decrement.
    explicit Alive(int& count) : count_(count) { ++count_; }
    ~Alive() { --count_; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    // The counted int must outlive the routine's frame, because the destructor writes through this
    // reference.
    int& count_;
};

enum class Wait { Seconds, Realtime, Frames, EndOfFrame, Until, While };

// The kind decides how amount is read: seconds for Seconds and Realtime, a number of frames for
// Frames, an absolute frame number for Until and While. EndOfFrame ignores it.
struct WaitSpec {
    Wait kind;
    double amount;
};

// Performs a single wait and then marks where it resumed. The spec is taken by value and so is
// copied into the routine's frame, while the log is only referenced and must outlive the routine.
Routine WaitOnce(Log& log, WaitSpec spec) {
    switch (spec.kind) {
        case Wait::Seconds:
            co_await engine::WaitForSeconds{spec.amount};
            break;
        case Wait::Realtime:
            co_await engine::WaitForSecondsRealtime{spec.amount};
            break;
        case Wait::Frames:
            co_await engine::WaitForFrames{static_cast<int>(spec.amount)};
            break;
        case Wait::EndOfFrame:
            co_await engine::WaitForEndOfFrame{};
            break;
        case Wait::Until: {
            const auto target = static_cast<std::int64_t>(spec.amount);
            // A named local lives in the routine's frame, so the condition still exists while the
            // routine is suspended on it.
            const std::function<bool()> reached = [target] {
                return engine::Time::frameCount() >= target;
            };
            co_await engine::WaitUntil{reached};
            break;
        }
        case Wait::While: {
            const auto target = static_cast<std::int64_t>(spec.amount);
            // The opposite of the Until condition: with target 5 it holds through frame 4 and
            // first fails in frame 5, so both waits resume on the same frame.
            const std::function<bool()> before = [target] {
                return engine::Time::frameCount() < target;
            };
            co_await engine::WaitWhile{before};
            break;
        }
    }
    log.marks.push_back(Now());
}

// Starts its routine when told, or in its first Update.
class Runner : public engine::Behaviour {
public:
    Runner(Log& log, WaitSpec spec, bool inUpdate) : log_(log), spec_(spec), inUpdate_(inUpdate) {}
    void Begin() { handle_ = StartCoroutine(WaitOnce(log_, spec_)); }
    engine::RoutineHandle handle() const { return handle_; }

protected:
    void Update() override {
        // The handle is empty until the first start, which keeps later Updates from starting a
        // second routine.
        if (inUpdate_ && !handle_) Begin();
    }

private:
    Log& log_;
    WaitSpec spec_;
    bool inUpdate_;
    engine::RoutineHandle handle_;
};

struct ResumeCase {
    const char* name;
    WaitSpec spec;
    bool startInUpdate;  // else started between frames, before frame 1
    double timeScale;
    Mark expected;
};

// The world is declared last and therefore destroyed first, while the log that its behaviours
// refer to still exists.
class Resumption : public testing::TestWithParam<ResumeCase> {
protected:
    testing_support::QuietLog quiet;
    Log log;
    HeadlessWorld world;
};

// Runs one wait per case in a fresh world and compares the single mark it leaves with the expected
// frame and phase.
TEST_P(Resumption, EachWaitResumesOnItsDocumentedFrameAndPhase) {
    const ResumeCase& c = GetParam();
    world.GetEngine().SetTimeScale(c.timeScale);
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>(log, c.spec, c.startInUpdate);
    if (!c.startInUpdate) runner.Begin();
    EXPECT_TRUE(log.marks.empty()) << "resumed before any frame";
    // Three frames beyond the expected one give a late resumption the chance to show up as a wrong
    // frame, and a repeated one as a second mark.
    world.StepFrames(static_cast<int>(c.expected.frame) + 3);
    ASSERT_EQ(log.marks.size(), 1u);
    EXPECT_EQ(log.marks[0].frame, c.expected.frame);
    EXPECT_EQ(log.marks[0].phase, c.expected.phase);
}

constexpr auto kTimed = FramePhase::Timed;
constexpr auto kEnd = FramePhase::EndOfFrame;

INSTANTIATE_TEST_SUITE_P(
    Waits, Resumption,
    testing::Values(
        // 30 frames of 1/60 s add up to 0.5 s within the clock's tolerance.
        ResumeCase{"HalfASecond", {Wait::Seconds, 0.5}, false, 1, {30, kTimed}},
        ResumeCase{"JustOverHalfASecond", {Wait::Seconds, 0.51}, false, 1, {31, kTimed}},
        ResumeCase{"ZeroSecondsIsTheNextFrame", {Wait::Seconds, 0}, false, 1, {1, kTimed}},
        ResumeCase{"ZeroSecondsFromUpdateIsTheNextFrame", {Wait::Seconds, 0}, true, 1, {2, kTimed}},
        ResumeCase{"SecondsFollowTheTimeScale", {Wait::Seconds, 0.5}, false, 0.5, {60, kTimed}},
        ResumeCase{"RealtimeIgnoresTheTimeScale", {Wait::Realtime, 0.5}, false, 0.5, {30, kTimed}},
        ResumeCase{"ThreeFrames", {Wait::Frames, 3}, false, 1, {3, kTimed}},
        ResumeCase{"NextFrame", {Wait::Frames, 1}, true, 1, {2, kTimed}},
        ResumeCase{"ZeroFramesIsTheNextFrame", {Wait::Frames, 0}, false, 1, {1, kTimed}},
        ResumeCase{"EndOfFrameFromUpdateIsTheSameFrame", {Wait::EndOfFrame, 0}, true, 1, {1, kEnd}},
        ResumeCase{
            "EndOfFrameBetweenFramesIsTheNextFrame", {Wait::EndOfFrame, 0}, false, 1, {1, kEnd}},
        ResumeCase{"UntilFrameFive", {Wait::Until, 5}, false, 1, {5, kTimed}},
        ResumeCase{"UntilAlreadyTrueStillWaitsAFrame", {Wait::Until, 0}, true, 1, {2, kTimed}},
        ResumeCase{"WhileBeforeFrameFive", {Wait::While, 5}, false, 1, {5, kTimed}}),
    [](const testing::TestParamInfo<ResumeCase>& param) { return param.param.name; });

class Routines : public testing::Test {
protected:
    testing_support::QuietLog quiet;
    Log log;
    HeadlessWorld world;
};

// Adds nothing of its own; it serves as the owner that routines are started on.
class Host : public engine::Behaviour {};

// The guard is the first local, so alive is 1 from the start of the body until the routine's frame
// is freed. The notes show how far the body came: "begin" at the start, then one more after each
// single-frame wait.
Routine Steps(Log& log, int& alive) {
    Alive guard(alive);
    log.notes.push_back("begin");
    co_await engine::WaitForFrames{1};
    log.notes.push_back("one");
    co_await engine::WaitForFrames{1};
    log.notes.push_back("two");
}

// "begin" is noted inside the StartCoroutine call, before any frame is stepped. Frame 1 adds "one"
// and frame 2 adds "two", after which the handle no longer runs and the guard is gone.
TEST_F(Routines, StartRunsTheBodyAtOnceUpToItsFirstWait) {
    int alive = 0;
    auto& host = world.Spawn<Host>("Host");
    const auto handle = host.StartCoroutine(Steps(log, alive));
    EXPECT_THAT(log.notes, testing::ElementsAre("begin"));
    EXPECT_TRUE(host.IsRunning(handle));
    world.StepFrames(2);
    EXPECT_THAT(log.notes, testing::ElementsAre("begin", "one", "two"));
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(alive, 0);
}

Routine Child(Log& log, int frames) {
    co_await engine::WaitForFrames{frames};
    log.notes.push_back("child done");
    log.marks.push_back(Now());
}

// Marks the clock after each awaited child, so a child's mark and the parent's next one can be
// compared in pairs.
Routine Parent(Log& log) {
    co_await Child(log, 2);
    log.marks.push_back(Now());
    co_await Child(log, 1);
    log.notes.push_back("parent done");
    log.marks.push_back(Now());
}

// The first child waits two frames and ends in frame 2, where the parent also continues and starts
// the second child at once. That one waits one frame and ends in frame 3 together with the parent.
// A frame lost at either handover would move the later marks.
TEST_F(Routines, AnAwaitedRoutineRunsAtOnceAndItsCallerResumesInTheSamePhaseItEnds) {
    world.Spawn<Host>("Host").StartCoroutine(Parent(log));
    world.StepFrames(5);
    EXPECT_THAT(log.notes, testing::ElementsAre("child done", "child done", "parent done"));
    const std::vector<Mark> expected{{2, kTimed}, {2, kTimed}, {3, kTimed}, {3, kTimed}};
    EXPECT_EQ(log.marks, expected);
}

// The ways of stopping a routine from outside, each run through the same test.
enum class Stopper {
    DisableBehaviour,
    DeactivateObject,
    DestroyObject,
    DestroyBehaviour,
    StopCoroutine,
    StopAll
};

class Stopping : public testing::TestWithParam<Stopper> {
protected:
    testing_support::QuietLog quiet;
    Log log;
    HeadlessWorld world;
};

// After one frame the routine has noted "begin" and "one" and is suspended in its second wait.
// Whichever way it is stopped, its frame must be freed by the time the stopping call returns.
TEST_P(Stopping, AStoppedRoutineNeverResumesAndItsLocalsAreFreedAtOnce) {
    int alive = 0;
    auto& host = world.Spawn<Host>("Host");
    const auto handle = host.StartCoroutine(Steps(log, alive));
    world.StepFrames(1);
    // Shows that the routine is still suspended with its locals intact; otherwise the zero
    // expected after the stop would prove nothing.
    ASSERT_EQ(alive, 1);
    switch (GetParam()) {
        case Stopper::DisableBehaviour:
            host.SetEnabled(false);
            break;
        case Stopper::DeactivateObject:
            host.gameObject().SetActive(false);
            break;
        case Stopper::DestroyObject:
            engine::Destroy(host.gameObject());
            break;
        case Stopper::DestroyBehaviour:
            engine::Destroy(host);
            break;
        case Stopper::StopCoroutine:
            host.StopCoroutine(handle);
            break;
        case Stopper::StopAll:
            host.StopAllCoroutines();
            break;
    }
    // Checked before another frame is stepped, so freeing the locals later in the loop would fail
    // here, even for the two Destroy calls.
    EXPECT_EQ(alive, 0);
    // One more frame would have been enough for a surviving routine to note "two".
    world.StepFrames(3);
    EXPECT_THAT(log.notes, testing::ElementsAre("begin", "one"));
}

INSTANTIATE_TEST_SUITE_P(Ways, Stopping,
                         testing::Values(Stopper::DisableBehaviour, Stopper::DeactivateObject,
                                         Stopper::DestroyObject, Stopper::DestroyBehaviour,
                                         Stopper::StopCoroutine, Stopper::StopAll));

// Disabling ends the routine for good rather than pausing it: although the host is enabled again
// before the first frame, "one" is never noted.
TEST_F(Routines, ReEnablingDoesNotRestartAStoppedRoutine) {
    int alive = 0;
    auto& host = world.Spawn<Host>("Host");
    host.StartCoroutine(Steps(log, alive));
    host.SetEnabled(false);
    host.SetEnabled(true);
    world.StepFrames(3);
    EXPECT_THAT(log.notes, testing::ElementsAre("begin"));
}

// Owns a routine that stops itself from within its own body, where its frame is still in use and
// can't be freed on the spot.
class SelfStopper : public engine::Behaviour {
public:
    enum class How { StopAll, DisableSelf, DestroySelfNow };
    SelfStopper(Log& log, How how) : log_(log), how_(how) {}
    Routine Run(int& alive) {
        Alive guard(alive);
        co_await engine::WaitForFrames{1};
        switch (how_) {
            case How::StopAll:
                StopAllCoroutines();
                break;
            case How::DisableSelf:
                SetEnabled(false);
                break;
            case How::DestroySelfNow:
                engine::DestroyImmediate(gameObject());
                break;
        }
        // Reached for each way of stopping, because the stop doesn't cut off the step that is
        // running.
        log_.notes.push_back("after stop");
        // The stop takes effect at this wait: the routine doesn't resume from it, and its guard is
        // released.
        co_await engine::WaitForFrames{1};
        log_.notes.push_back("never");
    }

private:
    Log& log_;
    How how_;
};

TEST_F(Routines, ARoutineThatStopsItselfFinishesItsStepAndThenEnds) {
    for (const auto how : {SelfStopper::How::StopAll, SelfStopper::How::DisableSelf,
                           SelfStopper::How::DestroySelfNow}) {
        int alive = 0;
        // The log is shared by all passes of the loop, so the notes of the previous one must go
        // first.
        log.notes.clear();
        auto& stopper = GameObject::Create("Stopper").AddComponent<SelfStopper>(log, how);
        stopper.StartCoroutine(stopper.Run(alive));
        world.StepFrames(3);
        EXPECT_THAT(log.notes, testing::ElementsAre("after stop"));
        EXPECT_EQ(alive, 0);
    }
}

// Waits before throwing, so the exception arises while a frame is being stepped and not inside the
// StartCoroutine call.
Routine Faulty() {
    co_await engine::WaitForFrames{1};
    throw std::runtime_error("routine broke");
}

Routine AwaitsFaulty(Log& log) {
    co_await Faulty();
    log.notes.push_back("parent went on");
}

// The child throws in frame 1. Its awaiting parent isn't resumed, so it notes nothing and its
// handle stops running. The exception doesn't escape from StepFrames but ends up in the log, with
// the owner's name and the exception's text.
TEST_F(Routines, AThrowingRoutineIsLoggedAndEndsEveryRoutineAwaitingIt) {
    auto& host = world.Spawn<Host>("Host");
    const auto handle = host.StartCoroutine(AwaitsFaulty(log));
    world.StepFrames(3);
    EXPECT_TRUE(log.notes.empty());
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_TRUE(quiet.capture.Contains("Exception in a routine of Host: routine broke"));
}

TEST_F(Routines, AThrowingConditionIsLoggedAndEndsTheRoutine) {
    // The return type has to be spelled out: a lambda that only throws would be deduced to return
    // void, which doesn't fit a condition.
    const std::function<bool()> broken = []() -> bool { throw std::runtime_error("no answer"); };
    struct Local {
        // Takes the condition by reference, so it has to outlive the routine; here it is a local
        // of the test and does.
        static Routine Run(Log& log, const std::function<bool()>& condition) {
            co_await engine::WaitUntil{condition};
            log.notes.push_back("resumed");
        }
    };
    auto& host = world.Spawn<Host>("Host");
    const auto handle = host.StartCoroutine(Local::Run(log, broken));
    world.StepFrames(2);
    EXPECT_TRUE(log.notes.empty());
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_TRUE(quiet.capture.Contains("no answer"));
}

TEST_F(Routines, AnInactiveOrDisabledBehaviourCannotStartOne) {
    int alive = 0;
    auto& host = world.Spawn<Host>("Host");
    host.SetEnabled(false);
    // Calling Steps only creates the routine; its body begins when StartCoroutine accepts it. A
    // refusal therefore returns an empty handle, and neither the guard nor "begin" is ever
    // reached.
    EXPECT_FALSE(host.StartCoroutine(Steps(log, alive)));
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(log.notes.empty());
    EXPECT_TRUE(quiet.capture.Contains("Coroutine couldn't be started because Host"));
}

// Adds one per frame for the given number of frames, so the total tells how many frames all
// routines sharing the count got to run.
Routine Counter(int& count, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::WaitForFrames{1};
        ++count;
    }
}

// Both owners run 50 routines for two frames, which gives 100 each. Destroying the first owner
// freezes its count there, while the second goes on to 50 * 4 = 200. No routine of either may be
// left running at the end.
TEST_F(Routines, ManyRoutinesOfManyOwnersRunIndependently) {
    int countA = 0;
    int countB = 0;
    auto& a = world.Spawn<Host>("A");
    auto& b = world.Spawn<Host>("B");
    for (int i = 0; i < 50; ++i) {
        a.StartCoroutine(Counter(countA, 4));
        b.StartCoroutine(Counter(countB, 4));
    }
    world.StepFrames(2);
    engine::DestroyImmediate(a.gameObject());
    world.StepFrames(4);
    EXPECT_EQ(countA, 100);
    EXPECT_EQ(countB, 200);
    EXPECT_EQ(world.GetEngine().Routines().RunningCount(), 0u);
}

}  // namespace
