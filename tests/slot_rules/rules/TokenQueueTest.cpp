// The token ring keeps first-in first-out order while it wraps round and grows, tokens pushed
// one at a time and several copies at once alike.

#include <gtest/gtest.h>

#include <deque>

#include "slots/rules/TokenQueue.h"

namespace zentorra {
namespace {

TEST(TokenQueue, PlaysTokensInTheOrderQueuedAcrossWrapsAndGrowth) {
    TokenQueue queue;
    std::deque<Token> expected;
    std::int32_t next = 0;
    const auto push = [&](std::ptrdiff_t copies) {
        const Token token{next % 2 == 0 ? SpinType::NORMAL : SpinType::FREESPIN, next, next};
        ++next;
        queue.Push(token, copies);
        for (std::ptrdiff_t i = 0; i < copies; ++i) expected.push_back(token);
    };
    const auto pop = [&](int tokens) {
        for (int i = 0; i < tokens && !expected.empty(); ++i) {
            ASSERT_FALSE(queue.Empty());
            EXPECT_EQ(queue.Front().lineLevel, expected.front().lineLevel);
            EXPECT_EQ(queue.Front().spinType, expected.front().spinType);
            EXPECT_EQ(queue.Front().betLevel, expected.front().betLevel);
            queue.Pop();
            expected.pop_front();
        }
    };
    // Runs that leave the head near the ring's end before a batch wraps it, and batches larger
    // than the ring (it grows more than once for them); counts of 0 and below add nothing.
    for (const std::ptrdiff_t copies : {1, 10, 0, -3, 5, 40, 1, 1, 100, 7, 300, 2}) {
        push(copies);
        push(1);
        pop(9);
        ASSERT_EQ(queue.Size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(queue.At(i).lineLevel, expected[i].lineLevel) << copies << " at " << i;
        }
    }
    pop(static_cast<int>(expected.size()));
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace zentorra
