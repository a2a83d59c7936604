#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "ads/EarnMoreWindow.h"
#include "ads/GameCenterPlugin.h"
#include "ads/PushNotificationSliders.h"
#include "ads/VideoWindows.h"
#include "app/player/AdsWrapper.h"
#include "engine/log/Log.h"
#include "platform/GameServices.h"
#include "platform/LocalNotifications.h"
#include "platform/NativeBridge.h"
#include "services/AppRaterPlugin.h"
#include "ui/ConnectionlessPopupButton.h"

namespace zentorra {
namespace {

class AdsWindowsTest : public testing::AdsFixture {
protected:
    AdsWindowsTest() { Start(); }

    // Looks for the text anywhere inside one label, so the start of a longer sentence is enough.
    static bool Shows(const char* text) {
        const std::vector<std::string> texts = testing::DrawnTexts();
        return std::any_of(texts.begin(), texts.end(), [text](const std::string& drawn) {
            return drawn.find(text) != std::string::npos;
        });
    }
    // A picture of the screen, with the texts it must show.
    void Picture(const char* file, std::initializer_list<const char*> texts) {
        // Lets a newly opened window settle before it is drawn. The ASSERT after it leaves only
        // this function, not the test that called it.
        world.StepFrames(2);
        ASSERT_TRUE(testing::Screenshot(world, file));
        for (const char* text : texts) EXPECT_TRUE(Shows(text)) << file << ": " << text;
    }
};

TEST_F(AdsWindowsTest, TheStandaloneVideoButtonMarksAVideoGivesTheTableItsBonusAndCloses) {
    struct Case {
        const char* name;
        bool table;
        int bonuses;
    };
    // The same click is run twice; only the answer to whether a blackjack table exists differs,
    // and with it the number of bonuses, 0 or 1.
    for (const Case c : {Case{"in the lobby", false, 0}, Case{"at a blackjack table", true, 1}}) {
        SCOPED_TRACE(c.name);
        int bonuses = 0;
        AdsWrapperHooks& hooks = AdsWrapperHooks::Current();
        // The flag is copied into the hook, because the hook outlives the loop variable.
        hooks.blackjackTableExists = [table = c.table] { return table; };
        hooks.applyBlackjackVideoBonus = [&bonuses] { ++bonuses; };
        auto& opener = engine::GameObject::Create("WatchVideosButton")
                           .AddComponent<ConnectionlessPopupButton>();
        opener.windowType = ConnectionlessWindowType::WatchVideosPopupStandalone;
        opener.queueTheWindow = false;
        opener.OnClick();
        world.StepFrames(2);
        auto* popup = ConnectionlessPopupManager::GetWindow<WatchVideosPopupStandalone>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->gameObject().ActiveSelf()) << "opened by its window-type button";
        // Taken in the lobby round only, as both rounds would write the same file.
        if (!c.table) Picture("watch-videos-standalone.png", {"Free credits!", "Watch"});
        // One click has three effects checked below: a video is marked as showing, the table gets
        // its bonus, and the window closes.
        popup->GetComponentInChildren<WatchVideoButton>()->OnClick();
        EXPECT_TRUE(AdsWrapper::ShowingVideoAd());
        EXPECT_EQ(bonuses, c.bonuses);
        EXPECT_FALSE(popup->gameObject().ActiveSelf());
    }
}

TEST_F(AdsWindowsTest, TheVideoWindowShowsAndHidesWithNothingOfItsOwn) {
    auto* window = ConnectionlessPopupManager::EnableWindow<VideoWindow>(128, false);
    ASSERT_NE(window, nullptr);
    world.StepFrames(2);
    EXPECT_TRUE(window->gameObject().ActiveSelf());
    Picture("video-window.png", {"Video"});
    window->gameObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_FALSE(window->gameObject().ActiveSelf());
}

TEST_F(AdsWindowsTest, TheEarnMoreWindowRedrawsAndAnswersTheVideoCallback) {
    // Set before the window opens; whether it survives closing depends on a video having been
    // clicked, as the end of the test shows.
    EarnMoreWindow::SetContext(EarnMoreWindow::Context::OutOfCredits);
    auto* window = ConnectionlessPopupManager::EnableWindow<EarnMoreWindow>(128, false);
    ASSERT_NE(window, nullptr);
    world.StepFrames(2);
    // The order is enabled, loading, disabled, close button. The states are read from the objects
    // at each call, so the same lambda serves before and after a change.
    const auto state = [window] {
        return std::vector<bool>{
            window->videoButton_enabled->ActiveSelf(), window->videoButton_loading->ActiveSelf(),
            window->videoButton_disabled->ActiveSelf(), window->closeButton->ActiveSelf()};
    };
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false, true}));
    Picture("earn-more-window.png", {"Earn more credits", "Watch video", "X"});

    // The wait is checked on both sides of its limit: at 4.9 seconds nothing has changed, at 5.1
    // the disabled mark has appeared beside the enabled one.
    window->waitForTimeout(5);
    world.RunFor(4.9);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false, true}));
    world.RunFor(0.2);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, true, true}))
        << "no answer in time is a failure";

    // A finished video makes the window redraw, which clears the failure mark left by the timeout.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnVideoFinished);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false, true}));
    window->waitForTimeout(5);
    // Answers the wait that was just started. Running 6 seconds, past the limit of 5, shows that
    // the timeout no longer fires.
    window->watchVideoCallback(true);
    world.RunFor(6);
    EXPECT_TRUE(AdsWrapper::ShowingVideoAd());
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false, true}))
        << "the answer stopped the wait";

    // This click is what lets the context OutOfCredits survive the Close that follows.
    window->videoClicked();
    EXPECT_TRUE(log.Contains("VIDEO CLICKED"));
    window->Close();
    EXPECT_EQ(EarnMoreWindow::CallerContext(), EarnMoreWindow::Context::OutOfCredits)
        << "a video was clicked";
    // Opened again without a click, so closing now resets the context to None. The pointer from
    // the first opening is used again, so the test relies on the manager reopening the same
    // window.
    ConnectionlessPopupManager::EnableWindow<EarnMoreWindow>(128, false);
    window->Close();
    EXPECT_EQ(EarnMoreWindow::CallerContext(), EarnMoreWindow::Context::None)
        << "closed without a video";
}

TEST_F(AdsWindowsTest, TheRemovalsReceiptAndTipShowTheirTextsAndClose) {
    auto* receipt = ConnectionlessPopupManager::EnableWindow<RemoveAdsReceipt>(128, false);
    ASSERT_NE(receipt, nullptr);
    Picture("remove-ads-receipt.png", {"Thank you!", "You will no longer see ads", "OK"});
    // Hidden first, so that the tip's picture doesn't show the receipt too.
    receipt->gameObject().SetActive(false);
    auto* tip = ConnectionlessPopupManager::EnableWindow<RemoveAdsTip>(128, false);
    ASSERT_NE(tip, nullptr);
    Picture("remove-ads-tip.png", {"Tired of ads? Remove them in", "OK"});
}

TEST_F(AdsWindowsTest, TheSwitchesListTurnsItsTypesAndAllMovesEverySwitch) {
    // Done before the list is built, so that the Eggs switch, at index 4, must start in the off
    // position.
    LocalNotificationsPlugin::DisableNotification(NotificationType::EGG_HATCH);
    PushNotificationSliders& list = BuildPushNotificationSliders(monolith->gameObject());
    world.StepFrames(3);
    ASSERT_EQ(list.sliderList.size(), 7u);
    std::vector<std::string> labels;
    for (const auto& item : list.sliderList) labels.push_back(item->name->text());
    EXPECT_EQ(labels,
              (std::vector<std::string>{"All", "Bonus Chips", "Bribe Cycle", "Coupon Expiration",
                                        "Eggs", "Scrapbook", "Happy Hour"}));
    // 1 is on and 0 is off, in the order of the labels above, with All at index 0.
    const auto values = [&list] {
        std::vector<float> shown;
        for (const auto& item : list.sliderList) shown.push_back(item->slider->value());
        return shown;
    };
    EXPECT_EQ(values(), (std::vector<float>{1, 1, 1, 1, 0, 1, 1}))
        << "each switch as its type stands";
    EXPECT_FALSE(list.sliderList[4]->light->ActiveSelf());
    Picture("push-notification-switches.png", {"All", "Bonus Chips", "Happy Hour"});

    // Happy Hour is the last switch. The preference keeps 1 for a type that is turned off, so a
    // missing one, read as 0, means on.
    list.sliderList[6]->Press();
    EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(NotificationType::HAPPY_HOUR));
    EXPECT_EQ(prefs().GetInt("player_notification_6"), 1);
    // All goes from on to off and takes every switch with it, including Eggs and Happy Hour, which
    // were off already. It also reaches NEW_MACHINE, a type with no switch of its own in the list.
    list.sliderList[0]->Press();
    EXPECT_EQ(values(), (std::vector<float>(7, 0)));
    EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(NotificationType::NEW_MACHINE));
    list.sliderList[0]->Press();
    EXPECT_EQ(values(), (std::vector<float>(7, 1)));
    EXPECT_TRUE(LocalNotificationsPlugin::AllOn());
    // Counts over the whole test. Turning All off moved four other switches from 1 to 0, and still
    // the call may appear only once.
    EXPECT_EQ(std::count_if(platform::LocalNotifications::Calls().begin(),
                            platform::LocalNotifications::Calls().end(),
                            [](const auto& call) { return call.method == "disableNotifications"; }),
              1)
        << "moving the other switches switches nothing again";
    // 9 is a number without a switch: its label is empty and its type falls back to BONUS_CREDITS.
    EXPECT_STREQ(UIPushSlider::Label(static_cast<UIPushSlider::UI_PUSH_TYPE>(9)), "");
    EXPECT_EQ(UIPushSlider::Controls(static_cast<UIPushSlider::UI_PUSH_TYPE>(9)),
              NotificationType::BONUS_CREDITS);
}

TEST_F(AdsWindowsTest, GameServicesHereLogTheirCallbacksAndShowAchievementsThroughTheSdk) {
    auto services = std::make_unique<platform::DesktopGameServices>();
    // Taken before the pointer is moved away. It stays valid only while these services are
    // installed, so the count has to be read before the previous ones are put back.
    const platform::DesktopGameServices& recorded = *services;
    auto previous = platform::GameServices::Install(std::move(services));
    GameCenterPlugin& center = GameCenterPlugin::Instance();
    EXPECT_EQ(&center, &GameCenterPlugin::Instance());
    center.playerFailedToAuthenticate("no network");
    center.reportScoreFinished("high_score");
    center.playerLoggedOut();
    center.resetAchievmenetsFinished();
    for (const char* line :
         {"GameCenter playerFailedToAuthenticate: no network",
          "GameCenter reportScoreFinished for category: high_score", "GameCenter playerLoggedOut",
          "GameCenter resetAchievmenetsFinished"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    auto& group = engine::GameObject::Create("AchievementButtons");
    group.SetActive(false);
    auto& button = world.Spawn<UIAchievementButton>("AchievementButton");
    // Assigned after the spawn but before the first frame, in which the button shows its group.
    button.buttonGroup = &group;
    world.StepFrames(1);
    EXPECT_TRUE(group.ActiveSelf());
    button.OnClick();
    EXPECT_EQ(recorded.Displayed(), 1);
    platform::GameServices::Install(std::move(previous));
}

TEST_F(AdsWindowsTest, TheRaterIsSetUpOnceAndOnlyWithItsPlugin) {
    // Without the plugin the settings are kept all the same, though initialized() stays false; a
    // second init then changes nothing.
    AppRaterPlugin::init("Brevanto", "https://example.test/app", 3, 5, 100, "NativeCallbacks");
    EXPECT_FALSE(AppRaterPlugin::initialized()) << "no plugin on this desktop";
    EXPECT_EQ(AppRaterPlugin::settings().launchesUntilPrompt, 5);
    AppRaterPlugin::init("Other", "", 1, 1, 1, "");
    EXPECT_EQ(AppRaterPlugin::settings().appName, "Brevanto") << "the first set-up stays";

    engine::HeadlessWorld withPlugin;
    // Answers each call with an empty text; for this test it matters only that a plugin is there.
    struct RaterStandIn : platform::NativePlugin {
        std::string Call(std::string_view, const std::vector<platform::NativeArg>&) override {
            return {};
        }
    };
    // Has to come before init, which turns initialized() true only when the plugin is registered.
    platform::NativeBridge::Register(AppRaterPlugin::kPluginClass,
                                     std::make_shared<RaterStandIn>());
    AppRaterPlugin::init("Brevanto", "https://example.test/app", 3, 5, 100, "NativeCallbacks");
    EXPECT_TRUE(AppRaterPlugin::initialized());
}

}  // namespace
}  // namespace zentorra
