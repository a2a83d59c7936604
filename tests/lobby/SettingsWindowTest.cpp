/*
 * Drives the settings window through its own buttons and checks both what it shows and what it
 * leaves behind in the player profile, the preferences, the notification plugin and the sound
 * manager. The fixture starts the store, the adverts and a desktop social network whose login
 * answer a test can choose. A test opens the window, presses controls by their path and lets
 * frames run, because the window updates as the world steps. Several tests then open it again or
 * repeat a start-up step, to show that the state was kept and not merely displayed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsInstall.h"
#include "ads/AdsManager.h"
#include "ads/PushNotificationSliders.h"
#include "ads/RemoveAds.h"
#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/ui/UISprite.h"
#include "lobby/settings/SettingsWindowTemplate.h"
#include "platform/SocialNetworkSdk.h"
#include "progression/features/FeatureLocker.h"
#include "services/LocalNotificationsPlugin.h"
#include "social/AvatarPopulator.h"
#include "social/FacebookPlugin.h"
#include "store/StoreTestSupport.h"
#include "support/NetStepping.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/SettingsWindow.h"
#include "ui/SoundPreference.h"
#include "ui/SoundStateManager.h"

namespace zentorra {
namespace {

using engine::GameObject;

// The settings window of a started app with the adverts installed, opened and closed as the
// player does, its buttons pressed by their click.
class SettingsWindowTest : public testing::StoreFixture {
protected:
    SettingsWindowTest() {
        engine::log::SetEcho(false);
        auto sdk = std::make_unique<platform::DesktopSocialNetworkSdk>();
        // Ownership moves into Install on the next line, so this raw pointer is how tests still
        // reach the SDK. It is good until the destructor puts the previous one back.
        sdk_ = sdk.get();
        previousSdk_ = platform::SocialNetworkSdk::Install(std::move(sdk));
        FacebookPlugin::Reset();
        InstallAds();
        RegisterSettingsWindow();
        // Stored before the store starts and the advert objects are built, so that the settings
        // are already there when those read them.
        prefs().SetString(AdsManager::kKnobKey,
                          R"({"android_minutes_displayAd":1,"interstitial_ads":{},)"
                          R"("video_ads":{"enabled":true,"level":1},"video_ad_reward":"5"})");
        StartStore();
        BuildAdsObjects();
        // Posted after the advert objects are built, because a notification reaches only the
        // observers registered by then.
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
        AddFeatureLocker(GameObject::Create("FeatureLocker"), "data/features/GameLobby.json");
        world.StepFrames(3);
    }
    ~SettingsWindowTest() override {
        // Running transfers are finished first, while the SDK they may report to is still
        // installed.
        testsupport::DrainTransfers(world);
        platform::SocialNetworkSdk::Install(std::move(previousSdk_));
        engine::log::SetEcho(true);
    }

    // Tests keep the reference from their first opening and go on using it after later ones. This
    // relies on closing only hiding the window, so that the next opening brings back the same
    // object.
    GameObject& Open() {
        SettingsWindow* window = ConnectionlessPopupManager::EnableWindow<SettingsWindow>();
        EXPECT_NE(window, nullptr);
        world.StepFrames(3);
        EXPECT_TRUE(window->gameObject().ActiveInHierarchy());
        return window->gameObject();
    }
    void Close(GameObject& window) {
        Press(window, "CloseButton");
        world.StepFrames(3);
        EXPECT_FALSE(window.ActiveSelf());
    }
    // A button of the window by its holder's path: its face takes the click.
    void Press(GameObject& window, const std::string& path) {
        // The path names the holder, and the click goes to its child: "CloseButton" presses
        // "CloseButton/Background". A failed ASSERT leaves only this helper, so the calling test
        // carries on with its next line.
        GameObject* face = window.FindChild(path + "/Background");
        ASSERT_NE(face, nullptr) << path;
        // SendMessage is called on the object directly and not through a screen position, so
        // visibility is checked here to keep a test from pressing what a player could not reach.
        ASSERT_TRUE(face->ActiveInHierarchy()) << path << " is not on screen";
        face->SendMessage("OnClick");
        world.StepFrames(1);
    }
    // A path that does not exist counts as not shown, the same as a hidden control. The tests
    // therefore also check in its shown state each path they expect to be hidden; keep such a pair
    // when a path is renamed.
    static bool Shown(GameObject& window, const std::string& path) {
        GameObject* object = window.FindChild(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    platform::DesktopSocialNetworkSdk* sdk_ = nullptr;

private:
    // Owns the SDK that was installed before the test, so that the destructor can hand it back.
    std::unique_ptr<platform::SocialNetworkSdk> previousSdk_;
};

constexpr const char* kRemoveAds = "Player/Adverts/RemoveAds";
constexpr const char* kAdFree = "Player/Adverts/AdFree";

TEST_F(SettingsWindowTest, TheAdvertControlsFollowTheNoAdsStateOfEachOpening) {
    player().level = 1;
    GameObject& window = Open();
    EXPECT_FALSE(Shown(window, kRemoveAds)) << "a new player sees no adverts to remove";
    EXPECT_TRUE(Shown(window, kAdFree));
    Close(window);

    // Adverts start at level 9: the next opening offers their removal.
    player().level = 12;
    Open();
    EXPECT_TRUE(Shown(window, kRemoveAds));
    EXPECT_FALSE(Shown(window, kAdFree));

    Press(window, kRemoveAds);
    // Gives the purchase five frames beyond the one that Press runs. The window stays open
    // meanwhile, so the checks below see it change without being opened again.
    world.StepFrames(5);
    EXPECT_TRUE(RemoveAdsPurchasedHandler::PurchasedRemoveAds()) << "the offer buys the removal";
    EXPECT_FALSE(Shown(window, kRemoveAds)) << "bought: the offer goes at once";
    EXPECT_TRUE(Shown(window, kAdFree));
    Close(window);
    // Opened again to show that the removal is also read at opening, and not just applied by the
    // purchase.
    Open();
    EXPECT_FALSE(Shown(window, kRemoveAds));
    EXPECT_TRUE(Shown(window, kAdFree));
}

constexpr const char* kConnect = "Player/Profile/ConnectButton";

TEST_F(SettingsWindowTest, TheConnectButtonShowsWhileTheLoginIsOfferedAndGoesWithTheLogin) {
    // The product's social component starts the network at start-up: back to before it did.
    FacebookPlugin::Reset();
    GameObject& window = Open();
    EXPECT_FALSE(Shown(window, kConnect)) << "the network has not started: nothing to offer";
    Close(window);

    FacebookPlugin::init("NativeCallbacks");
    // The button is offered only while login is the available task, so the rest of the test makes
    // no sense if this fails.
    ASSERT_EQ(FacebookPlugin::AvailableTask(), FacebookPlugin::TASK_LOGIN);
    Open();
    ASSERT_TRUE(Shown(window, kConnect));

    // The desktop SDK answers the login with this value, so it is set before each press.
    sdk_->loginAnswer = "cancel";
    Press(window, kConnect);
    EXPECT_TRUE(Shown(window, kConnect)) << "a cancelled login leaves the offer";

    sdk_->loginAnswer = "success";
    Press(window, kConnect);
    EXPECT_EQ(FacebookPlugin::userFbid(), "10001");
    EXPECT_FALSE(Shown(window, kConnect));
    Close(window);
    Open();
    EXPECT_FALSE(Shown(window, kConnect));
}

TEST_F(SettingsWindowTest, PickingAnAvatarKeepsItInTheProfileAndShowsIt) {
    GameObject& window = Open();
    // The sprite is looked up once and read again after the pick, which proves that the icon
    // already on screen changes.
    auto* icon =
        window.FindChild("Player/Profile/PlayerIcon")->GetComponent<engine::ui::UISprite>();
    EXPECT_EQ(icon->spriteName(), "avatar_01") << "a new player's avatar is the first";
    EXPECT_FALSE(Shown(window, "Player/AvatarSelection"));

    Press(window, "Player/Profile/ChangeAvatar");
    EXPECT_TRUE(Shown(window, "Player/AvatarSelection"));
    EXPECT_FALSE(Shown(window, "Player/Profile"));
    // Extra frames let the avatar slots be generated before they are collected.
    world.StepFrames(2);
    const auto slots = window.GetComponentsInChildren<AvatarSlot>();
    ASSERT_EQ(slots.size(), 9U) << "one slot per avatar";
    ASSERT_EQ(slots[2]->icon->gameObject().Name(), "avatar_03");
    slots[2]->icon->gameObject().SendMessage("OnClick");
    world.StepFrames(1);

    // The id counts from zero and the sprite names from one: slot 2 stores id 2 and shows
    // "avatar_03".
    EXPECT_EQ(player().Properties().profile_avatar_id, 2);
    EXPECT_EQ(icon->spriteName(), "avatar_03");
    EXPECT_FALSE(Shown(window, "Player/AvatarSelection"));
    EXPECT_TRUE(Shown(window, "Player/Profile"));
}

constexpr const char* kRows = "Switches/PushNotificationSliders/Grid";

TEST_F(SettingsWindowTest, ANotificationRowSwitchesItsTypeAndAllSwitchesEveryRow) {
    GameObject& window = Open();
    const auto row = [&window](const std::string& name) {
        return window.FindChild(std::string(kRows) + "/" + name)->GetComponent<UIPushSlider>();
    };
    const auto press = [this, &row](const std::string& name) {
        // These rows take the click on a child named "Row" and not on "Background", so the
        // fixture's Press does not fit them.
        row(name)->gameObject().FindChild("Row")->SendMessage("OnClick");
        world.StepFrames(1);
    };
    ASSERT_EQ(window.FindChild(kRows)->Children().size(), 7U);
    EXPECT_EQ(row("Bonus Chips")->slider->value(), 1) << "every type starts on";

    press("Bonus Chips");
    EXPECT_EQ(row("Bonus Chips")->slider->value(), 0);
    EXPECT_FALSE(row("Bonus Chips")->light->ActiveSelf());
    EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(NotificationType::BONUS_CREDITS));
    // The stored value does not mirror the slider: it is 1 while the slider stands at 0 and the
    // type is disabled.
    EXPECT_EQ(prefs().GetInt("player_notification_1"), 1) << "kept for the next start";
    EXPECT_TRUE(LocalNotificationsPlugin::IsNotificationEnabled(NotificationType::HAPPY_HOUR));

    // Bonus Chips is already off here while Happy Hour is still on. Both must end at 0, so All
    // sets one common state; flipping each row would have turned Bonus Chips back on.
    press("All");
    for (const char* name : {"All", "Bonus Chips", "Eggs", "Happy Hour"}) {
        EXPECT_EQ(row(name)->slider->value(), 0) << name;
    }
    EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(NotificationType::HAPPY_HOUR));
    press("All");
    for (const char* name : {"All", "Bonus Chips", "Eggs", "Happy Hour"}) {
        EXPECT_EQ(row(name)->slider->value(), 1) << name;
    }
    EXPECT_TRUE(LocalNotificationsPlugin::IsNotificationEnabled(NotificationType::BONUS_CREDITS));
}

TEST_F(SettingsWindowTest, TheSoundSwitchMutesEverySoundAndAStartAfterwardsStaysMuted) {
    // Counts as muted only when the listener volume, the manager's volume and the music switch all
    // agree.
    const auto muted = [] {
        const auto& sounds = engine::audio::SoundManager::Instance();
        return sounds.listenerVolume() == 0 && sounds.volume() == 0 && sounds.musicMuted();
    };
    GameObject& window = Open();
    ASSERT_TRUE(Shown(window, "Switches/SoundSwitch/SoundOn"));
    // The button shows the present state, not the action: SoundOn is visible while sound plays,
    // and pressing it mutes.
    Press(window, "Switches/SoundSwitch/SoundOn");
    EXPECT_TRUE(muted());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt(SoundPreference::kKey, -1), 0);
    EXPECT_TRUE(Shown(window, "Switches/SoundSwitch/SoundOff"));
    EXPECT_FALSE(Shown(window, "Switches/SoundSwitch/SoundOn"));

    // A new start: the sound comes up on, until the scene's sound settings read the switch.
    SoundStateManager::SoundOn();
    PlaceSoundSettings();
    world.StepFrames(2);
    EXPECT_TRUE(muted());

    Press(window, "Switches/SoundSwitch/SoundOff");
    EXPECT_FALSE(muted());
    EXPECT_EQ(prefs().GetInt(SoundPreference::kKey, -1), 1);
}

}  // namespace
}  // namespace zentorra
