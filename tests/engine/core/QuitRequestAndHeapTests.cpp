/*
 * Checks the quit request flag across engine lifetimes, and that the heap figure follows a large
 * allocation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Memory.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

TEST(QuitRequest, IsAskedOncePerEngineAndNeverWithoutOne) {
    engine::Application::RequestQuit();
    EXPECT_FALSE(engine::Application::QuitRequested()) << "no engine: nothing is asked";
    {
        engine::HeadlessWorld world;
        EXPECT_FALSE(engine::Application::QuitRequested());
        engine::Application::RequestQuit();
        EXPECT_TRUE(engine::Application::QuitRequested());
        EXPECT_FALSE(engine::Application::IsQuitting()) << "a request is not the quit itself";
    }
    engine::HeadlessWorld next;
    EXPECT_FALSE(engine::Application::QuitRequested()) << "a new engine is a new process";
}

TEST(HeapInUse, GrowsWithAHeldBlockAndFallsWhenItIsFreed) {
    // 8 << 20 is 8388608 bytes, large enough to stand out in the total.
    constexpr std::size_t kBlock = 8 << 20;
    const std::size_t before = engine::Memory::HeapInUse();
    auto block = std::make_unique<std::vector<char>>(kBlock, 'x');
    const std::size_t holding = engine::Memory::HeapInUse();
    EXPECT_GE(holding, before + kBlock);
    block.reset();
    // Compared with the held figure, not with before, so the total need not return exactly to
    // where it began.
    EXPECT_LT(engine::Memory::HeapInUse(), holding);
}

}  // namespace
