#include "progression/VipHandler.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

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

std::int32_t PointsUpToTop(float price) {
    for (const auto& [limit, points] : kSteps) {
        if (price <= limit) return points;
    }
    return kTopPoints;
}

}  // namespace

std::int32_t VipHandler::CalculateVIPPointsFromPrice(float price) {
    if (std::isnan(price) || price <= kTop) return PointsUpToTop(std::isnan(price) ? 0.0f : price);
    // Whole blocks of 199.99 first, so a huge (or damaged) total cannot loop for ever.
    const double blocks = std::floor((static_cast<double>(price) - kTop) / kTop);
    const float rest = static_cast<float>(static_cast<double>(price) - blocks * kTop);
    const double total = (blocks + 1) * kTopPoints + PointsUpToTop(rest - kTop);
    return total >= std::numeric_limits<std::int32_t>::max()
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(total);
}

}  // namespace zentorra
