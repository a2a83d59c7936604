/*
 * Drives the social widgets in a headless world against the desktop SDK. A test adds a component
 * to a fresh GameObject, pushes it through its own entry points, such as a click, a pause event, a
 * notification or a scene load, and then reads the object's active flag, the plugin's task or the
 * prefs. The plugin's state is static and outlives a test, so the fixture resets it before each
 * one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "platform/SocialNetworkSdk.h"
#include "social/ClubManager.h"
#include "social/ClubTestSupport.h"
#include "social/ClubsScene.h"
#include "social/FacebookPlugin.h"
#include "social/SocialReceipt.h"
#include "social/SocialScreens.h"
#include "social/UIClub.h"
#include "social/UIClubButton.h"

namespace zentorra {
namespace {

class SocialScreensTest : public testing::ClubFixture {
protected:
    SocialScreensTest() {
        auto sdk = std::make_unique<platform::DesktopSocialNetworkSdk>();
        // The pointer only borrows the SDK: Install takes ownership and hands back the one it
        // replaced, which the destructor installs again. Past that point sdk_ must not be used.
        sdk_ = sdk.get();
        previous_ = platform::SocialNetworkSdk::Install(std::move(sdk));
        FacebookPlugin::Reset();
    }
    ~SocialScreensTest() override { platform::SocialNetworkSdk::Install(std::move(previous_)); }
    platform::DesktopSocialNetworkSdk* sdk_ = nullptr;

private:
    std::unique_ptr<platform::SocialNetworkSdk> previous_;
};

TEST_F(SocialScreensTest, TheConnectButtonShowsOnlyWhileTheLoginIsOfferedAndLogsIn) {
    auto& hidden = engine::GameObject::Create("Connect before set-up");
    hidden.AddComponent<ConnectToFacebook>();
    EXPECT_FALSE(hidden.ActiveSelf()) << "task_none";

    FacebookPlugin::init("NativeCallbacks");
    auto& shown = engine::GameObject::Create("Connect");
    auto& button = shown.AddComponent<ConnectToFacebook>();
    EXPECT_TRUE(shown.ActiveSelf());
    button.OnClick();
    EXPECT_EQ(FacebookPlugin::AvailableTask(), FacebookPlugin::TASK_INVITE);
    // False stands for a resume. By now the click has moved the task on from login to invite, so
    // the button has nothing left to offer.
    button.OnApplicationPause(false);
    EXPECT_FALSE(shown.ActiveSelf());
}

TEST_F(SocialScreensTest, TheProfilePromptOpensTheProfileOnTheNextClubScreen) {
    RegisterClubsScene();
    engine::GameObject::Create("Prompt").AddComponent<UpdateProfilePopup>();
    // Adding the component is enough to leave this key. It survives the scene change, and the club
    // screen removes it after opening the profile.
    EXPECT_TRUE(prefs().HasKey(ClubManager::kChangeProfileKey));
    engine::SceneManager::LoadScene(UIClubButton::kClubsScene);
    world.StepFrames(1);
    UIClub& club = *engine::FindObjectOfType<UIClub>();
    testsupport::StepUntil(world, [&] { return ClubManager::HasClub(); });
    world.StepFrames(2);
    EXPECT_TRUE(club.profileWindw->ActiveSelf());
    EXPECT_FALSE(prefs().HasKey(ClubManager::kChangeProfileKey));
}

TEST_F(SocialScreensTest, ASuccessfulInviteClosesTheInvitePopup) {
    auto& object = engine::GameObject::Create("Invite popup");
    auto& popup = object.AddComponent<InviteGroupPopup>();
    object.SetActive(false);
    popup.Activate();
    world.StepFrames(2);
    EXPECT_TRUE(object.ActiveSelf());
    auto& receipt = engine::GameObject::Create("Receipt").AddComponent<SocialReceipt>();
    receipt.Incentivized = false;
    ASSERT_TRUE(receipt.inviteResult(R"({"sms":1,"email":0})"));
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(SocialScreensTest, TheShareOpenerNeverOpensWhileTheNetworkCannotShare) {
    auto& popper = engine::GameObject::Create("Popper").AddComponent<ViralPopupPopper>();
    player().level = 10;
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnDataReady);
    // Six long frames leave room for a delayed opening. The missing key then shows that no showing
    // was counted either.
    world.StepFrames(6, 1.0);
    EXPECT_FALSE(popper.opened());
    EXPECT_FALSE(prefs().HasKey(ViralPopupPopper::kTimesShownKey));
}

}  // namespace
}  // namespace zentorra
