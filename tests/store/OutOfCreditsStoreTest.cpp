/*
 * Plays one complete out-of-credits run against the real store screen, where the windows open
 * through the popup queue instead of being recorded. The banner holds back the placeholder, the
 * placeholder opens the store and stays active while it is open, and closing the store ends the
 * run and frees the queue.
 */
#include <gtest/gtest.h>

#include "store/OutOfCreditsFlow.h"
#include "store/StoreScreenSupport.h"
#include "store/StoreServices.h"
#include "store/screen/StoreQueuePlaceHolder.h"
#include "store/screen/StoreTabs.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

class OutOfCreditsStoreTest : public testing::StoreScreenFixture {
protected:
    OutOfCreditsStoreTest() {
        StartScreen();
        world.Spawn<OOCFlow>("OOCFlow");
        StoreServices& services = StoreServices::Current();
        // Declining the video means no close callback is needed, so the run goes on to the store
        // unaided.
        services.offerCreditsVideo = [] { return false; };
        services.showMoreGames = [this] { ++moreGames; };
    }
    int moreGames = 0;
};

// The whole run against the real store: the banner, the store's credits tab opened through the
// app queue's placeholder, the player closing the store, the run's end.
TEST_F(OutOfCreditsStoreTest, TheBannerThenTheCreditsTabThroughThePlaceholderThenTheRunsEnd) {
    OOCFlow::Show();
    world.StepFrames(3);
    auto* banner = ConnectionlessPopupManager::GetWindow<OutOfCreditsMessage>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject().ActiveSelf()) << "the banner first";
    EXPECT_FALSE(Open()) << "the placeholder waits behind the banner";
    world.RunFor(OutOfCreditsMessage::timeToDisableSelf + 0.5);
    EXPECT_FALSE(banner->gameObject().ActiveSelf());
    auto* placeholder = ConnectionlessPopupManager::GetWindow<StoreQueuePlaceHolder>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->gameObject().ActiveSelf());
    EXPECT_TRUE(Open()) << "the placeholder opened the store";
    Settle();
    const StoreTabs& tabs = *screen().storeTabs;
    ASSERT_FALSE(tabs.tabButtons.empty());
    EXPECT_EQ(tabs.tabButtons[0]->tabCurrency, Consumable::credits);
    EXPECT_TRUE(tabs.tabButtons[0]->tab->ActiveInHierarchy()) << "on the credits tab";
    EXPECT_EQ(notes->Count("OnStoreClose"), 0);
    EXPECT_TRUE(OOCFlow::Showing());
    // Five seconds with the store open show that the placeholder does not time out.
    world.RunFor(5);
    EXPECT_TRUE(placeholder->gameObject().ActiveSelf()) << "held for as long as the store is open";

    // Closed through its button, as a player would, so that the one OnStoreClose counted below
    // comes from the screen itself.
    Press(*screen().storeWindow, "CloseButton");
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(notes->Count("OnStoreClose"), 1);
    EXPECT_FALSE(placeholder->gameObject().ActiveSelf()) << "the app's queue goes on";
    EXPECT_FALSE(OOCFlow::Showing()) << "the run is over";
    EXPECT_EQ(moreGames, 1) << "nothing bought: the more-games popup";
    EXPECT_EQ(OpenWindowCount(), 0);
}

}  // namespace
}  // namespace zentorra
