/*
 * Feeds invite results to SocialReceipt and checks the credits paid, the window shown, the success
 * event and the saved time of the last invite. InviteTest works on one receipt in an offline app,
 * with a recorder in place of the granted-items window, and calls inviteResult directly or through
 * the NativeCallbacks object. ClubScreenInviteTest loads the club scene instead and sends the same
 * JSON through NativeBridge, so the scene's own receipt has to be reached by routing. A test that
 * measures a reward notes the balance first and compares the difference as text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/NativeCallbacks.h"
#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/config/ApplicationConfig.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "platform/NativeBridge.h"
#include "social/ClubScreenSupport.h"
#include "social/ClubTestSupport.h"
#include "social/ClubsScene.h"
#include "social/InviteButtons.h"
#include "social/InviteCallbacks.h"
#include "social/SocialInstall.h"
#include "social/SocialReceipt.h"
#include "social/UIClubButton.h"
#include "store/screen/ItemsGranted.h"
#include "store/screen/StoreTemplates.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"

namespace zentorra {
namespace {

class InviteTest : public testing::AppFixture {
protected:
    // The scene must be loaded and stepped before the receipt is made, because the tests read
    // App::Player() and the rewards go to that player.
    InviteTest() {
        engine::SceneManager::RegisterScene("Invites", [] { testing::BuildScoredApp<App>(); });
        engine::SceneManager::LoadScene("Invites");
        world.StepFrames(1);
        auto& object = engine::GameObject::Create("Receipt");
        receipt = &object.AddComponent<SocialReceipt>();
        receipt->noContactsWindow = &engine::GameObject::Create("No contacts");
        receipt->noContactsWindow->SetActive(false);
        // This hook and the success event below are set on the class, not on the receipt object.
        // They therefore also hear a receipt that SocialReceipt::Instance() makes later, which is
        // what gives an empty windows list its meaning in that test.
        SocialReceipt::SetGrantedWindow(
            [this](const std::string& title, std::int64_t amount, const std::string& button) {
                // One string holds the whole call, so a reward of 50 is recorded as "Friendship
                // Confirmed! 50 OK" and a single comparison covers title, amount and button.
                windows.push_back(title + " " + std::to_string(amount) + " " + button);
            });
        SocialReceipt::InviteSucceeded().Add([this] { ++succeeded; });
    }
    std::string Gained() const { return (App::Player()->credits() - start).ToString(); }

    engine::net::ScopedReachability offline{false};
    SocialReceipt* receipt = nullptr;
    std::vector<std::string> windows;
    int succeeded = 0;
    // Member initializers run before the constructor body loads the scene, so this value may
    // predate the player. Tests that check Gained() take start again once the player exists.
    engine::Decimal start = App::Player() != nullptr ? App::Player()->credits() : engine::Decimal();
};

// The result is the raw JSON handed to inviteResult. The gained amount is kept as text because it
// is compared with Decimal::ToString() and also pasted into the expected window line.
struct InviteCase {
    const char* name;
    const char* result;
    const char* gained;
};

class InviteResultTest : public InviteTest, public ::testing::WithParamInterface<InviteCase> {};

// A count of zero is still a success: the window opens with 0, the event fires once and the time
// is stored. Only the amount differs between the cases.
TEST_P(InviteResultTest, CountsPayTenEachUpToTheCap) {
    start = App::Player()->credits();
    ASSERT_TRUE(receipt->inviteResult(GetParam().result));
    EXPECT_EQ(Gained(), GetParam().gained);
    EXPECT_EQ(windows, std::vector<std::string>{std::string("Friendship Confirmed! ") +
                                                GetParam().gained + " OK"});
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(prefs().GetString(SocialReceipt::viralsSentKey), "2024-03-14T17:07:09Z");
}

// The sms and email counts are added and paid at ten each: 3 + 2 gives 50, while 150 + 100 would
// give 2500 and is held at 2000. Counts written as text are read as numbers, so "4" and "1" also
// give 50. A negative count is raised to zero before the sum, so -5 and 2 pay 20, not nothing. The
// last case has an email count beyond 32 bits, which must reach the cap without wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Results, InviteResultTest,
    ::testing::Values(InviteCase{"ThreeAndTwo", R"({"sms":3,"email":2})", "50"},
                      InviteCase{"PastTheCap", R"({"sms":150,"email":100})", "2000"},
                      InviteCase{"None", R"({"sms":0,"email":0})", "0"},
                      InviteCase{"CountsAsText", R"({"sms":"4","email":"1"})", "50"},
                      InviteCase{"BelowZeroCountsAsZero", R"({"sms":-5,"email":2})", "20"},
                      InviteCase{"HugeCountsStillCap", R"({"sms":2147483647,"email":99999999999})",
                                 "2000"}),
    [](const auto& param) { return std::string(param.param.name); });

// Having no contacts is a handled answer, not a refusal: inviteResult returns true and the success
// event fires. No invite went out, though, so the time key must stay absent, or the days since the
// last invite would restart.
TEST_F(InviteTest, NoContactsShowsItsWindowAndGrantsNothing) {
    start = App::Player()->credits();
    ASSERT_TRUE(receipt->inviteResult(R"({"no_contacts":true})"));
    EXPECT_TRUE(receipt->noContactsWindow->ActiveSelf());
    EXPECT_EQ(Gained(), "0");
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(prefs().HasKey(SocialReceipt::viralsSentKey));
}

// Both counts must be present and whole. Text such as "4" is accepted elsewhere, but "x", 1.5, a
// missing email or an array is refused. The balance, window list, event count and time key are
// checked after the loop, so one refused result with a side effect fails the test.
TEST_F(InviteTest, ResultsThatAreNoCountsAreRefusedAndChangeNothing) {
    start = App::Player()->credits();
    for (const char* result : {"garbage", "[1,2]", "", R"({"sms":"x","email":1})",
                               R"({"sms":1.5,"email":1})", R"({"sms":1})", R"({"email":[]})"}) {
        EXPECT_FALSE(receipt->inviteResult(result)) << result;
    }
    EXPECT_EQ(Gained(), "0");
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(succeeded, 0);
    EXPECT_FALSE(prefs().HasKey(SocialReceipt::viralsSentKey));
}

TEST_F(InviteTest, AReceiptMadeOnDemandTracksButPaysNothing) {
    // The fixture's receipt has to be gone before Instance() is asked, otherwise it would be found
    // and returned. The frame step lets the destruction finish.
    engine::Destroy(receipt->gameObject());
    world.StepFrames(1);
    start = App::Player()->credits();
    SocialReceipt& made = SocialReceipt::Instance();
    // This flag separates a receipt made on demand from a placed one: the same 3 + 2 invites that
    // pay 50 elsewhere pay nothing here, yet the time is still stored.
    EXPECT_FALSE(made.Incentivized);
    EXPECT_EQ(&SocialReceipt::Instance(), &made);
    ASSERT_TRUE(made.inviteResult(R"({"sms":3,"email":2})"));
    EXPECT_EQ(Gained(), "0");
    EXPECT_TRUE(windows.empty());
    EXPECT_TRUE(prefs().HasKey(SocialReceipt::viralsSentKey));
}

TEST_F(InviteTest, TheRewardAndTheInvitesTimeAreSavedTogether) {
    const auto file = dataDir.Path() / "invite-prefs.db";
    engine::Prefs::Scoped store(engine::Prefs::Open(file));
    // Saving first puts the balance before the reward into the file. If inviteResult stored only
    // the time, player_credits on disk would be 50 behind the player and the last check would
    // fail.
    App::Player()->Save();
    ASSERT_TRUE(receipt->inviteResult(R"({"sms":3,"email":2})"));
    // The file is opened a second time while the scoped store is still in use, so only what
    // inviteResult has already written out can be seen.
    const auto disk = engine::Prefs::Open(file);  // what a crash right now would leave
    EXPECT_EQ(disk->GetString(SocialReceipt::viralsSentKey), "2024-03-14T17:07:09Z");
    EXPECT_EQ(disk->GetString("player_credits"), App::Player()->credits().ToString());
}

// With no stored time the answer is 30 days. After an invite only whole days count: 50 hours is
// two days and two hours, so the result is 2.
TEST_F(InviteTest, TheLastViralDateDefaultsToAMonthAgo) {
    EXPECT_EQ(SocialReceipt::GetDaysSinceLastViral(), 30);
    ASSERT_TRUE(receipt->inviteResult(R"({"sms":1,"email":0})"));
    clock().Advance(std::chrono::hours(50));
    EXPECT_EQ(SocialReceipt::GetDaysSinceLastViral(), 2);
}

TEST_F(InviteTest, ResultsArriveAsMessagesToTheNativeCallbacksObject) {
    start = App::Player()->credits();
    // Attaching twice must be harmless, because a second NativeCallbacks component could handle
    // each message again and pay the reward twice.
    InviteCallbacks::Attach();
    InviteCallbacks::Attach();
    world.StepFrames(1);
    engine::GameObject* callbacks = engine::Find("NativeCallbacks");
    ASSERT_NE(callbacks, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<NativeCallbacks>().size(), 1u) << "the device bridges' one";
    // The gained column is the running total since start, not the amount of each message. The
    // first result pays 2 + 1 invites, or 30; the other two leave it at 30. The no_contacts flag
    // is given as 1 here and works like true, and the malformed text must pass through SendMessage
    // without a throw.
    const std::vector<std::pair<std::string, const char*>> results = {
        {R"({"sms":2,"email":1})", "30"}, {R"({"no_contacts":1})", "30"}, {"}{garbage", "30"}};
    for (const auto& [text, gained] : results) {
        callbacks->SendMessage("inviteResult", std::any(text));
        EXPECT_EQ(Gained(), gained) << text;
    }
    EXPECT_TRUE(receipt->noContactsWindow->ActiveSelf());
}

// Installed with the social features, the reward shows in the store's granted-items window.
TEST_F(InviteTest, TheInstalledRewardShowsInTheGrantedItemsWindow) {
    RegisterMonolithTemplates();
    Monolith::Instance();
    RegisterStoreTemplates();
    // InstallSocial replaces the recorder that the fixture's constructor set, so it has to run
    // after it and before the result comes in. The reward is then read from the store window,
    // where 50 credits appear as "+50".
    InstallSocial();
    ASSERT_TRUE(receipt->inviteResult(R"({"sms":3,"email":2})"));
    world.StepFrames(2);
    auto* window = ConnectionlessPopupManager::GetWindow<ItemsGrantedWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject().ActiveSelf());
    EXPECT_EQ(window->MessageLabel->text(), "Friendship Confirmed!");
    EXPECT_EQ(window->CreditsLabel->text(), "+50");
    EXPECT_TRUE(windows.empty()) << "the test's stand-in was replaced";
}

// Each click leaves exactly one log message, so two buttons give two. The recommender button takes
// its address from the configuration, while the other keeps the one assigned to it.
TEST_F(InviteTest, TheInviteLinkButtonsHoldTheirAddressesAndOnlyLogAClick) {
    start = App::Player()->credits();
    engine::GameObject& object = engine::GameObject::Create("Invite buttons");
    auto& recommender = object.AddComponent<UIInviteFriendsSocialViralButton>();
    auto& shortLink = object.AddComponent<UIInviteFriendsSocialViralButtonDIYURL>();
    shortLink.URL = "https://invite.example/abc";
    EXPECT_EQ(recommender.URL,
              App::Config() != nullptr ? App::Config()->recommenderUrl : std::string());
    engine::log::Capture log;
    recommender.OnClick();
    shortLink.OnClick();
    EXPECT_EQ(log.Messages().size(), 2u);
    EXPECT_TRUE(log.Contains(UIInviteFriendsSocialViralButton::kClickLog));
    EXPECT_EQ(Gained(), "0") << "a click grants nothing";
}

// The club screen as the game installs it: the inviter's result reaches the scene's own receipt
// only through the native callbacks' routing, the one a phone's plugin uses.
class ClubScreenInviteTest : public testing::ClubFixture {
protected:
    // Templates, social hooks and the callbacks object are all in place before the club scene
    // loads, so a result delivered after the constructor finds its whole route ready.
    ClubScreenInviteTest() {
        RegisterMonolithTemplates();
        Monolith::Instance();
        RegisterStoreTemplates();
        InstallSocial();
        InviteCallbacks::Attach();  // as the viral component does at start-up
        engine::SceneManager::LoadScene(UIClubButton::kClubsScene);
        world.StepFrames(2);
    }
    // The result as the native inviter sends it, delivered on the next frame.
    void Deliver(const std::string& result) {
        // The message is addressed by object name and method name alone. If either stops matching
        // the attached callbacks object, no receipt hears the result.
        platform::NativeBridge::SendCallback(NativeCallbacks::kObjectName, "inviteResult", result);
        world.StepFrames(2);
    }
    // Can return null when no granted-items window has been made, so callers check the pointer
    // first.
    static ItemsGrantedWindow* Granted() {
        return ConnectionlessPopupManager::GetWindow<ItemsGrantedWindow>();
    }
    // Dereferences the receipt found in the scene, so it may be used only after the club scene has
    // loaded.
    static engine::GameObject& NoContacts() {
        return *engine::FindObjectOfType<SocialReceipt>()->noContactsWindow;
    }
};

// Exactly one receipt must exist. With a second one in the scene, the result could go to a receipt
// other than the one whose windows are checked here.
TEST_F(ClubScreenInviteTest, TheInvitersResultPaysThroughTheGrantedItemsWindow) {
    ASSERT_EQ(engine::FindObjectsOfType<SocialReceipt>().size(), 1u);
    EXPECT_TRUE(engine::FindObjectOfType<SocialReceipt>()->Incentivized)
        << "the club screen's own receipt, not one made on demand";
    const engine::Decimal start = player().credits();
    Deliver(R"({"sms":3,"email":2})");
    EXPECT_EQ((player().credits() - start).ToString(), "50");
    ItemsGrantedWindow* window = Granted();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject().ActiveSelf());
    EXPECT_EQ(window->MessageLabel->text(), "Friendship Confirmed!");
    EXPECT_EQ(window->CreditsLabel->text(), "+50");
    EXPECT_TRUE(prefs().HasKey(SocialReceipt::viralsSentKey));
    EXPECT_FALSE(NoContacts().ActiveSelf());
    testing::ExpectInk(testing::Shot(world, "club-invite-reward.png"));
}

TEST_F(ClubScreenInviteTest, NoContactsOpensItsWindowAndPaysNothing) {
    const engine::Decimal start = player().credits();
    Deliver(R"({"no_contacts":true})");
    EXPECT_TRUE(NoContacts().ActiveSelf());
    EXPECT_EQ(player().credits(), start);
    ItemsGrantedWindow* window = Granted();
    // Either state is right: the window was never made, or it exists but stays closed.
    EXPECT_TRUE(window == nullptr || !window->gameObject().ActiveSelf());
    EXPECT_FALSE(prefs().HasKey(SocialReceipt::viralsSentKey));
    testing::ExpectInk(testing::Shot(world, "club-invite-no-contacts.png"));
    engine::GameObject* ok = NoContacts().FindChild("OkButton/Background");
    ASSERT_NE(ok, nullptr);
    // Calls the button's handler directly, so this covers the wiring from the OK button to closing
    // the window, not the hit test of a tap.
    ok->GetComponent<engine::ui::UIButton>()->onClick();
    EXPECT_FALSE(NoContacts().ActiveSelf());
}

}  // namespace
}  // namespace zentorra
