/*
 * Pins how a price becomes VIP points, from the lowest step up to the int32 ceiling. The table
 * tests list prices with their points and hand them to one shared checking loop, while the growth
 * test walks a range of prices and compares neighbours. The tests share nothing but the log's echo
 * switch, which the last one turns off and must turn back on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>

#include "engine/log/Log.h"
#include "progression/VipHandler.h"

namespace zentorra {
namespace {

struct PriceCase {
    float price;
    std::int32_t points;
};

void ExpectPoints(std::span<const PriceCase> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(VipHandler::CalculateVIPPointsFromPrice(c.price), c.points) << c.price;
    }
}

TEST(VipPointsFromPrice, FollowTheStepTableUpToTheTopPackage) {
    // Each step's upper bound earns that step's points; a cent more earns the next step's.
    const PriceCase cases[] = {
        {-5.0f, 90},      {0.0f, 90},       {0.99f, 90},    {1.00f, 180},   {1.99f, 180},
        {2.00f, 272},     {2.99f, 272},     {3.00f, 363},   {3.99f, 363},   {4.00f, 455},
        {4.99f, 455},     {5.00f, 546},     {5.99f, 546},   {6.00f, 638},   {6.99f, 638},
        {7.00f, 730},     {7.99f, 730},     {8.00f, 822},   {8.99f, 822},   {9.00f, 915},
        {9.99f, 915},     {10.00f, 1376},   {14.99f, 1376}, {15.00f, 1840}, {19.99f, 1840},
        {20.00f, 2762},   {29.99f, 2762},   {30.00f, 3685}, {39.99f, 3685}, {40.00f, 4610},
        {49.99f, 4610},   {50.00f, 8301},   {89.99f, 8301}, {90.00f, 9225}, {99.99f, 9225},
        {100.00f, 18500}, {199.99f, 18500},
    };
    ExpectPoints(cases);
}

// A price above 199.99 is split into blocks of 199.99 worth 18500 each, and the rest goes through
// the step table. For 219.00, one block leaves 19.01, which earns 1840; for 1000.00, five blocks
// take 999.95 and the remaining 0.05 earns 90.
TEST(VipPointsFromPrice, EachFurtherTopBlockAddsTheTopPoints) {
    const PriceCase cases[] = {
        {200.00f, 18500 + 90},
        {201.00f, 18500 + 180},
        {219.00f, 18500 + 1840},
        {399.00f, 18500 + 18500},
        // Two top packages: exactly two blocks, nothing left over to earn the first step.
        {399.98f, 18500 + 18500},
        {400.00f, 2 * 18500 + 90},
        {1000.00f, 5 * 18500 + 90},
    };
    ExpectPoints(cases);
}

TEST(VipPointsFromPrice, HugePricesEndAndSaturate) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // At 3e7 about 150,000 blocks of 18500 points come to some 2.8 billion, past the int32 limit,
    // so the result has to stop at kMost.
    const PriceCase cases[] = {
        {3e7f, kMost},
        {1e9f, kMost},
        {std::numeric_limits<float>::max(), kMost},
        {std::numeric_limits<float>::infinity(), kMost},
        {-std::numeric_limits<float>::infinity(), 90},
    };
    ExpectPoints(cases);
}

TEST(VipPointsFromPrice, NeverShrinkAsThePriceGrows) {
    std::int32_t previous = 0;
    // The added 7 gets the walk off zero, where multiplying alone would stay for good and the loop
    // would never end.
    for (float price = 0.0f; price < 3e7f; price = price * 1.5f + 7.0f) {
        const std::int32_t points = VipHandler::CalculateVIPPointsFromPrice(price);
        EXPECT_GE(points, previous) << price;
        previous = points;
    }
}

TEST(VipPointsFromPrice, APriceThatIsNotANumberEarnsNothing) {
    engine::log::SetEcho(false);
    engine::log::Capture log;
    EXPECT_EQ(VipHandler::CalculateVIPPointsFromPrice(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
    engine::log::SetEcho(true);
}

}  // namespace
}  // namespace zentorra
