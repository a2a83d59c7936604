/*
 * Pins down the rules of VipHandler: how a price becomes points, points a level, and a level its
 * perks, and how a purchase applies them all. The price tests need no app, since the conversion
 * depends on the price alone. The others use a fixture whose player is shared through App::Player,
 * so the points and the purchase total set there decide what the getters without arguments answer.
 * The purchase tests pass a recording callback to ProcessPurchase, then compare the recorded
 * grants, the fields written back to the purchase and the player's new points.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>

#include "app/AppTestSupport.h"
#include "engine/log/Log.h"
#include "progression/vip/VipHandler.h"

namespace zentorra {
namespace {

struct PriceCase {
    float price;
    std::int32_t points;
};

void ExpectPoints(std::span<const PriceCase> cases) {
    for (const auto& c : cases) {
        // The price is printed on failure because every row fails at this same line.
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

// A price above 199.99 is split into whole blocks of 199.99, each worth 18500, and the rest goes
// through the step table. 219.00 leaves 19.01, which earns 1840; 1000.00 holds five blocks
// (999.95) and leaves 0.05, which earns 90.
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

// 3e7 holds about 150,000 blocks of 18500 points, some 2.8 billion, which is more than an int32
// can hold, so the result stops at the maximum. Minus infinity falls in the first step, like any
// price below zero.
TEST(VipPointsFromPrice, HugePricesEndAndSaturate) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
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
    // The prices run 0, 7, 17.5, 33.25 and on up past the point of saturation. Neighbours may
    // share a result there, so the check allows equality.
    for (float price = 0.0f; price < 3e7f; price = price * 1.5f + 7.0f) {
        const std::int32_t points = VipHandler::CalculateVIPPointsFromPrice(price);
        EXPECT_GE(points, previous) << price;
        previous = points;
    }
}

// NaN fails every comparison, so the step table cannot place it; it earns 0 rather than the 90 of
// the lowest step. The check is EXPECT and not ASSERT, so echo is switched back on even when it
// fails.
TEST(VipPointsFromPrice, APriceThatIsNotANumberEarnsNothing) {
    engine::log::SetEcho(false);
    engine::log::Capture log;
    EXPECT_EQ(VipHandler::CalculateVIPPointsFromPrice(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
    engine::log::SetEcho(true);
}

// A player whose VIP points and purchase total a test sets.
class VipFixture : public testing::AppFixture {
protected:
    VipFixture() : app(testing::BuildScoredApp()) {}

    Player& player() { return *App::Player(); }
    void Points(std::int32_t points) { player().VipPonts(points); }
    // A player who has bought before, so the first-purchase rule is out of the way.
    void Purchased(std::int32_t points) {
        player().TotalPurchase(4.99f);
        Points(points);
    }

    App& app;
};

// One row of the level table as seen from a point total: the level, the points gained since it
// began, and its full width. The top level has width 0.
struct LevelCase {
    std::int32_t points;
    std::int32_t level;
    std::int32_t earnedThisLevel;
    std::int32_t widthOfLevel;
};

// Each level includes its lower bound and excludes the next one's: 749 is still level 1, 750 is
// level 2 with nothing earned. 2511199 is the last point of level 24, 999999 into a width of
// 1000000. Beyond 2511200 the level stays 25 while the points earned in it go on growing.
TEST_F(VipFixture, PointsGiveTheLevelWhoseRangeHoldsThem) {
    const LevelCase cases[] = {
        {0, 1, 0, 750},
        {749, 1, 749, 750},
        {750, 2, 0, 1600},
        {2349, 2, 1599, 1600},
        {2350, 3, 0, 2100},
        {2511199, 24, 999999, 1000000},
        {2511200, 25, 0, 0},
        {std::numeric_limits<std::int32_t>::max(), 25,
         std::numeric_limits<std::int32_t>::max() - 2511200, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VipHandler::GetVIPLevel(c.points), c.level) << c.points;
        EXPECT_EQ(VipHandler::GetPointsEarnedThisLevel(c.points), c.earnedThisLevel) << c.points;
        EXPECT_EQ(VipHandler::GetTotalPointsToEarnThisLevel(c.level), c.widthOfLevel) << c.points;
        Points(c.points);
        // The getter without an argument reads the player, so it has to agree with the one given
        // the same points.
        EXPECT_EQ(VipHandler::GetVIPLevel(), c.level) << c.points;
        EXPECT_EQ(VipHandler::IsMaxLevel(), c.level == 25) << c.points;
    }
    // A negative argument gives level 0, which has no points and no width. Negative points stored
    // on the player are treated differently: they count as 0 and give level 1.
    EXPECT_EQ(VipHandler::GetVIPLevel(-5), 0);
    EXPECT_EQ(VipHandler::GetPointsEarnedThisLevel(-5), 0);
    EXPECT_EQ(VipHandler::GetTotalPointsToEarnThisLevel(0), 0);
    EXPECT_EQ(VipHandler::GetMaxVIPLevel(), 25);
    EXPECT_EQ(VipHandler::GetRequiredPointsByIndex(25), 2511200);
    // An index far past the table gives the top requirement instead of reading out of range.
    EXPECT_EQ(VipHandler::GetRequiredPointsByIndex(400), VipHandler::GetMaxRequiredPoints());
}

TEST_F(VipFixture, ProgressIsTheShareOfTheCurrentLevelAndFullAtTheTop) {
    // 400 points into level 2, which is 1600 wide, is a quarter.
    Points(750 + 400);
    EXPECT_FLOAT_EQ(VipHandler::GetLevelProgressPercent(), 0.25f);
    Points(749);
    EXPECT_FLOAT_EQ(VipHandler::GetLevelProgressPercent(), 749.0f / 750.0f);
    Points(2511200);
    // The top level is 0 wide, so the share cannot be a quotient there and is fixed at 1.
    EXPECT_FLOAT_EQ(VipHandler::GetLevelProgressPercent(), 1.0f);
    EXPECT_EQ(VipHandler::GetTotalPointsToEarnThisLevel(), 0);
}

TEST_F(VipFixture, NegativePointsAreReadAsNoneWithAWarning) {
    engine::log::SetEcho(false);
    engine::log::Capture log;
    Points(-40);
    EXPECT_EQ(VipHandler::TotalPlayerPoints(), 0);
    EXPECT_EQ(VipHandler::GetVIPLevel(), 1);
    // Both reads above may warn, so only a lower bound is checked.
    EXPECT_GE(log.Count(engine::log::Level::Warning), 1u);
    engine::log::SetEcho(true);
}

// The three percentages are fractions, 0.1 for 10 %, while the ByIndex getters return whole
// percent such as 400.
struct PerkCase {
    std::int32_t level;
    float purchase;
    float login;
    float vip;
    std::int32_t clubPoints;
};

// Level 0 grants nothing and level 26 gets the row of level 25, so a level outside the table is
// clamped. The player has bought before, which is why both purchase getters are expected to agree.
TEST_F(VipFixture, EachLevelGrantsItsRowsPerks) {
    Purchased(0);
    const PerkCase cases[] = {
        {0, 0.0f, 0.0f, 0.0f, 0},    {1, 0.0f, 0.0f, 0.0f, 0},     {2, 0.1f, 0.1f, 0.05f, 10},
        {11, 1.0f, 1.0f, 0.5f, 100}, {16, 1.6f, 1.6f, 0.75f, 225}, {25, 4.0f, 4.0f, 1.5f, 800},
        {26, 4.0f, 4.0f, 1.5f, 800},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(VipHandler::GetPurchasePercentByLevel(c.level), c.purchase) << c.level;
        EXPECT_FLOAT_EQ(VipHandler::GetPurchasePercentWithoutFirst(c.level), c.purchase) << c.level;
        EXPECT_FLOAT_EQ(VipHandler::GetLoginBonusPercentByLevel(c.level), c.login) << c.level;
        EXPECT_FLOAT_EQ(VipHandler::GetVipPercentByLevel(c.level), c.vip) << c.level;
        EXPECT_EQ(VipHandler::GetClubPointsByLevel(c.level), c.clubPoints) << c.level;
    }
    // Indexes count from zero, so 24 is level 25. Unlike a level, an index past the end is not
    // clamped: 25 gives 0, not the 800 of the top row.
    EXPECT_EQ(VipHandler::GetVIPPurchasePercentByIndex(24), 400);
    EXPECT_EQ(VipHandler::GetVipPercentByIndex(21), 110);
    EXPECT_EQ(VipHandler::GetClubPointsByIndex(25), 0);
    Points(750);
    EXPECT_FLOAT_EQ(VipHandler::GetVIPPercentBonus(), 0.05f);
}

// The multiplier is the extra on top of the package, so 2.0 means three times the package in
// total. The expected extra is text because the Decimal is compared through ToString.
struct FirstPurchaseCase {
    float totalPurchase;
    std::int32_t points;
    float multiplier;
    const char* extraOnAMillion;
};

// The first purchase's 2.0 replaces the level's own percentage, even at level 25 where that would
// be 4.0. A total of zero or less counts as never having bought.
TEST_F(VipFixture, TheFirstPurchaseTriplesThePackageAtAnyLevel) {
    const FirstPurchaseCase cases[] = {
        {0.0f, 0, 2.0f, "2000000"},
        {0.0f, 750, 2.0f, "2000000"},
        {0.0f, 2511200, 2.0f, "2000000"},
        {-3.0f, 750, 2.0f, "2000000"},
        {4.99f, 0, 0.0f, "0"},
        {4.99f, 750, 0.1f, "100000"},
        {4.99f, 2511200, 4.0f, "4000000"},
    };
    for (const auto& c : cases) {
        player().TotalPurchase(c.totalPurchase);
        Points(c.points);
        EXPECT_FLOAT_EQ(VipHandler::GetPurchasePercentByLevel(), c.multiplier) << c.totalPurchase;
        EXPECT_EQ(VipHandler::GetAdditionalAmountByAmountDecimal(engine::Decimal(1000000), true)
                      .ToString(),
                  c.extraOnAMillion)
            << c.totalPurchase << " " << c.points;
        // The integer version cuts the fraction off: 3 at 10 % is 0.3 and gives 0.
        EXPECT_EQ(VipHandler::GetAdditionalAmountByAmount(3, true),
                  static_cast<std::int32_t>(3 * c.multiplier));
    }
    player().TotalPurchase(0.0f);
    Points(750);
    // With false the first-purchase rule is left out, so a player who has never bought gets the 10
    // % of level 2.
    EXPECT_EQ(
        VipHandler::GetAdditionalAmountByAmountDecimal(engine::Decimal(1000000), false).ToString(),
        "100000");
}

// 10 % of 123456789 is 12345678.9, which rounds to 12345680 at seven digits. 1.25 needs only three
// and comes through exactly.
TEST_F(VipFixture, DecimalExtrasKeepSevenSignificantDigits) {
    Purchased(750);
    EXPECT_EQ(
        VipHandler::GetAdditionalAmountByAmountDecimal(*engine::Decimal::Parse("123456789"), true)
            .ToString(),
        "12345680");
    EXPECT_EQ(VipHandler::GetAdditionalAmountByAmountDecimal(*engine::Decimal::Parse("12.5"), true)
                  .ToString(),
              "1.25");
}

// Records what the purchase step grants.
struct Grants {
    std::vector<std::string> lines;
    VipHandler::RewardPlayer Reward() {
        // The callback holds a pointer to this object, so the Grants must outlive it and stay
        // where it is.
        return [this](Consumable kind, std::int64_t amount) {
            lines.push_back(std::string(ConsumableName(kind)) + " " + std::to_string(amount));
        };
    }
};

PurchaseModel Package(Consumable kind, double price, std::map<std::string, std::int64_t> rewards) {
    PurchaseModel purchase(std::move(rewards));
    purchase.Id = "test_package";
    purchase.PurchaseType = kind;
    purchase.SalePrice = price;
    return purchase;
}

TEST_F(VipFixture, APurchaseGrantsTheExtrasAndEarnsPointsWithTheLevelBonus) {
    Purchased(750);
    Grants grants;
    PurchaseModel purchase =
        Package(Consumable::credits, 4.99, {{"credits", 1000000}, {"keys", 3}, {"eggs", 20}});
    // Asked before the purchase is processed, since the answer builds on the player's current
    // points. 4.99 earns 455, and the 5 % of level 2 makes that 477.75, cut to 477.
    EXPECT_EQ(VipHandler::HypothesizeTotalVIPPointsFromPurchase(purchase), 750 + 477);
    VipHandler::ProcessPurchase(purchase, grants.Reward());

    // All four kinds are reported in a fixed order, even when the extra is 0: 10 % of 3 keys is
    // cut to 0, and the package holds no powerups.
    EXPECT_EQ(grants.lines,
              (std::vector<std::string>{"credits 100000", "keys 0", "eggs 2", "powerups 0"}));
    EXPECT_TRUE(purchase.VipApplied);
    EXPECT_EQ(purchase.VipLevel, 2);
    EXPECT_EQ(purchase.VipContribution, 477);
    EXPECT_EQ(purchase.VipAddedCredits, 100000);
    EXPECT_EQ(purchase.VipAddedKeys, 0);
    EXPECT_EQ(purchase.VipAddedEggs, 2);
    EXPECT_EQ(player().VipPonts(), 750 + 477);
}

// The player has no purchase yet, so credits and keys gain twice their amount. The points do not
// triple: 0.99 earns the plain 90, since level 1 adds no bonus.
TEST_F(VipFixture, TheFirstPurchaseAddsTwiceItsCredits) {
    Grants grants;
    PurchaseModel purchase =
        Package(Consumable::credits, 0.99, {{"credits", 1000000}, {"keys", 3}});
    VipHandler::ProcessPurchase(purchase, grants.Reward());
    EXPECT_EQ(grants.lines,
              (std::vector<std::string>{"credits 2000000", "keys 6", "eggs 0", "powerups 0"}));
    EXPECT_EQ(purchase.VipLevel, 1);
    EXPECT_EQ(player().VipPonts(), 90);
}

// The kind of the purchase decides, not its contents: the package holds credits, yet nothing is
// granted, the purchase is not marked as applied and the points stay.
TEST_F(VipFixture, KindsOutsideTheAcceptedListEarnNothing) {
    Purchased(750);
    for (const Consumable kind : {Consumable::powerspins, Consumable::coupons, Consumable::chest}) {
        Grants grants;
        PurchaseModel purchase = Package(kind, 4.99, {{"credits", 1000}});
        VipHandler::ProcessPurchase(purchase, grants.Reward());
        EXPECT_TRUE(grants.lines.empty()) << ConsumableName(kind);
        EXPECT_FALSE(purchase.VipApplied);
        EXPECT_EQ(purchase.VipContribution, 0);
    }
    EXPECT_EQ(player().VipPonts(), 750);
}

// The bare price table would give 90 points for -1 and the maximum for infinity, so a purchase has
// to turn such prices down before it looks them up.
TEST_F(VipFixture, PricesThatAreNoPriceEarnNoPoints) {
    engine::log::SetEcho(false);
    Purchased(750);
    for (const double price : {-1.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
        // Made anew for each price, so every one of them has to log its own warning.
        engine::log::Capture log;
        Grants grants;
        PurchaseModel purchase = Package(Consumable::credits, price, {{"credits", 10}});
        EXPECT_EQ(VipHandler::HypothesizeTotalVIPPointsFromPurchase(purchase), 750) << price;
        VipHandler::ProcessPurchase(purchase, grants.Reward());
        EXPECT_EQ(purchase.VipContribution, 0) << price;
        EXPECT_GE(log.Count(engine::log::Level::Warning), 1u) << price;
    }
    EXPECT_EQ(player().VipPonts(), 750);
    engine::log::SetEcho(true);
}

// The points put the player at level 25, whose extra is 4.0. A billion keys would gain four
// billion and 2^40 credits far more, both over the int32 maximum. The player is 10 points short of
// that maximum, so the sum must stop there too instead of wrapping to a negative total.
TEST_F(VipFixture, HugeCreditsAndPointsSaturate) {
    Purchased(std::numeric_limits<std::int32_t>::max() - 10);
    Grants grants;
    PurchaseModel purchase = Package(Consumable::credits, 1e9,
                                     {{"credits", std::int64_t{1} << 40}, {"keys", 1'000'000'000}});
    VipHandler::ProcessPurchase(purchase, grants.Reward());
    EXPECT_EQ(purchase.VipAddedCredits, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(purchase.VipAddedKeys, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(purchase.VipContribution, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(player().VipPonts(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace zentorra
