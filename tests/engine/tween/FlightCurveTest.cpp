// Flight curves by point count: where they start and end, what they pass through and what only
// bends them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/FlightCurve.h"

namespace engine::tween {
namespace {

using ui::Vec3;

float Distance(const Vec3& a, const Vec3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// Compares by straight-line distance, so the three axes share one tolerance of 0.001.
void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what) {
    EXPECT_LT(Distance(actual, expected), 1e-3F)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// The smallest distance from the point to the curve, sampled finely.
float ClosestApproach(const std::vector<Vec3>& points, const Vec3& to) {
    // Starts above any distance these tests produce, so the first sample replaces it.
    float closest = 1e9F;
    // Both ends are sampled: i = 0 gives parameter 0 and i = 2000 gives 1. The sampled minimum
    // cannot fall below the true one, so limits checked against it need room for the gaps between
    // samples.
    for (int i = 0; i <= 2000; ++i) {
        closest =
            std::min(closest, Distance(FlightPoint(points, static_cast<float>(i) / 2000), to));
    }
    return closest;
}

TEST(FlightCurve, EachKindStartsAndEndsWhereItsPointCountSays) {
    struct Case {
        const char* kind;
        std::vector<Vec3> points;
        Vec3 start;
        Vec3 end;
    };
    // With four points the first two are the ends and the other two only bend the curve. With five
    // or six, the curve runs from the second point to the last but one.
    const std::vector<Case> cases = {
        {"one point", {{4, 5, 6}}, {4, 5, 6}, {4, 5, 6}},
        {"line", {{0, 0, 0}, {100, 50, 0}}, {0, 0, 0}, {100, 50, 0}},
        {"quadratic", {{0, 0, 0}, {50, 100, 0}, {100, 0, 0}}, {0, 0, 0}, {100, 0, 0}},
        {"cubic: first to second",
         {{0, 0, 0}, {100, 0, 0}, {30, 80, 0}, {70, 80, 0}},
         {0, 0, 0},
         {100, 0, 0}},
        {"spline of five",
         {{-50, 0, 0}, {0, 0, 0}, {40, 60, 0}, {100, 0, 0}, {150, 0, 0}},
         {0, 0, 0},
         {100, 0, 0}},
        {"lightning of six",
         {{-10, -10, 0}, {0, 0, 0}, {20, 35, 0}, {-5, 70, 0}, {10, 100, 0}, {20, 110, 0}},
         {0, 0, 0},
         {10, 100, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(FlightPoint(c.points, 0), c.start, std::string(c.kind) + " at 0");
        ExpectNear(FlightPoint(c.points, 1), c.end, std::string(c.kind) + " at 1");
        // A parameter outside 0 to 1 holds the curve at its nearer end instead of extending it.
        ExpectNear(FlightPoint(c.points, -3), c.start, std::string(c.kind) + " clamped below");
        ExpectNear(FlightPoint(c.points, 7), c.end, std::string(c.kind) + " clamped above");
    }
    ExpectNear(FlightPoint({}, 0.5F), {0, 0, 0}, "no points");
}

TEST(FlightCurve, AQuadraticBendsTowardsItsMiddlePointWithoutPassingIt) {
    const std::vector<Vec3> star = {{0, 0, 0}, {50, 100, 0}, {100, 0, 0}};
    // The nearest point is the one at 0.5, where y is half of 100, so the curve stays 50 below the
    // bend and a limit of 40 leaves a margin.
    EXPECT_GT(ClosestApproach(star, star[1]), 40.0F);
    ExpectNear(FlightPoint(star, 0.5F), {50, 50, 0}, "half-way lies half-way to the bend");
}

TEST(FlightCurve, ASplinePassesEveryInnerPointAtItsSegmentBoundary) {
    // Six points leave four inner ones, so the boundaries fall at 1/3 and 2/3 of the parameter,
    // however long each segment is.
    const std::vector<Vec3> path = {{-10, -10, 0}, {0, 0, 0},    {20, 35, 5},
                                    {-5, 70, 0},   {10, 100, 0}, {20, 110, 0}};
    // Three segments between the four inner points.
    ExpectNear(FlightPoint(path, 1.0F / 3), path[2], "second inner point");
    ExpectNear(FlightPoint(path, 2.0F / 3), path[3], "third inner point");
    EXPECT_GT(ClosestApproach(path, path.front()), 5.0F) << "the first point only shapes the start";
    EXPECT_GT(ClosestApproach(path, path.back()), 5.0F) << "the last point only shapes the end";
}

TEST(FlightCurve, ALineMovesEvenlyWithItsParameter) {
    const std::vector<Vec3> line = {{0, 0, 0}, {100, 0, 0}};
    // A symmetric ease would also be right at 0.5; the other values are what prove the motion
    // even.
    for (const float t : {0.1F, 0.25F, 0.5F, 0.9F}) {
        ExpectNear(FlightPoint(line, t), {100 * t, 0, 0}, "line at " + std::to_string(t));
    }
}

}  // namespace
}  // namespace engine::tween
