#include "app/player/VipPoints.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/log/Log.h"

namespace zentorra {
namespace {

constexpr std::array<std::pair<float, std::int32_t>, 18> kSteps = {{
    {0.99f, 90},
    {1.99f, 180},
    {2.99f, 272},
    {3.99f, 363},
    {4.99f, 455},
    {5.99f, 546},
    {6.99f, 638},
    {7.99f, 730},
    {8.99f, 822},
    {9.99f, 915},
    {14.99f, 1376},
    {19.99f, 1840},
    {29.99f, 2762},
    {39.99f, 3685},
    {49.99f, 4610},
    {89.99f, 8301},
    {99.99f, 9225},
    {199.99f, 18500},
}};
constexpr float kTop = 199.99f;
constexpr std::int32_t kTopPoints = 18500;
constexpr std::int32_t kMostPoints = std::numeric_limits<std::int32_t>::max();

std::int32_t PointsUpToTop(float price) {
    for (const auto& [limit, points] : kSteps) {
        if (price <= limit) return points;
    }
    return kTopPoints;
}

}  // namespace

std::int32_t VipPointsFromPrice(float price) {
    if (std::isnan(price)) {
        engine::log::Warning("VipHandler: a price that is not a number earns no VIP points");
        return 0;
    }
    // Each block of 199.99 is taken off in single precision, one at a time, so the points match
    // the step table exactly at every block boundary. The loop stops once the points would pass
    // the 32-bit range, which also ends it for huge and infinite prices.
    std::int32_t blockPoints = 0;
    while (price > kTop) {
        if (blockPoints > kMostPoints - kTopPoints - kTopPoints) return kMostPoints;
        blockPoints += kTopPoints;
        price -= kTop;
    }
    return blockPoints + PointsUpToTop(price);
}

}  // namespace zentorra
