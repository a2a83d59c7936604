#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/net/Reachability.h"
#include "engine/storage/StorageTestSupport.h"
#include "progression/ProgressionInstall.h"
#include "progression/bonuses/ChooseBonusReward.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/vip/ScratchCardHandler.h"
#include "store/ProgressionPurchaseSteps.h"
#include "store/StoreTestSupport.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra {
namespace {

// The store over the billing stand-in, with progression's steps, against the loopback server.
class PurchaseStepsTest : public testing::StoreFixture {
protected:
    PurchaseStepsTest() {
        // A day whose special changes no amount.
        prefs().SetString(
            SpecialsManager::current_happy_hour_key,
            SpecialsManager::HappyHour{"2x_xp", SpecialsManager::LocalNow()}.ToJson().Write());
        // Runs after the special is saved, so the hooks find a day already chosen. The server
        // address is available here because members are built before the constructor body.
        InstallProgressionHooks();
        StartStore(server.Url());
        InstallProgressionPurchaseSteps();
        // Waiting for the first user upload and then draining keeps start-up traffic out of the
        // counts that tests take later.
        EXPECT_TRUE(testsupport::StepUntil(
            world, [&] { return !server.RequestsTo("PUT", "/api/users/<id>").empty(); }));
        testsupport::DrainTransfers(world);
    }
    // Transfers are finished while the server still exists, since members are destroyed only after
    // this body has run.
    ~PurchaseStepsTest() override { testsupport::DrainTransfers(world); }

    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
};

TEST_F(PurchaseStepsTest, APurchaseRunsTheCardAndVipStepsAndTheNextSyncCarriesThePoints) {
    // Starting at 600 points makes the purchase's 180 visible as an addition, giving the 780
    // expected in the upload below.
    player().VipPonts(600);
    const engine::Decimal before = player().credits();
    Buy("blackjack_credits1");

    ASSERT_EQ(completed(), 1);
    // 3600 credits and, as the first purchase, twice as many again from the VIP step.
    EXPECT_EQ(player().credits() - before, engine::Decimal(3600 + 7200));
    EXPECT_EQ(player().VipPonts(), 600 + 180);
    const auto cards = ScratchCardHandler::PendingCards();
    // Must stop the test on failure, because the next line indexes the first card.
    ASSERT_EQ(cards.size(), 1u) << "a card with the paid credit package";
    EXPECT_EQ(cards[0].purchaseId, "blackjack_credits1");
    EXPECT_FALSE(prefs().HasPendingWrites()) << "the card saved with the purchase";

    // The count is taken before the scene change, so the wait ends only on a newer upload, and
    // back() is then the one sent after the purchase.
    const std::size_t puts = server.RequestsTo("PUT", "/api/users/<id>").size();
    engine::SceneManager::LoadScene("Machine");
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return server.RequestsTo("PUT", "/api/users/<id>").size() > puts; }));
    const auto request = server.RequestsTo("PUT", "/api/users/<id>").back();
    const auto body = engine::Json::Parse(request.body);
    ASSERT_TRUE(body);
    const engine::Json* user = body->Find("user");
    ASSERT_NE(user, nullptr);
    // Write gives the JSON text, so "780" without inner quotes also shows that the points are sent
    // as a number.
    EXPECT_EQ(user->Find("vip_points")->Write(), "780");
    EXPECT_EQ(user->Find("vipinfo")->Write(), "2");
}

TEST_F(PurchaseStepsTest, AFailedCancelledOrGarbledPurchaseGrantsNothing) {
    using Outcome = platform::DesktopBillingPlugin::Outcome;
    const engine::Decimal before = player().credits();
    // All three outcomes run against one player, and the totals are compared afterwards, so a
    // grant from any of them would show.
    for (const Outcome outcome : {Outcome::Failure, Outcome::Cancel, Outcome::GarbageReceipt}) {
        platform::DesktopBillingPlugin::Script script;
        script.outcome = outcome;
        Buy("blackjack_credits1", script);
    }
    EXPECT_EQ(player().credits(), before);
    EXPECT_EQ(player().VipPonts(), 0);
    EXPECT_TRUE(ScratchCardHandler::PendingCards().empty());
}

// The schedule, the increases and the pending cards, written by one run over the SQLite store,
// read by the next.
TEST(ProgressionRestart, SchedulesIncreasesAndPendingCardsSurvive) {
    engine::test::ScopedDataFolder data;
    engine::test::TempDir folder;
    const auto file = folder.Path() / "prefs.db";
    // The clock sits outside the inner block so both runs see the same moment. With a different
    // day the second run could rightly pick another special.
    engine::Clock::Scoped clock(
        std::make_unique<engine::ManualClock>(*engine::DateTime::Parse("2024-03-14T17:07:09Z")));
    std::string today;
    {
        engine::Prefs::Scoped prefs(engine::Prefs::Open(file));
        engine::HeadlessWorld world;
        // The call is made for its effect, not its answer: it settles the day's special, which the
        // next line dereferences.
        SpecialsManager::IsActive("none");
        today = SpecialsManager::GetCurrentHappyHour()->id;
        // A stored count of 4 is read back in the second run as an increase of 80.
        engine::Prefs::Current().SetInt(ChooseBonusReward::kIncreaseKey, 4);
        PurchaseModel purchase({{"credits", 1000}});
        purchase.Id = "blackjack_credits2";
        purchase.SalePrice = 4.99;
        ScratchCardHandler::Instance().ProcessPurchase(purchase, {});
        // Nothing else in this run saves the player, so the changes are flushed by hand. Leaving
        // the block then closes the store and the world before the file is opened again.
        ASSERT_TRUE(engine::Prefs::Current().Flush());
    }
    engine::Prefs::Scoped prefs(engine::Prefs::Open(file));
    engine::HeadlessWorld world;
    EXPECT_TRUE(SpecialsManager::IsActive(today));
    EXPECT_EQ(ChooseBonusReward::BonusIncreaseAmount(), 80);
    const auto cards = ScratchCardHandler::PendingCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].purchaseId, "blackjack_credits2");
}

}  // namespace
}  // namespace zentorra
