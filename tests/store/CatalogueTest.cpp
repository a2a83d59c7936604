/*
 * Checks the store's catalogue rules through static calls on the package and store controllers:
 * credits per package, the kind read from an id, and which packages to offer around a price. The
 * tests are mostly tables, with one row for each boundary or exception. Credits depend on a bonus
 * that is supplied by a callback in the store services, so a test that compares amounts sets it
 * first. Offers start from a price that may have passed through a float, and the last two tests
 * guard that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "store/PackagesManager.h"
#include "store/StoreController.h"
#include "store/StoreServices.h"

namespace zentorra {
namespace {

class CatalogueTest : public testing::AppFixture {
protected:
    void Bonus(std::int32_t bonus) {
        // The callback keeps its own copy of the number, so it can still be called after this
        // function has returned.
        StoreServices::Current().creditsBonus = [bonus] { return bonus; };
    }
    static std::vector<std::string> Ids(const std::vector<PurchaseModel>& models) {
        std::vector<std::string> ids;
        for (const auto& model : models) ids.push_back(model.Id);
        return ids;
    }
};

TEST_F(CatalogueTest, ThePackagesCreditsFollowTheCollectBonus) {
    const struct {
        std::int32_t bonus;
        const char* id;
        double credits;
    } cases[] = {
        {200, "blackjack_credits1", 3600},   {100, "blackjack_credits1", 3000},
        {0, "blackjack_credits4", 52500},    {200, "blackjack_credits7", 1440000},
        {150, "blackjack_credits2", 10100},  {200, "blackjack_app_bundle1", 45000},
        {100, "blackjack_bundle5", 1575000},
    };
    for (const auto& c : cases) {
        // The bonus is changed before each lookup, and the package must follow it:
        // blackjack_credits1 gives 3000 at 100 and 3600 at 200. A package cached with an earlier
        // bonus would fail here.
        Bonus(c.bonus);
        const auto package = PackagesManager::GetPackageById(c.id);
        ASSERT_TRUE(package) << c.id;
        EXPECT_DOUBLE_EQ(package->credits, c.credits) << c.id << " at " << c.bonus;
    }
    EXPECT_FALSE(PackagesManager::GetListToUseForGame("keys"));
    EXPECT_EQ(PackagesManager::GetBundlesCount(), 5u);
    EXPECT_DOUBLE_EQ(PackagesManager::GetPriceForSpecialPurchase("blackjack_buyboth1"), 1.99);
    EXPECT_DOUBLE_EQ(PackagesManager::GetPriceForSpecialPurchase("blackjack_doubler1"), 0.99);
}

TEST_F(CatalogueTest, EachIdRuleGivesItsKind) {
    const struct {
        const char* id;
        Consumable rule1;
        Consumable rule2;
        // The three rules read the same id separately and need not agree. "credits_only" is
        // credits for the first and third but special for the second, and "gold_chest1" is a chest
        // only for the second.
        const char* rule3;
    } cases[] = {
        {"blackjack_credits3", Consumable::credits, Consumable::credits, "credits"},
        {"credits_only", Consumable::credits, Consumable::special, "credits"},
        {"blackjack_bundle5", Consumable::bundles, Consumable::bundles, "bundles"},
        {"slots_keys1", Consumable::keys, Consumable::keys, "keys"},
        {"slots_powerups2", Consumable::powerups, Consumable::powerups, "powerups"},
        {"slots_bogo_coupon2", Consumable::coupons, Consumable::coupons, "special"},
        {"gold_chest1", Consumable::special, Consumable::chest, "special"},
        {"blackjack_powerspins3", Consumable::powerspins, Consumable::powerspins, "special"},
        {"blackjack_buyboth1", Consumable::special, Consumable::special, "special"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PackagesManager::GetConsumableFromId(c.id), c.rule1) << c.id;
        EXPECT_EQ(DeterminePackageType(c.id), c.rule2) << c.id;
        EXPECT_EQ(PackagesManager::InferPackageKind(c.id), c.rule3) << c.id;
    }
    PurchaseModel model;
    // An id without a digit has no size to read, and the scale falls back to 1.
    model.Id = "no_digit";
    EXPECT_EQ(model.PurchaseScale(), 1);
}

TEST_F(CatalogueTest, ThePicksWindowAroundTheTargetPrice) {
    Bonus(100);
    const struct {
        double target;
        std::size_t count;
        std::vector<std::string> ids;
    } cases[] = {
        {19.99, 4, {"2", "3", "5", "4"}},
        {19.99, 3, {"3", "5", "4"}},
        {500, 3, {"5", "6", "7"}},
        {0, 7, {"1", "2", "3", "4", "5", "6", "7"}},
        {0, 2, {"2", "1"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        for (const auto& digit : c.ids) expected.push_back("blackjack_credits" + digit);
        EXPECT_EQ(
            Ids(StoreController::GetNearestPackagesToPrice(Consumable::credits, c.target, c.count)),
            expected)
            << c.target << " x" << c.count;
    }
    EXPECT_TRUE(StoreController::GetNearestPackagesToPrice(Consumable::keys, 5, 3).empty())
        << "a kind without a list gives an empty pick";
    // An empty list must be handled before a nearest package is looked for.
    EXPECT_TRUE(StoreController::PullNearestPackagesFromList({}, 5, 3, false).empty());
}

TEST_F(CatalogueTest, TheBundleOfferedFollowsTheLastPurchaseAsTheRecordKeepsIt) {
    // The record keeps its last price as a float: 6.99 comes back as 6.98999977, which must still
    // count as the 6.99 bundle bought, so the next one up is offered.
    const struct {
        float last;
        const char* id;
    } cases[] = {
        {0, "blackjack_app_bundle1"},      {1.99F, "blackjack_app_bundle1"},
        {6.99F, "blackjack_app_bundle2"},  {14.98F, "blackjack_app_bundle2"},
        {14.99F, "blackjack_app_bundle3"}, {39.99F, "blackjack_app_bundle4"},
        {89.99F, "blackjack_bundle5"},     {199.99F, "blackjack_bundle5"},
        {5000, "blackjack_bundle5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoreController::GetTargetPackageToPrice(Consumable::bundles, c.last)->Id, c.id)
            << c.last;
    }
}

TEST_F(CatalogueTest, TheUpsellPicksAroundTheLastPurchaseAsTheRecordKeepsIt) {
    // Each credit package's own price, as a float, anchors the pick on that package.
    for (const PurchaseModel& package : StoreController::TranslatePackages(Consumable::credits)) {
        // With a count of 1 the window has no neighbours to hide behind. If the price lost in the
        // cast to float tipped the choice, the wrong id would come back.
        const auto picked = StoreController::PullNearestPackagesFromList(
            StoreController::TranslatePackages(Consumable::credits),
            static_cast<float>(package.SalePrice), 1, true);
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked.front().Id, package.Id) << package.SalePrice;
    }
}

}  // namespace
}  // namespace zentorra
