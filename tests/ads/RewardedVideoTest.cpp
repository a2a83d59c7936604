/*
 * Plays rewarded videos through a scripted mediation SDK and checks when they pay, how often they
 * are allowed and which popup panel results. A test usually calls Start with a knob, scripts the
 * callbacks or relies on the default ones, starts a video and then steps the world so that
 * callbacks and timers can run. The daily counts are read back from preferences, so they can
 * outlast the controller. Other tests reach the same controller through store notifications, the
 * popup's buttons, the lobby button and free-card offers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "ads/RewardedVideoButton.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Screen.h"

namespace zentorra {
namespace {

using Format = platform::MediationSdk::Format;
using Cb = platform::MediationSdk::Callback;

// No daily cap is given, so a test can play many videos in a row; a completed one pays 25.
constexpr const char* kUncappedKnob =
    R"({"video_ads":{"enabled":true,"level":1},"video_ad_reward":"25"})";

class RewardedVideoTest : public testing::AdsFixture {
protected:
    // A window that exists but is inactive counts as no popup, so callers need a single null test.
    WatchVideoPopup* Popup() const {
        WatchVideoPopup* popup = ConnectionlessPopupManager::GetWindow<WatchVideoPopup>();
        return popup != nullptr && popup->gameObject().ActiveSelf() ? popup : nullptr;
    }
    // The popup's panel on screen, "" with no popup.
    std::string PanelShown() const {
        const WatchVideoPopup* popup = Popup();
        if (popup == nullptr) return "";
        for (const auto* panel : {popup->bonusVideoPrompt.Get(), popup->bonusVideoCollect.Get(),
                                  popup->bonusVideoNotAvailable.Get()}) {
            if (panel->ActiveSelf()) return panel->Name();
        }
        // Differs from the empty string: the popup is open but none of its three panels is active.
        return "none";
    }
    engine::Decimal Credits() const { return player().credits(); }
};

// One scripted playback: the callbacks the SDK sends, the credits expected from it and the panel
// left on screen.
struct OrderCase {
    const char* name;
    std::vector<Cb> sequence;
    bool lateReward;  // a reward fired once the video was closed as unwatched
    int paid;
    const char* panel;
};

// The reward and the close may come in either order, so a close without a reward is not final
// until kRewardGraceSeconds have passed. In the row with hidden before reward, the reward still
// falls within that time and pays 25; in the late row it is fired about half a second after the
// time is over and pays 0. Repeated callbacks must not pay again.
TEST_F(RewardedVideoTest, ACompletedViewPaysOnceAtOnceWhateverTheCallbackOrder) {
    Start(kUncappedKnob);
    const OrderCase cases[] = {
        {"reward then hidden",
         {Cb::Displayed, Cb::RewardReceived, Cb::Hidden},
         false,
         25,
         "bonusVideoCollect"},
        {"hidden then reward",
         {Cb::Displayed, Cb::Hidden, Cb::RewardReceived},
         false,
         25,
         "bonusVideoCollect"},
        {"reward twice",
         {Cb::Displayed, Cb::RewardReceived, Cb::RewardReceived, Cb::Hidden},
         false,
         25,
         "bonusVideoCollect"},
        {"hidden twice, reward between",
         {Cb::Displayed, Cb::Hidden, Cb::RewardReceived, Cb::Hidden, Cb::RewardReceived},
         false,
         25,
         "bonusVideoCollect"},
        {"hidden alone", {Cb::Displayed, Cb::Hidden}, false, 0, "bonusVideoNotAvailable"},
        {"failure", {Cb::DisplayFailed}, false, 0, "bonusVideoNotAvailable"},
        {"late reward", {Cb::Displayed, Cb::Hidden}, true, 0, "bonusVideoNotAvailable"},
    };
    // The rows share one controller and one day, so the count carries on: it reaches 4 after the
    // four paying rows and stays there for the last three.
    int watched = 0;
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(videos().VideoReady());
        sdk().ScriptShow(Format::Rewarded, c.sequence);
        const engine::Decimal before = Credits();
        ASSERT_TRUE(videos().TryToPlayAd(VideoAdEntryPoint::rewarded_button_gamescene));
        EXPECT_TRUE(videos().CurrentlyWatchingAd());
        // Steps one frame per scripted callback, so the payment is checked as soon as the script
        // has played and not after the grace time.
        world.StepFrames(static_cast<int>(c.sequence.size()));
        if (c.paid > 0) {
            EXPECT_EQ(Credits() - before, engine::Decimal(c.paid)) << "paid at once";
            EXPECT_FALSE(prefs().HasPendingWrites()) << "and saved at once";
        }
        world.RunFor(ApplovinMaxPlugin::kRewardGraceSeconds + 0.5);
        if (c.lateReward) {
            Fire(Format::Rewarded, Cb::RewardReceived, "video-unit");
            world.StepFrames(2);
        }
        watched += c.paid > 0 ? 1 : 0;
        EXPECT_EQ(Credits() - before, engine::Decimal(c.paid));
        EXPECT_FALSE(videos().CurrentlyWatchingAd());
        EXPECT_EQ(videos().WatchedToday(RewardedVideoRewardType::coins), watched);
        EXPECT_EQ(PanelShown(), c.panel);
        EXPECT_EQ(player().Properties().incentivisedVideosWatched(), watched);
    }
}

// The script stops at Displayed, so the video is still open when the bridge is destroyed. The
// reward and the close that follow have no receiver left and must not change the balance.
TEST_F(RewardedVideoTest, AnswersAfterTheBridgeIsGoneReachNoOne) {
    Start(kUncappedKnob);
    sdk().ScriptShow(Format::Rewarded, {Cb::Displayed});
    ASSERT_TRUE(videos().TryToPlayAd(VideoAdEntryPoint::NotSet));
    world.StepFrames(2);
    const engine::Decimal before = Credits();
    engine::Destroy(bridge().gameObject());
    world.StepFrames(1);
    Fire(Format::Rewarded, Cb::RewardReceived, "video-unit");
    Fire(Format::Rewarded, Cb::Hidden, "video-unit");
    world.RunFor(2);
    EXPECT_EQ(Credits(), before);
}

// Start without a knob uses the fixture's own, which allows three videos a day. The clock is then
// set one second into the next UTC day; the count ends at 1, not 4, so the old day's views were
// dropped.
TEST_F(RewardedVideoTest, ACapBlocksTheFourthVideoOfTheDayAndLiftsAtUtcMidnight) {
    Start();
    for (int video = 0; video < 3; ++video) {
        ASSERT_TRUE(videos().TryToPlayAd(VideoAdEntryPoint::NotSet)) << video;
        world.RunFor(2);
    }
    EXPECT_FALSE(videos().TryToPlayAd(VideoAdEntryPoint::NotSet));
    world.RunFor(0.5);
    EXPECT_EQ(PanelShown(), "bonusVideoNotAvailable");
    clock().SetUtcNow(*engine::DateTime::Parse("2024-03-15T00:00:01Z"));
    EXPECT_TRUE(videos().TryToPlayAd(VideoAdEntryPoint::NotSet));
    world.RunFor(2);
    EXPECT_EQ(videos().WatchedToday(RewardedVideoRewardType::coins), 1);
}

// The first stored value gives one count as a string and one as a number, and both must be read.
// The looped values are a time one second before the current day, a bad date, an array and text
// that is not JSON; each must leave the count at 0.
TEST_F(RewardedVideoTest, TheDaysCountsSurviveARestartOnTheSameDayOnly) {
    prefs().SetString(RewardedVideoController::kCapKey,
                      R"({"date":"2024-03-14T08:00:00Z","coinWatched":"2","puWatched":1})");
    Start();
    EXPECT_EQ(videos().WatchedToday(RewardedVideoRewardType::coins), 2);
    EXPECT_EQ(videos().WatchedToday(RewardedVideoRewardType::powerUps), 1);
    for (const char* stored : {R"({"date":"2024-03-13T23:59:59Z","coinWatched":2})",
                               R"({"date":"not a date","coinWatched":2})", "[2]", "garbage"}) {
        SCOPED_TRACE(stored);
        // The old controller goes first, and a frame passes, before the new value is stored, so
        // nothing it might write on its way out can replace that value.
        engine::Destroy(videos().gameObject());
        world.StepFrames(1);
        prefs().SetString(RewardedVideoController::kCapKey, stored);
        RewardedVideoController::MakeStandard();
        EXPECT_EQ(videos().WatchedToday(RewardedVideoRewardType::coins), 0);
    }
}

TEST_F(RewardedVideoTest, LeavingTheStoreWithoutABuyOffersACreditsVideo) {
    Start(kUncappedKnob);
    auto* center = NotificationCenter::DefaultCenter();
    center->PostNotification(nullptr, notification::OnStoreOpened);
    center->PostNotification(nullptr, notification::OnStoreClose);
    world.RunFor(0.5);
    EXPECT_EQ(PanelShown(), "bonusVideoPrompt");
    EXPECT_EQ(RewardedVideoController::curPoint(), VideoAdEntryPoint::rewarded_popup_credit_ooc);
    // Puts the first offer away, since the last check expects no popup at all.
    Popup()->TryAgainPressed();

    center->PostNotification(nullptr, notification::OnStoreOpened);
    player().NumPurchase(player().NumPurchase() + 1);
    // The purchase count to compare with is the one from the first opening. If this repeated
    // notification took n + 1 as the new start, the close would find no purchase and make an
    // offer.
    center->PostNotification(nullptr, notification::OnStoreOpened);
    center->PostNotification(nullptr, notification::OnStoreClose);
    world.RunFor(0.5);
    EXPECT_EQ(PanelShown(), "")
        << "a buyer gets no offer, even when the store says it opened twice";
}

TEST_F(RewardedVideoTest, TheOfferPlaysAndCollectsThroughThePopup) {
    Start(kUncappedKnob);
    int resolved = 0;
    struct Listener : engine::Behaviour {
        int* count = nullptr;
        void Awake() override {
            ObserveNotification(*this, notification::VideoAdsResolved, &Listener::On);
        }
        void On() { ++*count; }
    };
    // The counter must be attached before the first post, because On writes through the pointer.
    world.Spawn<Listener>("Listener").count = &resolved;
    videos().OpenWatchVideoPopup({RewardedVideoRewardType::coins, PowerupRewardType::none,
                                  VideoAdEntryPoint::rewarded_button_credit_lobby});
    world.RunFor(0.5);
    ASSERT_EQ(PanelShown(), "bonusVideoPrompt");
    Popup()->WatchPressed();
    world.RunFor(1);
    EXPECT_EQ(PanelShown(), "bonusVideoCollect");
    EXPECT_EQ(Popup()->coinsRewardLabel->text(), "+25");
    Popup()->CollectPressed();
    EXPECT_EQ(PanelShown(), "");
    // The count covers the whole path, so a post at the end of the video and another at the
    // collection would give 2.
    EXPECT_EQ(resolved, 1);
}

// The close at the end of the show triggers load 2 at once, and the script makes that load fail.
// After 2.9 s there is still no third load and 0.2 s later there is, which brackets the 3 s delay.
TEST_F(RewardedVideoTest, LoadsAreRetriedThreeSecondsAfterAFailureAndAtOnceAfterAClose) {
    Start(kUncappedKnob);
    const auto loads = [] {
        return std::count(sdk().Calls().begin(), sdk().Calls().end(), "load rewarded video-unit");
    };
    EXPECT_EQ(loads(), 1);
    sdk().ScriptLoad(Format::Rewarded, {1, true});
    ASSERT_TRUE(videos().TryToPlayAd(VideoAdEntryPoint::NotSet));
    world.StepFrames(4);
    EXPECT_EQ(loads(), 2) << "the close loads at once";
    world.RunFor(2.9);
    EXPECT_EQ(loads(), 2);
    world.RunFor(0.2);
    EXPECT_EQ(loads(), 3) << "3 s after the failure";
}

TEST_F(RewardedVideoTest, TheLobbyButtonOffersAVideoAndShowsItsIconOnceOneIsLoaded) {
    Start(kUncappedKnob);
    auto& object = engine::GameObject::Create("VideoButton");
    auto& icon = engine::GameObject::Create("Icon");
    icon.SetParent(&object);
    // The object stays inactive until the icon is assigned, so the button's first activation
    // already has it.
    object.SetActive(false);
    auto& button = object.AddComponent<RewardedVideoButton>();
    button.notificationIcon = &icon;
    object.SetActive(true);
    EXPECT_TRUE(icon.ActiveSelf()) << "a video is loaded";
    button.Click();
    world.RunFor(0.5);
    EXPECT_EQ(PanelShown(), "bonusVideoPrompt");
    EXPECT_EQ(RewardedVideoController::curPoint(), VideoAdEntryPoint::rewarded_button_credit_lobby);
}

TEST_F(RewardedVideoTest, TheButtonHidesWhileVideosAreNotAllowedAndComesBackWhenTheyAre) {
    Start(R"({"video_ads":{"enabled":true,"level":20},"video_ad_reward":"5"})");
    auto& object = engine::GameObject::Create("VideoButton");
    auto& child = engine::GameObject::Create("Label");
    child.SetParent(&object);
    auto& button = object.AddComponent<RewardedVideoButton>();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(button.Hidden());
    EXPECT_FALSE(child.ActiveSelf());
    button.Click();
    world.RunFor(0.5);
    EXPECT_EQ(PanelShown(), "") << "below the video level";
    player().level = 25;
    // Nothing here tells the button about the new level. It looks again at intervals of
    // kCheckFrames frames, and one frame more makes sure that a check is included.
    world.StepFrames(RewardedVideoButton::kCheckFrames + 1);
    EXPECT_FALSE(button.Hidden());
    EXPECT_TRUE(child.ActiveSelf());
}

// The two knobs differ in rv_fc_t alone. With an entry in the list the card video starts without a
// prompt and the orientation is kept; with an empty list neither video nor popup appears and the
// screen turns to LandscapeLeft.
TEST_F(RewardedVideoTest, AFreeCardVideoPlaysAtOnceWhileTiersRemainElseTurnsTheScreenToLandscape) {
    Start(R"({"video_ads":{"enabled":true,"level":1},"video_ad_reward":"25","rv_fc_t":[2]})");
    // Portrait is set first because a landscape result would otherwise prove nothing.
    engine::ui::Screen::SetOrientation(engine::ui::ScreenOrientation::Portrait);
    const RewardedVideoConfig card{RewardedVideoRewardType::freeCard, PowerupRewardType::none,
                                   VideoAdEntryPoint::rewarded_button_gamescene};
    videos().OpenWatchVideoPopup(card);
    EXPECT_TRUE(videos().CurrentlyWatchingAd()) << "no popup first";
    world.RunFor(2);
    EXPECT_EQ(PanelShown(), "") << "a card video pays nothing here";
    EXPECT_EQ(engine::ui::Screen::orientation(), engine::ui::ScreenOrientation::Portrait);

    Start(R"({"video_ads":{"enabled":true,"level":1},"video_ad_reward":"25","rv_fc_t":[]})");
    videos().OpenWatchVideoPopup(card);
    EXPECT_FALSE(videos().CurrentlyWatchingAd());
    world.RunFor(1);
    EXPECT_EQ(PanelShown(), "");
    EXPECT_EQ(engine::ui::Screen::orientation(), engine::ui::ScreenOrientation::LandscapeLeft);
}

// A picture of the reward panel, drawn off-screen as the game draws it.
TEST_F(RewardedVideoTest, AScreenshotShowsTheRewardPanelWithItsAmount) {
    Start(kUncappedKnob);
    ASSERT_TRUE(videos().TryToPlayAd(VideoAdEntryPoint::NotSet));
    world.RunFor(1);
    ASSERT_EQ(PanelShown(), "bonusVideoCollect");
    ASSERT_TRUE(testing::Screenshot(world, "rewarded-video-collect.png"));
    const std::vector<std::string> texts = testing::DrawnTexts();
    for (const char* shown : {"Thanks for watching!", "+25", "Collect"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    }
    // These labels are no part of the collect panel, so finding one would mean that another panel
    // is drawn with it.
    for (const char* hidden : {"Watch", "Try later"}) {
        EXPECT_EQ(std::find(texts.begin(), texts.end(), hidden), texts.end()) << hidden;
    }
}

}  // namespace
}  // namespace zentorra
