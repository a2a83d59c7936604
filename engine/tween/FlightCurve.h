#pragma once
// The curve of a flight through a list of points, its kind set by how many there are:
//   2      a straight line from the first to the second;
//   3      a quadratic curve from the first to the third, bent towards (never through) the second;
//   4      a cubic curve from the first to the second, the third and fourth its control points;
//   5+     a Catmull-Rom spline through the second to the second-to-last point, the first and
//          last only shaping its ends.
// The parameter runs from 0 to 1, evenly over the spline's segments (not by distance).

#include <span>

#include "engine/ui/Geometry.h"

namespace engine::tween {

// The point at t (clamped to 0..1); the origin without points, the one point when there is one.
ui::Vec3 FlightPoint(std::span<const ui::Vec3> points, float t);

}  // namespace engine::tween
