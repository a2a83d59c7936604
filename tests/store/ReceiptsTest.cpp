/*
 * Tests what the player sees after something is granted: store receipts, club points, server
 * awards and the items-granted windows. The balance rises at once, but the amount is held back
 * from the heads-up display until the player collects, so the tests compare the balance, the held
 * amount and a small counter that subtracts one from the other. Receipts share one panel and pass
 * through a queue, which is why the tests settle or step frames before reading it. The
 * notifications posted when the last receipt closes are checked for number and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/player/PlayerStatsUIDeductibles.h"
#include "app/server/ServerHandler.h"
#include "appui/screens/LocalizedText.h"
#include "engine/json/Json.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "store/Awards.h"
#include "store/StoreScreenSupport.h"
#include "store/screen/ItemDisplay.h"
#include "store/screen/ItemsGranted.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra {
namespace {

// A heads-up credits counter: it shows the balance less what is held back, read again only
// when the displays are told to refresh.
class HudCounter : public engine::Behaviour {
public:
    // Subscribes first and then reads once, so the counter holds a true value before any
    // notification has come.
    void Awake() override {
        ObserveNotification(*this, notification::UpdatePlayerStats, &HudCounter::Refresh);
        Refresh();
    }
    // With a balance of 10,500 and 500 held back this gives 10,000, the figure from before the
    // grant. Releasing the hold changes nothing here until the next refresh.
    void Refresh() { shown = App::Player()->credits() - PlayerStatsUIDeductibles::credits(); }
    engine::Decimal shown;
};

class ReceiptsTest : public testing::StoreScreenFixture {
protected:
    // Unless a test passes its own server, the address is a closed port on this machine, so no
    // server answers.
    void StartWithHud(const std::string& serverUrl = "http://127.0.0.1:" +
                                                     std::to_string(testsupport::ClosedPort())) {
        StartScreen("Machine", serverUrl);
        // Spawned after the screen has started, because the counter reads the player's balance as
        // it wakes.
        hud = &world.Spawn<HudCounter>("Hud");
    }
    // One panel object serves every receipt in turn, so what it shows has to be read again after
    // each collect.
    engine::GameObject& Panel() {
        return screen().storeReceiptQueue->storeReceiptDisplay->gameObject();
    }
    std::string PanelValue() {
        return screen().storeReceiptQueue->storeReceiptDisplay->itemDisplay->itemValue->text();
    }
    std::string PanelIcon() {
        return screen()
            .storeReceiptQueue->storeReceiptDisplay->itemDisplay->textures[0]
            ->spriteName();
    }
    // Collects the receipt on show and lets the queues move on.
    void Collect() {
        Press(Panel(), "CollectButton");
        world.StepFrames(3);
    }
    // Points at an object spawned in the world and is not freed here; null until StartWithHud has
    // run.
    HudCounter* hud = nullptr;
};

TEST_F(ReceiptsTest, APackageBoughtShowsItsReceiptThenTheVipStatusAndTheHudRisesAtCollect) {
    StartWithHud();
    const engine::Decimal before = player().credits();
    Buy("blackjack_credits1");
    EXPECT_EQ(player().credits() - before, engine::Decimal(3600)) << "granted at once";
    EXPECT_EQ(hud->shown, before) << "the counter waits for the receipt";
    Settle();
    ASSERT_TRUE(Up(Panel()));
    EXPECT_EQ(PanelValue(), "3,600");
    EXPECT_EQ(PanelIcon(), "currencies/credits_gold_1");
    EXPECT_EQ(screen().storeReceiptQueue->storeReceiptDisplay->receiptTitle->text(),
              LocalizedText("Great Purchase!"));
    EXPECT_FALSE(Up(screen().vipStatusWindow));
    // Drops the posts made while buying and opening, so that the list below holds just those
    // caused by the collect.
    notes->posts.clear();
    Collect();
    EXPECT_EQ(hud->shown, before + engine::Decimal(3600)) << "risen at collect";
    EXPECT_EQ(notes->posts, (std::vector<std::string>{"UpdatePlayerStats", "UpdatePlayerVIPBar",
                                                      "OnLastReceiptClosed"}))
        << "the last receipt's three posts, once each, in order";
    world.StepFrames(2);
    EXPECT_TRUE(Up(screen().vipStatusWindow)) << "the VIP status after the receipts";
}

TEST_F(ReceiptsTest, ABundleOfThreeCurrenciesShowsThreeReceiptsInLineOrderEachAfterTheLast) {
    StartWithHud();
    PurchaseModel bundle({{"credits", 13000}, {"keys", 25}, {"eggs", 3}});
    bundle.Id = "blackjack_app_bundle1";
    bundle.PurchaseType = Consumable::bundles;
    // Hands a purchase built by the test straight to the controller, so its three amounts are
    // fixed here and billing takes no part.
    controller().DoHandlePurchase(bundle);
    Settle();
    const std::vector<std::string> expected = {"13,000", "25", "3"};
    const std::vector<std::string> icons = {"currencies/credits_gold_1", "currencies/keys",
                                            "currencies/eggs"};
    // The closing notification is checked before each collect, so even with the third receipt on
    // show its count must still be 0. It becomes 1 only after the loop.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        ASSERT_TRUE(Up(Panel()));
        EXPECT_EQ(PanelValue(), expected[i]);
        EXPECT_EQ(PanelIcon(), icons[i]);
        EXPECT_EQ(notes->Count("OnLastReceiptClosed"), 0);
        EXPECT_FALSE(Up(screen().vipStatusWindow));
        // Idle frames with no press: a receipt must not give way to the next one by itself.
        world.StepFrames(10);
        EXPECT_EQ(PanelValue(), expected[i]) << "held until collected";
        Collect();
    }
    EXPECT_EQ(notes->Count("OnLastReceiptClosed"), 1) << "after the third";
    EXPECT_EQ(notes->Count("UpdatePlayerStats"), 1);
    world.StepFrames(2);
    EXPECT_TRUE(Up(screen().vipStatusWindow));
}

TEST_F(ReceiptsTest, ClubPointsCountUpAfterTheirDelayAndALineListOfZeroesPassesAtOnce) {
    StartWithHud();
    // A line with an amount of 0 gets no receipt, so there is nothing to collect and the closing
    // posts have to come without a press.
    screen().ShowReceipts({{Consumable::keys, engine::Decimal(0), 1, ReceiptType::PURCHASE}}, true);
    world.StepFrames(3);
    EXPECT_EQ(notes->posts, (std::vector<std::string>{"OnStoreOpened", "UpdatePlayerStats",
                                                      "UpdatePlayerVIPBar", "OnLastReceiptClosed"}))
        << "nothing to show, the three posts at once";
    screen().ShowClubPointsGained(1250);
    world.StepFrames(3);
    const auto& club = *screen().clubPointsReceipt;
    ASSERT_TRUE(club.gameObject().ActiveInHierarchy());
    EXPECT_EQ(club.clubPointsAmount->ShownText(), "0") << "waits its delay";
    // The wait is built on the receipt's own delay, so changing the delay does not break the test.
    // The extra 2.5 seconds have to cover the whole count from 0 to 1,250.
    world.RunFor(club.countUpDelay + 2.5);
    EXPECT_EQ(club.clubPointsAmount->ShownText(), "1,250");
}

TEST_F(ReceiptsTest, TheReceiptTestShowsItsLinesAtThousandsLeavingOutTheFirst) {
    StartWithHud();
    // Opens the store first, so that there is a window to come back to once the test receipts are
    // done.
    controller().ShowBuyWindow(Consumable::credits, "none");
    Settle();
    screen().OpenStoreReceiptTest();
    world.StepFrames(3);
    ASSERT_TRUE(Up(Panel()));
    EXPECT_EQ(PanelValue(), "1,000") << "the first line is 0 and left out";
    Collect();
    EXPECT_EQ(PanelValue(), "2,000");
    Collect();
    world.StepFrames(2);
    EXPECT_EQ(notes->Count("OnLastReceiptClosed"), 1);
    EXPECT_TRUE(Up(screen().storeWindow)) << "back to the store";
}

TEST_F(ReceiptsTest, ServerAwardsOfTwoDataReadyEventsShowOnceEachInOrderCashedOnce) {
    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
    StartWithHud(server.Url());
    // Registered, and the sync held meanwhile sent.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return !server.RequestsTo("PUT", "/api/users/<id>").empty(); }));
    testsupport::DrainTransfers(world);
    ServerHandler& handler = *ServerHandler::Instance();
    const engine::Decimal before = player().credits();
    // Posts the event by hand, so the test decides which awards are waiting at each one.
    auto post = [] {
        NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnDataReady);
    };

    ASSERT_NE(AwardController::Instance(), nullptr) << "the awards' receiver in the scene";
    handler.AddAward({"award-a", "credits", engine::Decimal(500), {}});
    handler.AddAward({"award-chance", "chances", engine::Decimal(2), {}});
    // The first event finds award-a and award-chance, the second adds award-b, and the third
    // brings nothing new. An award already handled must therefore not be shown or cashed again
    // while it is still listed.
    post();
    handler.AddAward({"award-b", "keys", engine::Decimal(7), {}});
    post();
    post();
    Settle();
    ASSERT_TRUE(Up(Panel()));
    EXPECT_EQ(PanelValue(), "500");
    EXPECT_NE(
        screen().storeReceiptQueue->storeReceiptDisplay->receiptTitle->text().find("Has Given You"),
        std::string::npos);
    Collect();
    Settle();
    ASSERT_TRUE(Up(Panel())) << "the second event's award after the first's";
    EXPECT_EQ(PanelValue(), "7");
    Collect();
    Settle();
    EXPECT_FALSE(Open()) << "awards do not leave the store open";
    EXPECT_EQ(player().credits() - before, engine::Decimal(500)) << "cashed once";
    ASSERT_EQ(handler.Awards().size(), 1u) << "the award no receipt shows stays listed";
    EXPECT_EQ(handler.Awards()[0].id, "award-chance");
    // The trigger is a window in the app's own queue; if it stayed active, it would hold up the
    // windows behind it.
    auto* trigger = ConnectionlessPopupManager::GetWindow<StoreReceiptTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_FALSE(trigger->gameObject().ActiveSelf()) << "the app's queue is free again";
    EXPECT_TRUE(StoreReceiptTrigger::ExistingIds().contains("award-chance")) << "seen";
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return server.RequestsTo("POST", "/api/blobs").size() >= 2; }));
    // The wait above ends at two reports, which would also let a third through. Finishing the open
    // transfers first makes the exact count below meaningful, and leaves none running when the
    // local server is destroyed.
    testsupport::DrainTransfers(world);
    EXPECT_EQ(server.RequestsTo("POST", "/api/blobs").size(), 2u) << "one report per award cashed";
}

class ItemsGrantedTest : public testing::StoreScreenFixture {
protected:
    ItemsGrantedTest() {
        StartScreen();
        hud = &world.Spawn<HudCounter>("Hud");
    }
    // The pointer is dereferenced unchecked, so call this once the window exists. Repeated
    // showings reuse the same window object.
    static ItemsGrantedWindow& Window() {
        return *ConnectionlessPopupManager::GetWindow<ItemsGrantedWindow>();
    }
    // A label's parent is the group that is switched on or off and moved into place, so visibility
    // and position are checked on it and not on the label.
    static engine::GameObject* Group(const engine::Ref<engine::ui::UILabel>& label) {
        return label->gameObject().Parent();
    }
    HudCounter* hud = nullptr;
};

TEST_F(ItemsGrantedTest, AGiftShowsItsGroupsPackedAndHoldsTheHudUntilCollect) {
    // The credits are added before the window is shown, so the balance covers the 500 that it
    // holds back.
    player().AddCredits(engine::Decimal(500), "");
    ItemsGrantedWindow::Show("Thank you for your support!", 500, "collect");
    ItemsGrantedWindow& window = Window();
    EXPECT_TRUE(window.gameObject().ActiveSelf());
    EXPECT_EQ(window.MessageLabel->text(), "Thank you for your support!");
    EXPECT_TRUE(Group(window.CreditsLabel)->ActiveSelf());
    EXPECT_EQ(window.CreditsLabel->text(), "+500");
    EXPECT_EQ(engine::ui::Transform::Of(*Group(window.CreditsLabel)).localPosition(),
              window.GroupPositions[0]);
    for (const auto* label : {&window.KeysLabel, &window.EggsLabel, &window.PowerupsLabel}) {
        EXPECT_FALSE(Group(*label)->ActiveSelf());
    }
    // Makes the counter take a reading while the hold is in place. After the collect no such post
    // is needed, because collecting refreshes the counter itself.
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::UpdatePlayerStats);
    const engine::Decimal low = hud->shown;
    EXPECT_EQ(low, player().credits() - engine::Decimal(500)) << "500 held back";
    Press(window.gameObject(), "CollectButton");
    EXPECT_EQ(hud->shown, player().credits());
    EXPECT_FALSE(window.gameObject().ActiveSelf());

    // The amounts are 0 credits, 2 keys, 0 eggs and 3 powerups. Groups with 0 are hidden and leave
    // no gap, so keys take the first place and powerups the second.
    ItemsGrantedWindow::Show(0, 2, 0, 3);
    EXPECT_FALSE(Group(window.CreditsLabel)->ActiveSelf());
    EXPECT_EQ(engine::ui::Transform::Of(*Group(window.KeysLabel)).localPosition(),
              window.GroupPositions[0]);
    EXPECT_EQ(engine::ui::Transform::Of(*Group(window.PowerupsLabel)).localPosition(),
              window.GroupPositions[1]);
    EXPECT_EQ(PlayerStatsUIDeductibles::keys(), 2);
    window.CollectButtonPressed();
    EXPECT_EQ(PlayerStatsUIDeductibles::keys(), 0);
}

// The hold is released once, however the window goes; a second showing holds only its own.
TEST_F(ItemsGrantedTest, WhatAWindowHeldBackIsReleasedExactlyOnce) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and work on the window
        // passed in or on global state.
        void (*close)(ItemsGrantedWindow&);
    };
    const Case cases[] = {
        {"collected",
         [](ItemsGrantedWindow& w) {
             // Collecting and then deactivating goes through two ways of closing. If both released
             // the hold, the held amount would drop from 200 to -200 instead of stopping at 0.
             w.CollectButtonPressed();
             w.gameObject().SetActive(false);
         }},
        {"closed by the queue", [](ItemsGrantedWindow& w) { w.gameObject().SetActive(false); }},
        {"cleared with the persistent root's queue",
         [](ItemsGrantedWindow&) {
             AbstractWindowsManager::Instance()->ClearQueueAndDisableCurrentWindow();
         }},
    };
    player().AddCredits(engine::Decimal(5000), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemsGrantedWindow::Show("first", 300, "collect");
        // Shown while the first window is still up. The 300 has to be let go as the 200 is taken,
        // since adding them would leave 500 held.
        ItemsGrantedWindow::Show("second", 200, "collect");
        EXPECT_EQ(PlayerStatsUIDeductibles::credits(), engine::Decimal(200))
            << "the second showing holds only its own";
        c.close(Window());
        // Whatever the way of closing left behind, the window is down before the checks and before
        // the next case shows it again.
        if (Window().gameObject().ActiveSelf()) Window().gameObject().SetActive(false);
        EXPECT_EQ(PlayerStatsUIDeductibles::credits(), engine::Decimal(0));
        EXPECT_EQ(hud->shown, player().credits()) << "the HUD shows the full balance again";
    }
}

TEST_F(ItemsGrantedTest, TheDescribedWindowPlacesClubPointsBesideThePowerups) {
    player().AddCredits(engine::Decimal(100), "");
    // Three zero amounts, then 4 powerups and 150 club points. With the zeros left out, the two
    // remaining groups take the first two places.
    ItemsGrantedWithDescription::Show("Invite reward", 0, 0, 0, 4, 150, false, false,
                                      "For a friend");
    auto& window = *ConnectionlessPopupManager::GetWindow<ItemsGrantedWithDescription>();
    const auto powerups = engine::ui::Transform::Of(*Group(window.PowerupsLabel)).localPosition();
    const auto clubs = engine::ui::Transform::Of(*Group(window.ClubsLabel)).localPosition();
    EXPECT_EQ(powerups, window.GroupPositions[0]);
    EXPECT_EQ(clubs, window.GroupPositions[1]) << "side by side, never on the same place";
    EXPECT_EQ(window.ClubsLabel->text(), "+150");
    world.StepFrames(3);
    EXPECT_TRUE(window.gameObject().ActiveSelf()) << "shown by the app's queue";
    window.CollectButtonPressed();
}

}  // namespace
}  // namespace zentorra
