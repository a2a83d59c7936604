/*
 * Drives the out-of-credits run from the banner through the gift or video, the store, the
 * interstitial and more games, and checks where each run stops. The fixture replaces the outside
 * services with counting callbacks, and the view records requested windows as text lines. The
 * tests then play the windows' part by enabling the banner, adding credits and reporting closes.
 * Credits have to be added before the matching close is reported, because the run decides at that
 * moment whether to go on. A run that ends must clear its in-progress state, or a later Show would
 * be ignored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "store/Awards.h"
#include "store/OutOfCreditsFlow.h"
#include "store/OutOfCreditsWindows.h"
#include "store/PackagesManager.h"
#include "store/StoreServices.h"
#include "store/StoreTestSupport.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

// The run's outside world, each answer set per case.
struct Fakes {
    bool whaleWithGift = false;
    bool videoAvailable = true;
    bool creditsFromVideo = false;
    bool creditsFromStore = false;
    bool interstitial = false;
    bool moreGamesEnabled = true;
};

// Counts what the faked services were asked for. The callbacks write to the fixture's copy through
// this, so assigning a fresh Seen between cases resets the counts without installing the callbacks
// again.
struct Seen {
    int videoOffers = 0;
    int interstitialAsks = 0;
    int moreGames = 0;
};

class OutOfCreditsFlowTest : public testing::StoreFixture {
protected:
    OutOfCreditsFlowTest() {
        StartStore();
        flow = &world.Spawn<OOCFlow>("OOCFlow");
        // Drops whatever was asked during start-up, so the recorded lines belong to the run under
        // test.
        view().asked.clear();
    }

    void Fake(const Fakes& fakes) {
        StoreServices& services = StoreServices::Current();
        // The answers are captured by value because the callbacks outlive this call, and callers
        // pass temporaries such as Fake({}).
        services.offerCreditsVideo = [this, fakes] {
            ++seen.videoOffers;
            return fakes.videoAvailable;
        };
        services.showOutOfCreditsInterstitial = [this, fakes] {
            ++seen.interstitialAsks;
            return fakes.interstitial;
        };
        services.canShowMoreGames = [fakes] { return fakes.moreGamesEnabled; };
        services.showMoreGames = [this] { ++seen.moreGames; };
        if (fakes.whaleWithGift) {
            // Both parts are set to make the gift appear: a high purchase total and a stored
            // award. The award of 2500.5 is later expected as 2500 in the popup's line, so the
            // fraction is dropped.
            player().TotalPurchase(120.0f);
            ConsolationAward::StoredLowCreditsAward(2500.5f);
        }
    }

    // Compares whole lines, so the number after the window's name has to match too.
    bool Asked(const std::string& line) const {
        const auto& asked = view().asked;
        return std::find(asked.begin(), asked.end(), line) != asked.end();
    }

    // The window queue shows the banner the run asked for.
    void ShowBanner() {
        banner = ConnectionlessPopupManager::EnableWindow<OutOfCreditsMessage>(
            OOCFlow::priority_OutOfCreditsMessage);
        ASSERT_NE(banner, nullptr) << "the banner's template";
        // Gives the banner its frames to start; the video offer it makes is counted before the
        // caller looks at seen.
        world.StepFrames(2);
    }

    // Plays the run the way the windows answer it.
    void PlayRun(const Fakes& fakes) {
        Fake(fakes);
        OOCFlow::Show();
        if (Asked("OutOfCreditsBanner 10")) ShowBanner();
        // A close is reported only for a video that was offered and available. Without one, the
        // run has to move on to the store by itself.
        if (fakes.videoAvailable && seen.videoOffers > 0) {
            if (fakes.creditsFromVideo) player().AddCredits(engine::Decimal(500), "video");
            OOCFlow::OnRewardedVideoClose();
        }
        // Looked up after the video's close, since the store is requested only once the run has
        // found no new credits.
        if (Asked("StorePlaceholder 12")) {
            StoreController::GetInstance()->ShowBuyWindow(Consumable::credits, "none");
            if (fakes.creditsFromStore) player().AddCredits(engine::Decimal(3600), "store");
            NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnStoreClose);
        }
        if (seen.interstitialAsks > 0 && fakes.interstitial) OOCFlow::OnInterstitialClose();
    }

    // The banner stays null until ShowBanner runs, so cleanup code has to test it first.
    OOCFlow* flow = nullptr;
    OutOfCreditsMessage* banner = nullptr;
    Seen seen;
};

// The fakes are the input of a run; the remaining fields state which windows were requested and
// how often the adverts and more games were asked for.
struct RunCase {
    const char* name;
    Fakes fakes;
    bool consolation;
    bool store;
    int interstitialAsks;
    int moreGames;
};

TEST_F(OutOfCreditsFlowTest, EachRunEndsAfterItsOffersAndLeavesNothingInProgress) {
    // The rows follow the run from its earliest exit to its latest: gift, video credits, store
    // credits, then the advert and more games. An interstitial is asked for once even when none is
    // available, so its count is 1 in those rows too.
    const RunCase cases[] = {
        {"a whale with a gift sees the gift only", {.whaleWithGift = true}, true, false, 0, 0},
        {"credits from the video end the run at the popup",
         {.creditsFromVideo = true},
         false,
         false,
         0,
         0},
        {"credits bought in the store end the run without an advert",
         {.creditsFromStore = true},
         false,
         true,
         0,
         0},
        {"nothing bought: an interstitial, then more games",
         {.interstitial = true},
         false,
         true,
         1,
         1},
        {"nothing bought and no interstitial: more games", {}, false, true, 1, 1},
        {"more games switched off: nothing after the store",
         {.moreGamesEnabled = false},
         false,
         true,
         1,
         0},
        {"no video: on to the store all the same", {.videoAvailable = false}, false, true, 1, 1},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        view().asked.clear();
        seen = {};
        // Undoes what a whale row stored; otherwise the gift would cut the later runs short. The
        // credit balance is not reset, so each run has to judge a rise from its own start.
        ConsolationAward::StoredLowCreditsAward(0.0f);
        player().TotalPurchase(0.0f);
        PlayRun(c.fakes);
        EXPECT_TRUE(Asked("OutOfCreditsBanner 10"));
        EXPECT_EQ(Asked("ConsolationPopup 2500 150"), c.consolation);
        EXPECT_EQ(seen.videoOffers, c.consolation ? 0 : 1) << "offered once per showing";
        EXPECT_EQ(Asked("StorePlaceholder 12"), c.store);
        EXPECT_EQ(seen.interstitialAsks, c.interstitialAsks);
        EXPECT_EQ(seen.moreGames, c.moreGames);
        EXPECT_FALSE(OOCFlow::Showing()) << "a later run can start";
        EXPECT_FALSE(flow->WaitingForStoreClose());
        // Hiding the banner and stepping a frame lets the next case show it afresh, which is what
        // triggers a new video offer.
        if (banner != nullptr) banner->gameObject().SetActive(false);
        banner = nullptr;
        world.StepFrames(1);
    }
}

TEST_F(OutOfCreditsFlowTest, RunningOutAgainDuringARunOpensNothingNew) {
    Fake({});
    OOCFlow::Show();
    OOCFlow::Show();
    // Exactly one banner request after two calls shows that the second Show was ignored while the
    // first run was open.
    EXPECT_EQ(std::count(view().asked.begin(), view().asked.end(), "OutOfCreditsBanner 10"), 1);
    EXPECT_TRUE(OOCFlow::Showing());
}

TEST_F(OutOfCreditsFlowTest, TheBannerOffersTheVideoOncePerShowingAndHidesItself) {
    Fake({});
    OOCFlow::Show();
    ShowBanner();
    EXPECT_EQ(banner->headerLabel->text(), "out_of_credits");
    // Runs half a second past the banner's time so that frame timing cannot decide the result.
    world.RunFor(OutOfCreditsMessage::timeToDisableSelf + 0.5);
    EXPECT_FALSE(banner->gameObject().ActiveSelf()) << "hidden after its time";
    EXPECT_EQ(seen.videoOffers, 1) << "the hide step does not start the banner over";
    banner->gameObject().SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(seen.videoOffers, 2) << "shown again, offered again";
}

TEST_F(OutOfCreditsFlowTest, ABannerOutsideARunOffersNoVideo) {
    Fake({});
    // The banner is enabled without Show, so no run is open and its offer has to be held back.
    ShowBanner();
    EXPECT_EQ(seen.videoOffers, 0);
    EXPECT_FALSE(Asked("StorePlaceholder 12"));
}

TEST_F(OutOfCreditsFlowTest, SalesClosedEndsTheRunOnlyWhenCreditsRose) {
    Fake({});
    OOCFlow::Show();
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnSalesClosed);
    EXPECT_TRUE(OOCFlow::Showing());
    // A single credit is enough: the check is for any rise since the run began, not for a minimum
    // amount.
    player().AddCredits(engine::Decimal(1), "sale");
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnSalesClosed);
    EXPECT_FALSE(OOCFlow::Showing());
}

TEST_F(OutOfCreditsFlowTest, TheWhaleRewardShowsTheFirstCreditPackage) {
    const auto first = PackagesManager::GetPackageByIndex(PackagesManager::CREDITS, 0);
    ASSERT_TRUE(first);
    // A bonus of 200 adds a fifth of the base: 3000 + 600 = 3600. The label adds the plus sign and
    // the thousands separator.
    EXPECT_EQ(first->credits, 3600) << "3000 base credits at a bonus of 200";
    EXPECT_EQ(WhaleRewardLabel(), "+3,600");
}

TEST_F(OutOfCreditsFlowTest, TheQueueEntryStartsARunAndLeavesShortlyAfterTheStoreCloses) {
    Fake({});
    auto* queuer = ConnectionlessPopupManager::EnableWindow<OOCFlowQueuer>(0, false);
    ASSERT_NE(queuer, nullptr) << "the entry's template";
    world.StepFrames(1);
    EXPECT_TRUE(OOCFlow::Showing());
    EXPECT_TRUE(Asked("OutOfCreditsBanner 10"));
    world.RunFor(1.0);
    EXPECT_TRUE(queuer->gameObject().ActiveSelf()) << "stays while the store is open";

    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnStoreClose);
    // The two waits bracket the delay: still visible at half of it, gone at one and a half times.
    world.RunFor(OOCFlowQueuer::hideDelaySeconds / 2);
    EXPECT_TRUE(queuer->gameObject().ActiveSelf());
    world.RunFor(OOCFlowQueuer::hideDelaySeconds);
    EXPECT_FALSE(queuer->gameObject().ActiveSelf());

    // Hidden, it no longer answers store closes: showing it again starts from the beginning.
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnStoreClose);
    queuer->gameObject().SetActive(true);
    world.RunFor(1.0);
    EXPECT_TRUE(queuer->gameObject().ActiveSelf());
}

TEST_F(OutOfCreditsFlowTest, TheWhaleRewardWindowShowsTheFirstPackageAndCollectHidesIt) {
    auto* window = ConnectionlessPopupManager::EnableWindow<OOCWhaleRewardWindow>(0, false);
    ASSERT_NE(window, nullptr) << "the window's template";
    world.StepFrames(1);
    ASSERT_TRUE(window->creditsLabel);
    EXPECT_EQ(window->creditsLabel->text(), "+3,600");
    window->Collect();
    EXPECT_FALSE(window->gameObject().ActiveSelf());
}

TEST_F(OutOfCreditsFlowTest, TheAdvertWindowLeavesTheQueueHalfASecondAfterShowing) {
    auto* window = ConnectionlessPopupManager::EnableWindow<DisplayAdWindow>(0, false);
    ASSERT_NE(window, nullptr) << "the window's template";
    // Checked at half the delay and again at one and a half times, with no notification sent: the
    // window leaves on time alone.
    world.RunFor(DisplayAdWindow::hideDelaySeconds / 2);
    EXPECT_TRUE(window->gameObject().ActiveSelf());
    world.RunFor(DisplayAdWindow::hideDelaySeconds);
    EXPECT_FALSE(window->gameObject().ActiveSelf());
}

// Starts the store but spawns no OOCFlow, so the static entry points have no instance to work on.
class NoFlowTest : public testing::StoreFixture {
protected:
    NoFlowTest() { StartStore(); }
};

TEST_F(NoFlowTest, WithoutAFlowInTheSceneTheEntriesDoNothing) {
    view().asked.clear();
    OOCFlow::Show();
    OOCFlow::OnRewardedVideoClose();
    OOCFlow::OnInterstitialClose();
    EXPECT_FALSE(OOCFlow::Showing());
    EXPECT_TRUE(view().asked.empty());
}

}  // namespace
}  // namespace zentorra
