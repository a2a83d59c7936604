/*
 * Checks that D::LogClientError writes exactly one error message that carries its text and context
 * unchanged, even when the context is empty.
 */
#include <gtest/gtest.h>

#include "app/D.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

TEST(ClientError, WritesOneErrorLineWithItsContext) {
    const struct {
        const char* text;
        const char* context;
    } cases[] = {
        {"Monolith is missing", ""},
        {"Did not find or create the BackButtonController", "Application"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count at one; a shared one would hold two messages
        // on the second pass.
        engine::log::Capture capture;
        D::LogClientError(c.text, c.context);
        ASSERT_EQ(capture.Messages().size(), 1u);
        const auto& message = capture.Messages().front();
        EXPECT_EQ(message.level, engine::log::Level::Error);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.context, c.context);
    }
}

}  // namespace
}  // namespace zentorra
