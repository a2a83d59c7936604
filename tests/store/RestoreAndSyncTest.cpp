/*
 * Tests what happens to purchases that an earlier run left unfinished, and that a purchase reaches
 * the game server. The earlier run is played by installing the billing plugin and calling it
 * before StartStore, so the order of these steps matters: the store has to find the owned
 * purchases or the journal entry when it starts. Grants are counted on the player, and a purchase
 * must count once however its answers arrive. The sync test runs against a local server and reads
 * the request body it received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/server/ServerHandler.h"
#include "engine/core/Find.h"
#include "engine/net/Reachability.h"
#include "store/StoreTestSupport.h"
#include "store/billing/PurchaseJournal.h"
#include "support/NetStepping.h"

namespace zentorra {
namespace {

using platform::DesktopBillingPlugin;
using Outcome = DesktopBillingPlugin::Outcome;

class RestoreTest : public testing::StoreFixture {
protected:
    // Purchases the store charged for in an earlier run, whose answers never came.
    void OwnFromEarlierRun(const std::vector<std::string>& skus) {
        DesktopBillingPlugin& earlier = DesktopBillingPlugin::Install();
        for (const std::string& sku : skus) {
            // The store charges and keeps the purchase as owned, but the answer is dropped. The
            // next start therefore has to learn of it from the store itself.
            earlier.ScriptNext(sku, {Outcome::LostPurchaseCallback, ""});
            earlier.Call("purchaseProduct", {std::string("receiver"), sku, std::string()});
        }
    }
    engine::log::Capture log;
};

TEST_F(RestoreTest, ThreeOwnedPurchasesAreConsumedAndGrantedOneByOne) {
    // The same product appears twice on purpose. Consuming goes by product and not by token, so
    // the two purchases have to be handled one after the other.
    OwnFromEarlierRun({"blackjack_credits1", "blackjack_credits2", "blackjack_credits1"});
    StartStore();
    world.StepFrames(20);
    EXPECT_EQ(player().NumPurchase(), 3);
    EXPECT_EQ(completed(), 3);
    EXPECT_TRUE(billing().Owned().empty());
    EXPECT_EQ(billing().ConsumedTokens().size(), 3u);
    std::vector<std::string> consumes;
    for (const std::string& call : billing().Calls()) {
        if (call.rfind("consumeProduct", 0) == 0) consumes.push_back(call);
    }
    EXPECT_EQ(consumes.size(), 3u) << "one consume each, in the order the store listed them";
    EXPECT_EQ(Receipts().at(0), "ReceiptLine credits 3600");
    EXPECT_TRUE(PurchaseJournal().Entries().empty());
}

TEST_F(RestoreTest, AJournaledPurchaseTheStoreNoLongerHoldsIsGrantedAtStart) {
    DesktopBillingPlugin& earlier = DesktopBillingPlugin::Install();
    earlier.ScriptNext("blackjack_credits2", {Outcome::LostConsumeCallback, ""});
    earlier.Call("purchaseProduct",
                 {std::string("receiver"), std::string("blackjack_credits2"), std::string()});
    // Copied while the store still owns it, because the consume below empties the list and the
    // token is needed for the journal and the last check.
    const DesktopBillingPlugin::Purchase bought = earlier.Owned().at(0);
    // Written before the consume, as the journal has to be: once the store has let the purchase
    // go, this entry is the only record from which it can still be granted.
    ASSERT_TRUE(PurchaseJournal().Add({bought.token, bought.sku, bought.json}));
    earlier.Call("consumeProduct", {std::string("receiver"), std::string("blackjack_credits2")});
    ASSERT_TRUE(earlier.Owned().empty()) << "consumed; its answer is lost";

    StartStore();
    EXPECT_EQ(player().NumPurchase(), 1);
    EXPECT_TRUE(PurchaseJournal().Granted(bought.token));
    EXPECT_TRUE(log.Contains("granting blackjack_credits2, consumed in an earlier run"));
}

TEST_F(RestoreTest, AHistoryTwiceOrOfAnyShapeGrantsNothingTwice) {
    OwnFromEarlierRun({"blackjack_credits1"});
    StartStore();
    ASSERT_EQ(player().NumPurchase(), 1);
    auto* receiver = engine::Find("QMR.Billing.GoogleIAPManager_(self-generated)");
    ASSERT_NE(receiver, nullptr);
    // Every payload goes to all four callbacks, whether it is broken, of the wrong shape, or valid
    // JSON. The last one names a real product but carries no token, and it must not count as a
    // purchase either.
    for (const char* payload : {"", "{}", "[1, \"x\", null]", "not json", "[{}]",
                                R"([{"productId":"blackjack_credits1"}])"}) {
        // Wrapped as a std::string, because a std::any built from the bare literal would hold a
        // const char* instead.
        receiver->SendMessage("QueryHistorySucceeded", std::any(std::string(payload)));
        receiver->SendMessage("ConsumePurchaseSucceeded", std::any(std::string(payload)));
        receiver->SendMessage("PurchaseSucceeded", std::any(std::string(payload)));
        receiver->SendMessage("PurchaseFailed", std::any(std::string(payload)));
        world.StepFrames(2);
    }
    EXPECT_EQ(player().NumPurchase(), 1);
    EXPECT_TRUE(log.Contains("GoogleIAPManager PurchaseSucceeded refused"));
}

class PurchaseSyncTest : public testing::StoreFixture {
protected:
    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
    // The destructor body runs before the members are destroyed, so open transfers finish while
    // the server is still there to answer them.
    ~PurchaseSyncTest() override { testsupport::DrainTransfers(world); }
};

TEST_F(PurchaseSyncTest, TheNextSyncCarriesThePurchaseToTheServer) {
    StartStore(server.Url());
    // Registered, and the sync held meanwhile sent.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return !server.RequestsTo("PUT", "/api/users/<id>").empty(); }));
    testsupport::DrainTransfers(world);
    Buy("blackjack_credits3");
    // Counted after the buy and before the flush, so the wait below ends only with a newer
    // request, and the last one in the list is the one to read.
    const std::size_t before = server.RequestsTo("PUT", "/api/users/<id>").size();
    ServerHandler::Instance()->RequestDataFlush();
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return server.RequestsTo("PUT", "/api/users/<id>").size() > before; }));
    const auto puts = server.RequestsTo("PUT", "/api/users/<id>");
    const auto body = engine::Json::Parse(puts.back().body);
    ASSERT_TRUE(body);
    const engine::Json* user = body->Find("user");
    ASSERT_NE(user, nullptr);
    // Write() gives the JSON text, so the inner quotes show that the total is sent as a string,
    // while the credits go out as a bare number.
    EXPECT_EQ(user->Find("total_purchase")->Write(), R"("9.99")");
    EXPECT_EQ(user->Find("credits")->Write(), player().credits().ToString());
}

}  // namespace
}  // namespace zentorra
