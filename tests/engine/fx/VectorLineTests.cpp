#include <gtest/gtest.h>

#include <cmath>

#include "../ui/UiTestSupport.h"
#include "engine/fx/VectorLine.h"

namespace {

using engine::fx::VectorLine;
using engine::ui::Vec2;

void ExpectPoint(const Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3F);
    EXPECT_NEAR(actual.y, y, 1e-3F);
}

class VectorLineTest : public ui_testing::UiTest {
protected:
    VectorLine& Line(std::vector<Vec2> points, float width) {
        auto& line = ui_testing::Child(rootObject, "Line").AddComponent<VectorLine>();
        line.SetPoints(std::move(points));
        line.SetWidth(width);
        return line;
    }
};

TEST_F(VectorLineTest, AStraightLineIsOneQuadItsWidthInPixels) {
    Line({{-100, 0}, {100, 0}}, 10);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    // y up in the world, down on the window: the half widths land at 355 and 365.
    ExpectPoint(quads[0].corners[0], 540, 355);
    ExpectPoint(quads[0].corners[1], 740, 355);
    ExpectPoint(quads[0].corners[2], 740, 365);
    ExpectPoint(quads[0].corners[3], 540, 365);
}

TEST_F(VectorLineTest, SegmentsMeetInWeldedJoins) {
    const auto& line = Line({{0, 0}, {100, 100}, {200, 0}}, 10);
    const auto quads = line.SegmentQuads();
    ASSERT_EQ(quads.size(), 2U);
    // The first segment's far edge is the second's near edge: no gap, no overlap.
    ExpectPoint(quads[0][1], quads[1][0].x, quads[1][0].y);
    ExpectPoint(quads[0][2], quads[1][3].x, quads[1][3].y);
    // The join keeps the half width from each segment: 5 / cos(45 deg) straight above the bend.
    ExpectPoint(quads[0][1], 100, 100 + 5 * std::sqrt(2.0F));
}

TEST_F(VectorLineTest, NothingIsDrawnForFewerThanTwoPointsOrNoWidth) {
    Line({{0, 0}}, 10);
    Line({{0, 0}, {10, 0}}, 0);
    EXPECT_TRUE(Quads().empty());
}

}  // namespace
