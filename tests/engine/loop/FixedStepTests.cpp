/*
 * Steps a headless world by chosen frame times and counts how often the fixed step runs. A
 * behaviour writes each callback into a journal owned by the test, so both the number and the
 * order of calls can be compared. The step is 0.02 s, and time left over from one frame counts
 * towards the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/HeadlessWorld.h"
#include "engine/loop/Time.h"

namespace {

class StepCounter : public engine::Behaviour {
public:
    // Must be set before the first frame, since both callbacks write through it unchecked.
    std::vector<std::string>* journal = nullptr;
    int fixedSteps = 0;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        journal->push_back("fixed");
    }
    void Update() override { journal->push_back("update"); }
};

struct FrameCase {
    double dt;
    int frames;
    int expectedSteps;
};

class FixedStep : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FixedStep, RunsAsOftenAsTheFrameTimeHolds) {
    engine::HeadlessWorld world;
    std::vector<std::string> journal;
    auto& counter = world.Spawn<StepCounter>("Counter");
    counter.journal = &journal;
    world.StepFrames(1, 0);  // the start phase
    world.StepFrames(GetParam().frames, GetParam().dt);
    EXPECT_EQ(counter.fixedSteps, GetParam().expectedSteps);
}

// One second holds 1 / 0.02 = 50 steps. A 0.05 s frame runs two steps and keeps 0.01 s.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStep,
                         ::testing::Values(FrameCase{1.0 / 60, 60, 50},  // one second
                                           FrameCase{0.01, 1, 0},        // too short for one
                                           FrameCase{0.01, 2, 1},        // the remainder carries
                                           FrameCase{0.05, 1, 2},        // a long frame runs two
                                           FrameCase{0.02, 10, 10}));

TEST(FixedStep, RunsBeforeTheUpdateOfItsFrameAndOnTheFixedTime) {
    engine::HeadlessWorld world;
    std::vector<std::string> journal;
    auto& counter = world.Spawn<StepCounter>("Counter");
    counter.journal = &journal;
    world.StepFrames(1, 0);
    // Drops what the start frame wrote, leaving the 0.045 s frame alone: two steps use 0.04 s.
    journal.clear();
    world.StepFrames(1, 0.045);
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed", "fixed", "update"}));
    EXPECT_DOUBLE_EQ(engine::Time::fixedDeltaTime(), 0.02);
}

TEST(FixedStep, FollowsTheTimeScale) {
    engine::HeadlessWorld world;
    std::vector<std::string> journal;
    auto& counter = world.Spawn<StepCounter>("Counter");
    counter.journal = &journal;
    world.StepFrames(1, 0);
    world.GetEngine().SetTimeScale(0);
    // At normal scale this second would hold 50 steps.
    world.StepFrames(10, 0.1);
    EXPECT_EQ(counter.fixedSteps, 0);
}

}  // namespace
