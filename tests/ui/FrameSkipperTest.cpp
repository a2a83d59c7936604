#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/loop/HeadlessWorld.h"
#include "engine/loop/Time.h"
#include "ui/FrameSkipper.h"

namespace zentorra {
namespace {

class CountingSkipper : public FrameSkipper {
public:
    std::vector<std::int64_t> frames;

protected:
    void UpdateLogic() override { frames.push_back(engine::Time::frameCount()); }
};

struct SkipCase {
    int framesToSkip;
    bool disableSkip;
    std::vector<std::int64_t> frames;
};

class FrameSkipperCases : public ::testing::TestWithParam<SkipCase> {};

TEST_P(FrameSkipperCases, RunsItsLogicOnTheFramesItSkipsTo) {
    engine::HeadlessWorld world;
    auto& skipper = world.Spawn<CountingSkipper>("Skipper");
    skipper.framesToSkip(GetParam().framesToSkip);
    skipper.disableSkip = GetParam().disableSkip;
    world.StepFrames(8);
    EXPECT_EQ(skipper.frames, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameSkipperCases,
                         ::testing::Values(SkipCase{3, false, {1, 4, 7}}, SkipCase{0, false, {1}},
                                           SkipCase{-1, false, {1, 2, 3, 4, 5, 6, 7, 8}},
                                           SkipCase{3, true, {}}, SkipCase{30, false, {1}},
                                           SkipCase{-5, false, {}}));

TEST(FrameSkipper, CallbacksRunWithTheLogicAndOnDemand) {
    engine::HeadlessWorld world;
    auto& skipper = world.Spawn<CountingSkipper>("Skipper");
    skipper.framesToSkip(2);
    int calls = 0;
    const auto id = skipper.AddLogic([&calls] { ++calls; });
    EXPECT_TRUE(skipper.HasLogic(id));
    world.StepFrames(3);  // frames 1 and 3
    EXPECT_EQ(calls, 2);
    skipper.UpdateImmediately();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(skipper.frames.size(), 2U);  // UpdateImmediately runs no UpdateLogic
    skipper.RemoveLogic(id);
    EXPECT_FALSE(skipper.HasLogic(id));
}

TEST(FrameSkipper, TheCounterSaturatesInsteadOfWrapping) {
    engine::HeadlessWorld world;
    auto& skipper = world.Spawn<CountingSkipper>("Skipper");
    skipper.framesToSkip(0);
    world.StepFrames(3);
    EXPECT_EQ(skipper.frameSkipper(), 3);
    skipper.frameSkipper(std::numeric_limits<std::int32_t>::max() - 1);
    world.StepFrames(3);
    EXPECT_EQ(skipper.frameSkipper(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(skipper.frames, (std::vector<std::int64_t>{1}));  // never wraps round to 0
}

}  // namespace
}  // namespace zentorra
