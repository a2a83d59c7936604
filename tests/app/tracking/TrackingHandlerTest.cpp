#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/tracking/TrackerManager.h"
#include "app/tracking/TrackingHandler.h"
#include "app/tracking/TrackingTestSupport.h"
#include "engine/log/Log.h"
#include "platform/CallLog.h"

namespace zentorra {
namespace {

using testing::Text;

PurchaseModel CreditsPack() {
    PurchaseModel pack;
    pack.Id = "credits_pack_3";
    pack.SalePrice = 4.99;
    pack.AddReward("credits", 12000);
    pack.PurchaseType = Consumable::credits;
    pack.ClubsContribution = 25;
    return pack;
}

class TrackingHandlerTest : public testing::TrackingFixture {
protected:
    TrackingHandlerTest() {
        StartTrackedApp();
        // The store grants the goods and registers the purchase before reporting it.
        Player& player = *App::Player();
        player.AddCredits(CreditsPack().Credits(), "purchase");
        player.NumPurchase(1);
        handler().sources.currentPurchasePoint = [] { return 7; };
        handler().sources.contributeClubPoints = [this](const PurchaseModel& p) {
            clubPoints += p.ClubsContribution;
        };
    }

    static TrackingHandler& handler() { return *TrackingHandler::Instance(); }

    // The properties of the analytics event of that name, the last one logged.
    engine::Json AnalyticsEvent(std::string_view name) const {
        engine::Json found;
        for (const auto& line : AnalyticsLog()) {
            if (Text(line, "event") == name) found = *line.Find("properties");
        }
        return found;
    }

    int clubPoints = 0;
    engine::log::Capture log;
};

TEST_F(TrackingHandlerTest, ACompletedPurchaseReachesAnalyticsAndAttributionWithItsProperties) {
    handler().ProcessPurchase(CreditsPack(), NativePurchase{"com.game.credits_pack_3"});

    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"Real Purchase", "Transaction"}))
        << "the location and per-kind events reach no back end";
    const engine::Json real = AnalyticsEvent("Real Purchase");
    EXPECT_EQ(Text(real, "Item Purchased"), "credits_pack_3");
    EXPECT_EQ(Text(real, "Dollars Spent"), "4.99");
    EXPECT_EQ(Text(real, "Quantity"), "12000");

    const engine::Json transaction = AnalyticsEvent("Transaction");
    const struct {
        const char* key;
        const char* value;
    } expected[] = {
        {"game type", "None"},
        {"price", "4.99"},
        {"amount", "12000"},
        {"package", "credits_pack_3"},
        {"type", "credits"},
        {"previous_balance", "500"},
        {"entry_point", "7"},
        {"1st Time Buyer", "True"},
        {"timestamp", "3/14/2024 5:07:09 PM"},
    };
    for (const auto& e : expected) EXPECT_EQ(Text(transaction, e.key), e.value) << e.key;

    bool recentPurchase = false;
    for (const auto& line : AnalyticsLog()) {
        if (Text(line, "call") == "setUserProperties") {
            recentPurchase |=
                line.Find("properties")->Write() == R"({"Most Recent Purchase":"03/14/2024"})";
        }
    }
    EXPECT_TRUE(recentPurchase);

    const auto attribution = AttributionLog();
    ASSERT_FALSE(attribution.empty());
    const engine::Json& charge = attribution.back();
    EXPECT_EQ(Text(charge, "token"), platform::Fingerprint("tok-revenue"));
    EXPECT_EQ(Text(charge, "revenue"), "4.99");
    EXPECT_EQ(Text(charge, "currency"), "USD");
    EXPECT_EQ(clubPoints, 25);
    EXPECT_TRUE(log.Contains("TRACKING PURCHASE MADE IN LOCATION NAMED: Lobby"));
}

TEST_F(TrackingHandlerTest, ThePreviousBalanceIsTheHoldingOfThePurchasedKindBeforeIt) {
    App::Player()->Properties().keys = 12;
    PurchaseModel keys;
    keys.Id = "keys_pack";
    keys.PurchaseType = Consumable::keys;
    keys.AddReward("keys", 10);
    PurchaseModel powerups = CreditsPack();
    powerups.PurchaseType = Consumable::powerups;

    const struct {
        PurchaseModel pack;
        const char* previous;
    } cases[] = {{keys, "2"}, {powerups, "1"}};
    for (const auto& c : cases) {
        handler().ProcessPurchase(c.pack, NativePurchase{"sku"});
        EXPECT_EQ(Text(AnalyticsEvent("Transaction"), "previous_balance"), c.previous)
            << ConsumableName(c.pack.PurchaseType);
    }
}

TEST_F(TrackingHandlerTest, PerKindAndLocationEventsCarryTheirQuantities) {
    auto tracker = std::make_shared<testing::RecordingTracker>(std::vector<std::string>{
        "Location Purchase Cash Spent Golden Dragon", "Location Purchase Count Golden Dragon",
        "Purchase Credits", "Purchase Keys"});
    TrackerManager::Instance().addTracker(tracker);
    handler().sources.lastLevelName = [] { return std::string("Golden Dragon"); };

    PurchaseModel keys = CreditsPack();
    keys.PurchaseType = Consumable::keys;
    keys.AddReward("keys", 10);
    PurchaseModel subscription = CreditsPack();
    subscription.PurchaseType = Consumable::subscription;
    handler().ProcessPurchase(keys, NativePurchase{"sku"});
    handler().ProcessPurchase(subscription, NativePurchase{"sku"});

    const std::string pack = R"("Item Purchased":"credits_pack_3","Dollars Spent":4.99)";
    EXPECT_EQ(tracker->events, (std::vector<std::string>{
                                   R"(Location Purchase Cash Spent Golden Dragon {"Amount":5})",
                                   R"(Location Purchase Count Golden Dragon {"Amount":1})",
                                   "Purchase Keys {" + pack + R"(,"Quantity":10})",
                                   R"(Location Purchase Cash Spent Golden Dragon {"Amount":5})",
                                   R"(Location Purchase Count Golden Dragon {"Amount":1})",
                                   "Purchase Credits {" + pack + R"(,"Quantity":12000})",
                               }));
}

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(TrackingHandlerTest, ARegisteredDeviceReportsNothingAndContributesNothing) {
    RegisterThisDevice();
    CompanyDevices::TrackingAllowed = true;
    const auto analyticsBefore = AnalyticsLog().size();
    handler().ProcessPurchase(CreditsPack(), NativePurchase{"sku"});
    EXPECT_EQ(AnalyticsLog().size(), analyticsBefore);
    EXPECT_EQ(clubPoints, 0);
}
#endif

TEST_F(TrackingHandlerTest, AConsumedPurchaseReportsItsCatalogueRevenueToAnalytics) {
    // A catalogue without the package.
    handler().sources.priceByPackageId = [](const std::string&) -> std::optional<double> {
        return std::nullopt;
    };
    handler().DoTrackValidatedPurchase(NativePurchase{"unknown"});
    EXPECT_TRUE(
        log.Contains("DoTrackValidatedPurchase :: Tracking of purchase failed :: unknown :: "));

    handler().sources.priceByPackageId = [](const std::string& id) -> std::optional<double> {
        if (id == "com.game.credits_pack_3") return 9.99;
        return std::nullopt;
    };
    handler().DoTrackValidatedPurchase(NativePurchase{"com.game.credits_pack_3"});
    const auto lines = AnalyticsLog();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Text(lines.back(), "call"), "logRevenue");
    EXPECT_EQ(Text(lines.back(), "productId"), "com.game.credits_pack_3");
    EXPECT_EQ(Text(lines.back(), "price"), "9.99");
}

TEST_F(TrackingHandlerTest, TheHandlerIsOneObjectKeptAcrossScenes) {
    TrackingHandler* first = TrackingHandler::Instance();
    EXPECT_TRUE(TrackingHandler::initialized());
    EXPECT_EQ(first->gameObject().Name(), "TrackingHandler");
    engine::SceneManager::RegisterScene("Other", [] {});
    engine::SceneManager::LoadScene("Other");
    world.StepFrames(1);
    EXPECT_EQ(TrackingHandler::Instance(), first);
}

}  // namespace
}  // namespace zentorra
