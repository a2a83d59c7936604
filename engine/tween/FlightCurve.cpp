/*
 * Computes a position on a flight path by weighting its points. FlightPoint clamps t and chooses
 * the formula from the point count; the small vector helpers do the sums axis by axis. With five
 * or more points it first finds the spline segment that t falls in, then evaluates that segment
 * with its own local parameter.
 */
#include "engine/tween/FlightCurve.h"

#include <algorithm>
#include <cstddef>

namespace engine::tween {
namespace {

using ui::Vec3;

Vec3 Mix(const Vec3& a, float wa, const Vec3& b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
}

Vec3 Add(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 Scale(const Vec3& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}

Vec3 Quadratic(const Vec3& from, const Vec3& bend, const Vec3& to, float t) {
    const float u = 1 - t;
    return Add(Mix(from, u * u, bend, 2 * u * t), Scale(to, t * t));
}

Vec3 Cubic(const Vec3& from, const Vec3& control1, const Vec3& control2, const Vec3& to, float t) {
    const float u = 1 - t;
    return Add(Mix(from, u * u * u, control1, 3 * u * u * t),
               Mix(control2, 3 * u * t * t, to, t * t * t));
}

// The uniform Catmull-Rom segment from p1 to p2.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    // At t = 0 the sum reduces to b and at t = 1 to c, so consecutive segments meet exactly at the
    // shared point.
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto axis = [t, t2, t3](float a, float b, float c, float d) {
        return 0.5F * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                       (3 * b - a - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y),
            axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

Vec3 FlightPoint(std::span<const Vec3> points, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    switch (points.size()) {
        case 0:
            return {};
        case 1:
            return points[0];
        case 2:
            return Mix(points[0], 1 - t, points[1], t);
        case 3:
            return Quadratic(points[0], points[1], points[2], t);
        case 4:
            // The end point is stored second, ahead of the control points, so the arguments are
            // not in list order.
            return Cubic(points[0], points[2], points[3], points[1], t);
        default:
            break;
    }
    // n points give n - 3 segments. With 5 points and t = 0.75, at is 1.5, so segment 1 is used at
    // local 0.5, halfway between points[2] and points[3].
    const std::size_t segments = points.size() - 3;
    const float at = t * static_cast<float>(segments);
    // At t = 1 the cast gives segments itself, one too many; the min keeps the last segment, with
    // local = 1.
    const std::size_t segment = std::min(static_cast<std::size_t>(at), segments - 1);
    const float local = at - static_cast<float>(segment);
    return CatmullRom(points[segment], points[segment + 1], points[segment + 2],
                      points[segment + 3], local);
}

}  // namespace engine::tween
