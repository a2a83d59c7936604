/*
 * Checks the login flow, the profile pictures and the avatar choice against a desktop SDK and a
 * loopback server. FacebookPlugin turns SDK answers into the next task on offer, and the user id
 * it accepts goes out with the club sync. ProfilePictures hides a sprite and puts a downloaded
 * picture beside it, keeping the file in a cache folder. AvatarManager maps sprite names to stored
 * indices and uses ProfilePictures for the player's icons, and AvatarPopulator builds the grid
 * that picks among them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/server/ImageRequest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "platform/SocialNetworkSdk.h"
#include "social/AvatarManager.h"
#include "social/AvatarPopulator.h"
#include "social/ClubManager.h"
#include "social/ClubTestSupport.h"
#include "social/FacebookPlugin.h"
#include "social/ProfilePictures.h"
#include "social/ShareViralPopup.h"

namespace zentorra {
namespace {

using engine::GameObject;

class SocialNetworkTest : public testing::ClubFixture {
protected:
    SocialNetworkTest() {
        auto sdk = std::make_unique<platform::DesktopSocialNetworkSdk>();
        // Ownership passes to SocialNetworkSdk on the next line, so this raw pointer is taken
        // first. It lets tests script answers and read the recorded calls, and is valid only while
        // this SDK stays installed.
        sdk_ = sdk.get();
        previous_ = platform::SocialNetworkSdk::Install(std::move(sdk));
        // The plugin keeps its state for the whole process, and a second init is ignored. Without
        // the reset, a login from an earlier test would carry over.
        FacebookPlugin::Reset();
        ProfilePictures::SetPictureHost(server.Url());
    }
    // Puts the earlier SDK back before the base fixture drains its transfers, so later tests don't
    // inherit this one.
    ~SocialNetworkTest() override { platform::SocialNetworkSdk::Install(std::move(previous_)); }

    // The sprite gets a parent because the picture is added as its sibling, under the parent.
    engine::ui::UISprite& Sprite(const std::string& parentName) {
        auto& parent = GameObject::Create(parentName);
        auto& child = GameObject::Create("Avatar");
        child.SetParent(&parent);
        return child.AddComponent<engine::ui::UISprite>();
    }
    // Finds the picture by its child name and returns null if there is none. The component exists
    // as soon as a replacement is accepted; its texture arrives later.
    static engine::ui::UITexture* Picture(engine::ui::UISprite& sprite) {
        GameObject* child = sprite.gameObject().Parent()->FindChild("fbprofilepic");
        return child != nullptr ? child->GetComponent<engine::ui::UITexture>() : nullptr;
    }

    platform::DesktopSocialNetworkSdk* sdk_ = nullptr;

private:
    std::unique_ptr<platform::SocialNetworkSdk> previous_;
};

TEST_F(SocialNetworkTest, TheSdkInitialisesWithTheConfiguredPermissionsAndOffersTheLogin) {
    FacebookPlugin::init("NativeCallbacks");
    EXPECT_TRUE(FacebookPlugin::initialized());
    EXPECT_EQ(FacebookPlugin::AvailableTask(), FacebookPlugin::TASK_LOGIN);
    EXPECT_EQ(FacebookPlugin::loginReadPermissions(),
              (std::vector<std::string>{"email", "user_friends"}));
    // The second init must do nothing, which shows in the SDK having been asked for "available"
    // once.
    FacebookPlugin::init("Again");
    EXPECT_EQ(std::count(sdk_->calls.begin(), sdk_->calls.end(), "available"), 1);
}

// The first two values script the SDK; task and fbid are what the plugin must report afterwards.
struct LoginCase {
    const char* name;
    std::string answer;
    std::string userId;
    std::string task;
    std::string fbid;
};

class SocialLoginTest : public SocialNetworkTest,
                        public ::testing::WithParamInterface<LoginCase> {};

// The callback hears the SDK's answer word for word in each case, even when the login is rejected.
// The recorded call also shows that the configured permissions are passed on in order.
TEST_P(SocialLoginTest, OnlyALoggedInUserWithAPlainIdMovesTheTaskOn) {
    FacebookPlugin::init("NativeCallbacks");
    sdk_->loginAnswer = GetParam().answer;
    sdk_->userId = GetParam().userId;
    std::vector<std::string> heard;
    FacebookPlugin::PerformTask([&](const std::string& task, const std::string& answer) {
        heard.push_back(task + " " + answer);
    });
    EXPECT_EQ(heard, std::vector<std::string>{"task_login " + GetParam().answer});
    EXPECT_EQ(FacebookPlugin::AvailableTask(), GetParam().task);
    EXPECT_EQ(FacebookPlugin::userFbid(), GetParam().fbid);
    EXPECT_EQ(sdk_->calls.back(), "login email user_friends");
}

// Only the first case moves on to the invite. The last one answers "success" but carries an id
// with path characters, so the plugin must keep no id and go on offering the login.
INSTANTIATE_TEST_SUITE_P(
    Answers, SocialLoginTest,
    ::testing::Values(LoginCase{"Success", "success", "10001", "task_invite", "10001"},
                      LoginCase{"Failure", "failure", "10001", "task_login", ""},
                      LoginCase{"Cancel", "cancel", "10001", "task_login", ""},
                      LoginCase{"Garbage", "\x01{not an answer", "10001", "task_login", ""},
                      LoginCase{"HostileId", "success", "../../x", "task_login", ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SocialNetworkTest, WithoutThePluginOrWithAFailedInitTheTaskStaysNone) {
    sdk_->available = false;
    FacebookPlugin::init("NativeCallbacks");
    EXPECT_FALSE(FacebookPlugin::initialized());
    EXPECT_EQ(FacebookPlugin::AvailableTask(), FacebookPlugin::TASK_NONE);
    // Called with no callback and no task on offer. It must return without reaching the SDK, so
    // "available" remains the only recorded call.
    FacebookPlugin::PerformTask();
    EXPECT_EQ(sdk_->calls, std::vector<std::string>{"available"});

    // Needed for the second half: here the plugin is present but its initialisation fails, which
    // also leaves no task.
    FacebookPlugin::Reset();
    sdk_->available = true;
    sdk_->initializes = false;
    FacebookPlugin::init("NativeCallbacks");
    EXPECT_EQ(FacebookPlugin::AvailableTask(), FacebookPlugin::TASK_NONE);
}

// A session that already exists is picked up during init, so the id is known and the login step is
// skipped.
TEST_F(SocialNetworkTest, AnAlreadyLoggedInUserIsOfferedTheInvite) {
    sdk_->loggedIn = true;
    FacebookPlugin::init("NativeCallbacks");
    EXPECT_EQ(FacebookPlugin::AvailableTask(), FacebookPlugin::TASK_INVITE);
    EXPECT_EQ(FacebookPlugin::userFbid(), "10001");
}

TEST_F(SocialNetworkTest, ALoggedInIdTravelsWithTheNextClubPut) {
    sdk_->loggedIn = true;
    FacebookPlugin::init("NativeCallbacks");
    // SyncNow returns an optional, so this fails both when the server refuses and when no answer
    // comes back.
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(LastPutBody().Find("fbid")->AsString(), "10001");
}

TEST_F(SocialNetworkTest, TwoSpritesOfOneIdShareOneDownload) {
    auto& first = Sprite("Plate A");
    auto& second = Sprite("Plate B");
    ASSERT_TRUE(ProfilePictures::ReplaceAvatarWithProfilePic(&first, "4242"));
    ASSERT_TRUE(ProfilePictures::ReplaceAvatarWithProfilePic(&second, "4242"));
    // Asks again for a sprite that is already replaced. The existing picture child must be reused,
    // which leaves two children under the parent: the avatar and one picture.
    ASSERT_TRUE(ProfilePictures::ReplaceAvatarWithProfilePic(&first, "4242"));
    // The sprite is hidden at once, before the download has finished.
    EXPECT_FALSE(first.gameObject().ActiveSelf());
    ASSERT_TRUE(testsupport::StepUntil(world, [&] {
        return Picture(first)->mainTexture() != nullptr &&
               Picture(second)->mainTexture() != nullptr;
    }));
    EXPECT_EQ(clubs().PictureDownloads("4242"), 1u);
    EXPECT_EQ(first.gameObject().Parent()->Children().size(), 2u) << "one picture child reused";
    EXPECT_TRUE(std::filesystem::exists(net::ImageRequest::CacheFolder() / "fbavatar_4242"));

    // Reverting shows the sprite and removes the picture; the frame step lets the removal take
    // effect before the lookup.
    ProfilePictures::RevertProfilePicToAvatar(&first);
    world.StepFrames(1);
    EXPECT_TRUE(first.gameObject().ActiveSelf());
    EXPECT_EQ(Picture(first), nullptr);
}

// The id ends up in both a request address and a cache file name, so anything but a short plain
// run is refused. The cases try path parts, a space, a query, non-ASCII text and forty digits, the
// last of which shows that length counts too.
TEST_F(SocialNetworkTest, AnIdThatIsNoPlainRunKeepsTheSpriteAndAsksForNothing) {
    for (const std::string& id :
         std::vector<std::string>{"../4242", "42 42", "4242?x=1", std::string(40, '1'), "名前"}) {
        auto& sprite = Sprite("Plate " + id);
        EXPECT_FALSE(ProfilePictures::ReplaceAvatarWithProfilePic(&sprite, id)) << id;
        EXPECT_TRUE(sprite.gameObject().ActiveSelf());
        EXPECT_EQ(Picture(sprite), nullptr);
    }
    // Waits for the network to go idle, so a request started by mistake would be included in the
    // count.
    Settle();
    EXPECT_EQ(server.RequestCount(), 2u) << "only the app's own registration and sync";
    const auto folder = net::ImageRequest::CacheFolder();
    EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder));
}

TEST_F(SocialNetworkTest, RevertingASpriteNeverReplacedOnlyShowsIt) {
    auto& sprite = Sprite("Plate");
    sprite.gameObject().SetActive(false);
    ProfilePictures::RevertProfilePicToAvatar(&sprite);
    EXPECT_TRUE(sprite.gameObject().ActiveSelf());
    // A null sprite is accepted and ignored.
    ProfilePictures::RevertProfilePicToAvatar(nullptr);
}

// The number is added in full as the v parameter, without rounding or exponent.
TEST(ShareViralPopupTest, ThePictureAddressAsksWithAQuery) {
    EXPECT_EQ(ShareViralPopup::PictureUrl("https://game.example/share.png", 638460000000000000),
              "https://game.example/share.png?v=638460000000000000");
}

// --- avatars ---

class AvatarTest : public SocialNetworkTest {
protected:
    AvatarManager& Manager(std::vector<std::string> sprites) {
        auto atlas =
            std::make_shared<engine::ui::UIAtlas>("Avatars " + std::to_string(sprites.size()));
        for (const auto& name : sprites) atlas->AddSprite({name, 0, 0, 8, 8});
        auto& object = GameObject::Create("Avatar manager");
        // The object stays inactive while the atlas and icons are assigned, so the manager finds
        // them in place when it wakes. Adding the component to an active object would wake it with
        // no atlas.
        object.SetActive(false);
        auto& manager = object.AddComponent<AvatarManager>();
        manager.avatarAtlas = atlas;
        manager.playerIcon = Sprite("Icon one");
        manager.playerIcon2 = Sprite("Icon two");
        object.SetActive(true);
        return manager;
    }
};

// Indices count the filtered list, so b_second is 1 although it is third in the atlas. The value
// -2 is reserved for "facebook" in both directions. Other indices outside the list give no name,
// and an unknown name falls back to index 0.
TEST_F(AvatarTest, TheListLeavesOutTheStarAndIndicesMapBothWays) {
    AvatarManager& manager = Manager({"a_first", "bigstar", "b_second"});
    ASSERT_TRUE(manager.IsReady());
    EXPECT_EQ(manager.AvatarList(), (std::vector<std::string>{"a_first", "b_second"}));
    const std::vector<std::pair<std::int32_t, std::string>> indices = {
        {0, "a_first"}, {1, "b_second"}, {2, ""}, {-1, ""}, {-2, "facebook"}};
    for (const auto& [index, name] : indices) EXPECT_EQ(manager.GetSpriteFromIndex(index), name);
    EXPECT_EQ(manager.GetIndexFromSprite("b_second"), 1);
    EXPECT_EQ(manager.GetIndexFromSprite("facebook"), -2);
    EXPECT_EQ(manager.GetIndexFromSprite("unknown"), 0);
}

TEST_F(AvatarTest, TheScreensManagerGoesBeforeOneInAWindowThatNeverOpened) {
    // The settings window keeps a manager for the run, asleep (no list) until it first opens.
    auto& window = GameObject::Create("Closed window");
    window.SetActive(false);
    window.AddComponent<AvatarManager>();
    AvatarManager& screens = Manager({"a_first", "b_second"});
    EXPECT_EQ(AvatarManager::Instance(), &screens);
    EXPECT_EQ(AvatarManager::Instance()->GetSpriteFromIndex(1), "b_second");
    // Now both managers are inactive, and Instance() must still return one.
    screens.gameObject().SetActive(false);
    EXPECT_NE(AvatarManager::Instance(), nullptr) << "an inactive manager is still found";
}

// The second choice is a name missing from the list. It replaces the stored 1 with 0, so an
// unknown name resets the avatar and doesn't keep the old one.
TEST_F(AvatarTest, ChoosingAnAvatarStoresItsIndexAndShowsIt) {
    AvatarManager& manager = Manager({"a_first", "b_second"});
    manager.PlayerAvatar("b_second");
    EXPECT_EQ(player().Properties().profile_avatar_id, 1);
    EXPECT_EQ(manager.playerIcon->spriteName(), "b_second");
    EXPECT_EQ(manager.playerIcon2->spriteName(), "b_second");
    manager.PlayerAvatar("not_in_the_list");
    EXPECT_EQ(player().Properties().profile_avatar_id, 0);
}

TEST_F(AvatarTest, TheProfilePictureSlotShowsThePictureOnlyWithAKnownId) {
    AvatarManager& manager = Manager({"a_first", "b_second"});
    manager.PlayerAvatar("facebook");
    EXPECT_EQ(player().Properties().profile_avatar_id, -2);
    EXPECT_EQ(manager.playerIcon->spriteName(), "facebook") << "no id known yet";
    EXPECT_TRUE(manager.playerIcon->gameObject().ActiveSelf());

    // Only the offline id is set, with no login. The same choice as before now leads to a picture,
    // and both icons are hidden in its favour.
    player().Properties().offline_fb_id = "777";
    manager.PlayerAvatar("facebook");
    EXPECT_EQ(ClubManager::ServerUserFbid(), "777") << "the offline id stands in";
    EXPECT_FALSE(manager.playerIcon->gameObject().ActiveSelf());
    EXPECT_FALSE(manager.playerIcon2->gameObject().ActiveSelf());
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return Picture(*manager.playerIcon)->mainTexture() != nullptr; }));
    // Two icons show the same id, yet the server sees a single download.
    EXPECT_EQ(clubs().PictureDownloads("777"), 1u);
}

}  // namespace
}  // namespace zentorra

namespace zentorra {
namespace {

class AvatarGridTest : public AvatarTest {};

// Starts the populator before a manager exists, so it has to keep looking frame by frame and not
// give up after the first try.
TEST_F(AvatarGridTest, TheGridWaitsForTheManagerThenMakesASlotPerAvatar) {
    RegisterAvatarSlotTemplate();
    auto& populatorObject = engine::GameObject::Create("Populator");
    auto& populator = populatorObject.AddComponent<AvatarPopulator>();
    populator.editProfile = &engine::GameObject::Create("Edit profile");
    populator.editProfile->SetActive(false);
    world.StepFrames(3);
    EXPECT_FALSE(populator.isInit()) << "no manager yet";

    AvatarManager& manager = Manager({"a_first", "bigstar", "b_second", "c_third"});
    // Assigned before the next frames run, so the selection panel is known by the time the grid is
    // built and a slot is clicked.
    manager.avatarSelection = &engine::GameObject::Create("Selection");
    world.StepFrames(2);
    ASSERT_TRUE(populator.isInit());
    // Four sprites minus the star make three slots, so slot 2 is c_third and its position equals
    // the avatar index stored on a click.
    ASSERT_EQ(populator.avatarSlots().size(), 3u);
    EXPECT_EQ(populator.displayAmount, 3);
    EXPECT_EQ(populator.avatarSlots()[2]->icon->spriteName(), "c_third");

    populator.avatarSlots()[2]->OnClick();
    EXPECT_EQ(player().Properties().profile_avatar_id, 2);
    // A click also ends the choice: the selection closes and the profile editor, hidden until now,
    // opens.
    EXPECT_FALSE(manager.avatarSelection->ActiveSelf());
    EXPECT_TRUE(populator.editProfile->ActiveSelf());

    // The flag outranks the slot's own sprite: slot 0 would store 0, but now stores -2 for the
    // profile picture.
    populator.avatarSlots()[0]->isFacebook = true;
    populator.avatarSlots()[0]->OnClick();
    EXPECT_EQ(player().Properties().profile_avatar_id, -2);
}

}  // namespace
}  // namespace zentorra
