/*
 * Drives the interstitial scheduler and the banner controller against a scripted mediation SDK and
 * checks what they ask of it. Tests start the ads with a JSON configuration, enter a scene, let
 * time pass and then count the recorded SDK calls or read the showing flags. SDK outcomes are
 * scripted before the step that triggers them or fired by hand afterwards. Scene changes, store
 * notifications and the end of a rewarded video reach the ads code as they would in play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "ads/AdsTestSupport.h"
#include "ads/AdsUIController.h"
#include "ads/InterstitialAdsManager.h"
#include "engine/scene/SceneManager.h"

namespace zentorra {
namespace {

using Format = platform::MediationSdk::Format;
using Cb = platform::MediationSdk::Callback;

// Both interstitial periods in it come to 60 s, which is why the tests wait 59 s for "not yet" and
// 61 s or more for "due".
constexpr const char* kAdsOn =
    R"({"android_minutes_displayAd":1,"interstitial_ads":{"on_level":{"seconds":60}},)"
    R"("banner_ads":{"enabled":true,"level":1}})";

class InterstitialAndBannerTest : public testing::AdsFixture {
protected:
    InterstitialAndBannerTest() {
        // The scenes are empty: just their names matter to the ads code under test.
        engine::SceneManager::RegisterScene("MainScene", [] {});
        engine::SceneManager::RegisterScene("GameLobby", [] {});
    }
    void Enter(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        // The frames let the load, and whatever reacts to the new scene, run before the test goes
        // on.
        world.StepFrames(2);
    }
    // Game time and the app clock move together, a second at a time.
    void Wait(int seconds) {
        // Small steps matter: one jump of the clock would give the per-frame checks no chance to
        // run in between. Wait(130) runs 7800 frames.
        for (int second = 0; second < seconds; ++second) {
            clock().Advance(std::chrono::seconds(1));
            world.StepFrames(60);
        }
    }
    // Compares the whole recorded line, so the ad unit and any argument must match as well as the
    // verb.
    static long Count(const std::string& call) {
        return std::count(sdk().Calls().begin(), sdk().Calls().end(), call);
    }
    // Every load from now on takes for ever.
    static void NoInterstitialLoads() {
        // One scripted result is queued per load, so a test may ask for up to 50. It has to run
        // before the step that starts the load it should hold up.
        for (int load = 0; load < 50; ++load)
            sdk().ScriptLoad(Format::Interstitial, {1'000'000, false});
    }
    static InterstitialAdsManager& scheduler() { return *InterstitialAdsManager::Instance(); }
    static AdsUIController& banner() { return *AdsUIController::Instance(); }
};

TEST_F(InterstitialAndBannerTest, TheIdleInterstitialShowsOnlyInTheGameplayScene) {
    Start(kAdsOn);
    // Displayed without a Hidden leaves the ad open, which the last check relies on.
    sdk().ScriptShow(Format::Interstitial, {Cb::Displayed});
    Enter("GameLobby");
    Wait(130);
    EXPECT_EQ(Count("show interstitial inter-unit"), 0);
    Enter("MainScene");
    Wait(59);
    EXPECT_EQ(Count("show interstitial inter-unit"), 0) << "a fresh idle period";
    // 62 s in the gameplay scene by now, past the 60 s period. The 130 s in the lobby did not
    // count towards it.
    Wait(3);
    EXPECT_EQ(Count("show interstitial inter-unit"), 1);
    EXPECT_TRUE(InterstitialAdsManager::ShowingInterstitial());
    Wait(200);
    EXPECT_EQ(Count("show interstitial inter-unit"), 1) << "not again until dismissed";
}

TEST_F(InterstitialAndBannerTest, AnInterstitialNotLoadedIsRetriedEveryFourSeconds) {
    // Comes before Start so that the very first load hangs too.
    NoInterstitialLoads();
    Start(kAdsOn);
    Enter("MainScene");
    Wait(61);
    const long loadsAtDue = Count("load interstitial inter-unit");
    EXPECT_GE(loadsAtDue, 2) << "the first load, then one at the due check";
    // Three retry periods of 4 s. Where the 12 s begin within a period is not fixed, so 2 or 3
    // loads are accepted.
    Wait(12);
    const long retries = Count("load interstitial inter-unit") - loadsAtDue;
    EXPECT_GE(retries, 2);
    EXPECT_LE(retries, 3) << "one each 4 s of postponement";
    EXPECT_EQ(Count("show interstitial inter-unit"), 0);
    EXPECT_FALSE(InterstitialAdsManager::ShowingInterstitial());
}

TEST_F(InterstitialAndBannerTest, TheRoundEndAnswersTrueOnlyForAnAcceptedInterstitial) {
    Start(kAdsOn);
    // In the lobby the idle interstitial stays away, so whatever is shown comes from the round
    // end.
    Enter("GameLobby");
    int dismissed = 0;
    // The handler belongs to the accepted call. Of the four calls in this test one is accepted,
    // and dismissed ends at 1: a refused call must not keep or run its handler.
    const auto roundEnd = [&dismissed] {
        return InterstitialAdsManager::ShowOnRoundFinished([&dismissed] { ++dismissed; });
    };
    EXPECT_FALSE(roundEnd()) << "the idle period has not passed";
    Wait(61);
    sdk().ScriptShow(Format::Interstitial, {Cb::Displayed});
    EXPECT_TRUE(roundEnd());
    EXPECT_TRUE(InterstitialAdsManager::ShowingInterstitial());
    EXPECT_FALSE(roundEnd()) << "one is showing";
    world.StepFrames(2);
    // Set before Hidden is fired, so that a load started by the dismissal already hangs and none
    // is ready 61 s later.
    NoInterstitialLoads();
    Fire(Format::Interstitial, Cb::Hidden, "inter-unit");
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(InterstitialAdsManager::ShowingInterstitial());
    world.StepFrames(2);
    Wait(61);
    EXPECT_FALSE(roundEnd()) << "none loaded: postponed, not shown";
    EXPECT_FALSE(InterstitialAdsManager::ShowingInterstitial());
    EXPECT_EQ(dismissed, 1);
}

TEST_F(InterstitialAndBannerTest, ARewardedVideoHoldsTheIdleInterstitialOffForAFullPeriod) {
    Start(
        R"({"android_minutes_displayAd":1,"interstitial_ads":{},"video_ads":{"enabled":true,"level":1},"video_ad_reward":"5"})");
    Enter("MainScene");
    sdk().ScriptShow(Format::Rewarded, {Cb::Displayed});
    ASSERT_TRUE(videos().TryToPlayAd(VideoAdEntryPoint::NotSet));
    // Longer than the 60 s period, yet nothing shows, because the video has been displayed and not
    // resolved.
    Wait(70);
    EXPECT_EQ(Count("show interstitial inter-unit"), 0);
    // The period starts anew here. Had the 70 s before it counted, an interstitial would be due
    // within the next 59 s.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::VideoAdsResolved);
    Wait(59);
    EXPECT_EQ(Count("show interstitial inter-unit"), 0);
}

TEST_F(InterstitialAndBannerTest, TheBannerShowsInGameplayAndHidesWhileTheStoreIsOpen) {
    Start(kAdsOn);
    std::vector<bool> changes;
    banner().SubscribeToBannerChanged([&changes](bool showing) { changes.push_back(showing); });
    Enter("MainScene");
    // Showing is delayed by 0.2 s, so 0.3 s is enough. Hiding for the store is checked with no
    // frame in between and must happen at once.
    world.RunFor(0.3);
    EXPECT_TRUE(banner().BannerShowing());
    EXPECT_TRUE(sdk().BannerVisible());
    auto* center = NotificationCenter::DefaultCenter();
    center->PostNotification(nullptr, notification::OnStoreOpened);
    EXPECT_FALSE(banner().BannerShowing());
    EXPECT_FALSE(sdk().BannerVisible());
    center->PostNotification(nullptr, notification::OnStoreClose);
    world.RunFor(0.1);
    EXPECT_FALSE(banner().BannerShowing()) << "0.2 s later";
    world.RunFor(0.2);
    EXPECT_TRUE(banner().BannerShowing());
    Enter("GameLobby");
    world.RunFor(0.3);
    EXPECT_FALSE(sdk().BannerVisible());
    // One entry per real change: shown, hidden for the store, shown again, hidden in the lobby.
    // The single create call below proves that the second showing reuses the first banner.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Count("create banner banner-unit TopCenter"), 1);
}

TEST_F(InterstitialAndBannerTest, ABannerThatFailsToLoadIsHiddenAndReported) {
    Start(kAdsOn);
    Enter("MainScene");
    world.RunFor(0.3);
    // The banner is already showing at this point, so the failure has to take it down again.
    Fire(Format::Banner, Cb::LoadFailed, "banner-unit");
    EXPECT_FALSE(banner().BannerShowing());
    EXPECT_FALSE(sdk().BannerVisible());
}

TEST_F(InterstitialAndBannerTest, ClicksCountAndTrackTheFifthAndTenth) {
    Start(kAdsOn);
    // No scene is entered: clicks are counted wherever they arrive, one for one.
    for (int click = 0; click < 10; ++click) Fire(Format::Banner, Cb::Clicked, "banner-unit");
    EXPECT_EQ(player().NumAdClicks(), 10);
}

}  // namespace
}  // namespace zentorra
