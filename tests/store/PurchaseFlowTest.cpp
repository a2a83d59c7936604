/*
 * Runs purchases from the buy call through a scripted desktop billing plugin to the grant, the
 * journal, the receipts and the analytics. A purchase passes through three places that these tests
 * compare: what the store still holds as owned, what the journal has written down, and what the
 * player was given. The plugin can refuse, drop, delay or repeat its answers, and a purchase has
 * to end up granted once or not at all. Frames are stepped by hand where an answer arrives later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "store/StoreConfig.h"
#include "store/StoreTestSupport.h"
#include "store/billing/PurchaseJournal.h"

namespace zentorra {
namespace {

using platform::DesktopBillingPlugin;
using Outcome = DesktopBillingPlugin::Outcome;

class PurchaseFlowTest : public testing::StoreFixture {
protected:
    // Started here so that each test begins with billing ready; the test of a manager that is not
    // ready has to build its own.
    PurchaseFlowTest() { StartStore(); }

    engine::Decimal Credits() const { return player().credits(); }
    // Collects what is logged during the test, for checks both of lines that must appear and of
    // purchase details that must not.
    engine::log::Capture log;
};

TEST_F(PurchaseFlowTest, StartUpInitialisesBillingWithTheKeyAndTheProductList) {
    EXPECT_TRUE(manager().Initialized());
    const auto& calls = billing().Calls();
    ASSERT_GE(calls.size(), 2u);
    // The call log shows a fingerprint of the billing key in place of the key, followed by the
    // name of the object that receives the answers.
    EXPECT_EQ(calls[0], "init " + platform::Fingerprint(testing::kBillingKey) +
                            ", QMR.Billing.GoogleIAPManager_(self-generated)");
    EXPECT_EQ(calls[1], "queryHistory");
    // The inventory is queried after a delay, so time has to pass before it is the last call. The
    // rfind at position 0 is a prefix test, leaving the rest of the product list open.
    world.RunFor(2.1);
    EXPECT_EQ(billing().Calls().back().rfind("queryInventory [blackjack_credits1 ", 0), 0u)
        << billing().Calls().back();
}

TEST_F(PurchaseFlowTest, OnePurchaseIsGrantedRecordedTrackedAndShownOnce) {
    const engine::Decimal before = Credits();
    Buy("blackjack_credits1");

    EXPECT_EQ(Credits() - before, engine::Decimal(3600)) << "3000 base credits at a bonus of 200";
    EXPECT_EQ(player().NumPurchase(), 1);
    EXPECT_FLOAT_EQ(player().TotalPurchase(), 1.99f);
    EXPECT_FLOAT_EQ(player().LastPurchasePrice(), 1.99f);
    EXPECT_EQ(player().MaxItemPurchased(), "blackjack_credits1");
    EXPECT_EQ(prefs().GetInt("player_num_purchase"), 1) << "saved";
    EXPECT_FALSE(prefs().HasPendingWrites()) << "the grant and the journal in one flush";
    EXPECT_EQ(completed(), 1);
    EXPECT_EQ(Receipts(),
              (std::vector<std::string>{"ReceiptLine credits 3600", "ReceiptLine keys 0",
                                        "ReceiptLine eggs 0", "ReceiptLine powerups 0",
                                        "VipStatus blackjack_credits1"}));
    const auto events = AnalyticsEvents();
    for (const char* name : {"Purchase Intent", "Real Purchase", "Transaction"}) {
        EXPECT_NE(std::find(events.begin(), events.end(), name), events.end()) << name;
    }
    EXPECT_TRUE(billing().Owned().empty());
    EXPECT_TRUE(PurchaseJournal().Entries().empty());
    // The consumed token outlives the journal entry: the entry is gone once the grant is made, but
    // the journal still knows the token as granted, which lets it recognise the same purchase if
    // it comes again.
    const std::string token = billing().ConsumedTokens().at(0);
    EXPECT_TRUE(PurchaseJournal().Granted(token));
    // Neither the purchase token nor the start of the signature may turn up in a log line.
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.text.find(token), std::string::npos) << message.text;
        EXPECT_EQ(message.text.find("sig-GPA"), std::string::npos) << message.text;
    }
}

TEST_F(PurchaseFlowTest, ABundleAndTheSpecialProductsGrantWhatTheyStandFor) {
    const engine::Decimal before = Credits();
    Buy("blackjack_app_bundle1");
    EXPECT_EQ(Credits() - before, engine::Decimal(45000)) << "12.5 times the 3600 of credits1";

    Buy("blackjack_buyboth1");
    // Two priced purchases have been made so far, so the total is 8.98. Had the combined product
    // been counted once for each thing it grants, the total would be higher.
    EXPECT_FLOAT_EQ(player().TotalPurchase(), 6.99f + 1.99f) << "its price counted once";

    Buy("blackjack_doubler1");
    EXPECT_EQ(prefs().GetInt("player_half_bonus_time"), 1);

    Buy("blackjack_removeads1");
    EXPECT_EQ(player().no_ads, 2);
    EXPECT_EQ(completed(), 4);
}

// One scripted answer and what it should change. The last three fields are differences from the
// counts taken just before the case, because the cases share one player, store and journal.
struct ScriptedCase {
    const char* name;
    Outcome outcome;
    const char* failureCode;
    const char* failedWindow;  // the purchase-failed window's code; "" when the purchase lands
    int granted;
    std::size_t ownedAfter;  // left at the store for the next start
    // The journal is written after the purchase answer and before the consume is confirmed. A lost
    // purchase answer thus leaves 0 here and 1 owned, a refused consume leaves 1 and 1, and a lost
    // consume answer leaves 1 here with 0 owned.
    std::size_t journaledAfter;
};

TEST_F(PurchaseFlowTest, EveryScriptedAnswerGrantsOnceOrNotAtAllAndLosesNothing) {
    const ScriptedCase cases[] = {
        {"success", Outcome::Success, "", "", 1, 0, 0},
        {"cancel", Outcome::Cancel, "", "PurchaseFailed User_Cancelled", 0, 0, 0},
        {"base error", Outcome::Failure, "-1000", "PurchaseFailed Error_Base", 0, 0, 0},
        {"remote", Outcome::Failure, "-1001", "PurchaseFailed Remote_Exception", 0, 0, 0},
        {"bad response", Outcome::Failure, "-1002", "PurchaseFailed Bad_Response", 0, 0, 0},
        {"verification", Outcome::Failure, "-1003", "PurchaseFailed Verification_Failed", 0, 0, 0},
        {"intent", Outcome::Failure, "-1004", "PurchaseFailed Send_Intent_Failed", 0, 0, 0},
        {"unknown answer", Outcome::Failure, "-1006", "PurchaseFailed Unkown_Purchase_Response", 0,
         0, 0},
        {"missing token", Outcome::Failure, "-1007", "PurchaseFailed Missing_Token", 0, 0, 0},
        {"other", Outcome::Failure, "-1008", "PurchaseFailed Unknown", 0, 0, 0},
        {"pending", Outcome::Pending, "", "", 0, 0, 0},
        {"consume refused", Outcome::ConsumeFailure, "", "", 0, 1, 1},
        {"purchase answer lost", Outcome::LostPurchaseCallback, "", "", 0, 1, 0},
        {"consume answer lost", Outcome::LostConsumeCallback, "", "", 0, 0, 1},
        {"purchase answer twice", Outcome::DuplicatePurchaseCallback, "", "", 1, 0, 0},
        {"consume answer twice", Outcome::DuplicateConsumeCallback, "", "", 1, 0, 0},
        {"garbage receipt", Outcome::GarbageReceipt, "", "", 0, 1, 0},
    };
    // A product of its own for each case, so what one case leaves at the store stays apart
    // from the next (the store consumes by product).
    const std::vector<std::string> skus = StoreConfig::Current().purchasePackages;
    std::size_t next = 0;
    for (const ScriptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The index wraps after 12, so the thirteenth of the 17 cases gets the first product
        // again. That works because the first five cases leave nothing behind at the store or in
        // the journal. Keep this in mind when adding or reordering cases: the pending and
        // consume-refused ones, at indexes 10 and 11, must not share a product with a later case.
        const std::string sku = skus.at(next++ % 12);
        const int purchasesBefore = player().NumPurchase();
        const std::size_t ownedBefore = billing().Owned().size();
        const std::size_t journaledBefore = PurchaseJournal().Entries().size();
        const std::size_t askedBefore = view().asked.size();
        Buy(sku, {c.outcome, c.failureCode});
        EXPECT_EQ(player().NumPurchase() - purchasesBefore, c.granted);
        // These are unsigned differences, so a count that fell would wrap to a huge number and
        // fail the check as well.
        EXPECT_EQ(billing().Owned().size() - ownedBefore, c.ownedAfter);
        EXPECT_EQ(PurchaseJournal().Entries().size() - journaledBefore, c.journaledAfter);
        // Looks only at windows asked for since this case began; an earlier case's failure window
        // would otherwise count for this one.
        const std::vector<std::string> asked(view().asked.begin() + askedBefore,
                                             view().asked.end());
        const bool failedShown =
            std::find(asked.begin(), asked.end(), c.failedWindow) != asked.end();
        EXPECT_EQ(failedShown, *c.failedWindow != '\0');
    }
    // The plain success and the two cases with a repeated answer, each completed once.
    EXPECT_EQ(completed(), 3);
    billing().CompletePending();
    world.StepFrames(5);
    EXPECT_EQ(completed(), 4) << "the pending purchase lands when it is paid";
}

TEST_F(PurchaseFlowTest, AProductNothingCanGrantIsLeftUnconsumedWithALogLine) {
    // Each of these is charged for but matches no grant. Consuming it would use it up with nothing
    // given, so it stays owned and the log names it.
    for (const char* sku : {"slots_sale3", "slots_velliro_subscription1", "slots_keys1"}) {
        Buy(sku);
        EXPECT_TRUE(log.Contains(std::string("purchase of \"") + sku + "\""));
    }
    EXPECT_EQ(billing().Owned().size(), 3u) << "still the player's at the store";
    EXPECT_EQ(player().NumPurchase(), 0);
    EXPECT_EQ(completed(), 0);
}

TEST_F(PurchaseFlowTest, ABuyCallsModelServesOnlyItsOwnProductOnce) {
    // A purchase restored from the store arrives while another product's buy is under way.
    billing().ScriptNext("blackjack_credits3", {Outcome::Pending, ""});
    // This buy stays pending, so its model remains the current purchase while the other product's
    // answer comes in.
    manager().Purchase("blackjack_credits3");
    billing().ScriptNext("blackjack_credits1", {Outcome::Success, ""});
    // Calls the plugin directly instead of going through the manager, so the answer for credits1
    // arrives with no buy of that product begun there.
    platform::NativeBridge::Instance(DesktopBillingPlugin::kClassName)
        ->Call("purchaseProduct", {std::string("QMR.Billing.GoogleIAPManager_(self-generated)"),
                                   std::string("blackjack_credits1"), std::string()});
    world.StepFrames(5);
    // Four receipt lines and one VIP status make one purchase's worth. The 3600 is the credits1
    // amount, so the model of the waiting credits3 buy was not used for it.
    ASSERT_EQ(Receipts().size(), 5u);
    EXPECT_EQ(Receipts()[0], "ReceiptLine credits 3600");
    ASSERT_TRUE(manager().CurrentPurchase().has_value()) << "the other buy is still under way";
    EXPECT_EQ(manager().CurrentPurchase()->Id, "blackjack_credits3");
}

TEST_F(PurchaseFlowTest, BuyingBeforeBillingIsReadyFailsAtOnceWithoutAnIntent) {
    // A second manager that is never started, since the fixture's own is already initialised.
    InAppPurchasesManager fresh(
        [](InAppPurchasesManager& m) { return std::make_unique<PurchasesBridge>(m); });
    std::vector<NativePurchaseErrorCode> failures;
    fresh.addPurchaseListener(
        this, {}, [&failures](const NativePurchase& p) { failures.push_back(p.errorCode); });
    const auto events = AnalyticsEvents().size();
    fresh.Purchase("blackjack_credits1");
    // No frame is stepped after the buy, so the failure has to reach the listener within the
    // Purchase call itself.
    EXPECT_EQ(failures,
              std::vector<NativePurchaseErrorCode>{NativePurchaseErrorCode::Not_Initialized});
    EXPECT_EQ(AnalyticsEvents().size(), events);
}

}  // namespace
}  // namespace zentorra
