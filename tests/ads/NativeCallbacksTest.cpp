/*
 * Sends calls by name over the native bridge, as the phone's side would, and checks what the
 * callback object does with them. Each call is queued and delivered in a later frame, so Send
 * steps the world before a test looks at preferences, log or support service. The fixture builds
 * an app first and then the standard callback object; data-ready notifications are posted to the
 * notification center directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/HelpshiftPlugin.h"
#include "ads/NativeCallbacks.h"
#include "app/AppTestSupport.h"
#include "engine/core/Find.h"
#include "platform/NativeBridge.h"
#include "platform/SupportSdk.h"

namespace zentorra {
namespace {

class NativeCallbacksTest : public testing::AppFixture {
protected:
    // The app is built in the initializer list and so exists before the callback object is made.
    NativeCallbacksTest() : app_(testing::BuildScoredApp()) { NativeCallbacks::MakeStandard(); }

    // What the native side does: a call by name, delivered at the next frame's start.
    void Send(const std::string& method, const std::string& payload) {
        platform::NativeBridge::SendCallback(NativeCallbacks::kObjectName, method, payload);
        world.StepFrames(2);
    }
    static void DataReady() {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
    }

    // Declared before app_, so it also records what is logged while the app is being built.
    engine::log::Capture log;

private:
    App& app_;
};

struct UserIdCase {
    const char* name;
    std::string message;
    const char* stored;  // "" when the preference stays absent
};

TEST_F(NativeCallbacksTest, TheAppUserIdIsStoredOnlyWhenItCanBeOne) {
    // "fail" is an answer too: it is stored as "sent", whereas an empty or malformed id leaves no
    // entry. The long row is one character over the limit, the shortest length refused for its
    // size.
    const UserIdCase cases[] = {
        {"empty", "", ""},
        {"fail", "fail", "sent"},
        {"an id", "1029384756", "1029384756"},
        {"too long", std::string(NativeCallbacks::kMaxUserIdLength + 1, '7'), ""},
        {"control character", "12\n34", ""},
    };
    for (const UserIdCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an id stored by an earlier row would hide that a later one was refused.
        prefs().DeleteKey(NativeCallbacks::kFacebookUserIdKey);
        Send("OnFacebookRequestAppUserId", c.message);
        EXPECT_EQ(prefs().GetString(NativeCallbacks::kFacebookUserIdKey, ""), c.stored);
    }
    EXPECT_TRUE(log.Contains("Facebook return empty string, not saving"));
    EXPECT_TRUE(log.Contains("This user can't be identified with Facebook App User Id :/"));
}

TEST_F(NativeCallbacksTest, EachMethodAnswersByName) {
    std::vector<std::string> invites;
    NativeCallbacks::SetInviteResultHandler(
        [&invites](const std::string& json) { invites.push_back(json); });
    // The payload has no influence here: the call itself sets the flag.
    Send("setVideoWatcher", "anything");
    EXPECT_EQ(prefs().GetInt(NativeCallbacks::kVideoWatcherKey), 1);
    Send("inviteResult", R"({"sent":3})");
    EXPECT_EQ(invites, (std::vector<std::string>{R"({"sent":3})"}));
    // 0.83 is a share of the memory, above the 80% named in the message.
    Send("OnLowMemory", "0.83");
    EXPECT_TRUE(log.Contains("Using >80% of reserved memory"));
    Send("OnAppRated", "");
    // An unknown name must be taken off the queue without stopping the run, so nothing is left
    // pending.
    Send("noSuchMethod", "x");
    EXPECT_EQ(platform::NativeBridge::PendingCallbacks(), 0u);
}

TEST_F(NativeCallbacksTest, MetadataRefreshReachesTheSupportServiceOnlyAfterItsSetUp) {
    platform::SupportSdk::Scoped sdk(platform::SupportSdk::MakeDefault());
    Send("updateMetaData", "");
    // A refresh before Init makes no call at all to the service.
    EXPECT_TRUE(platform::SupportSdk::Current().Calls().empty());
    HelpshiftPlugin::Init(NativeCallbacks::kObjectName, "secret-key", "support.example", "app-1",
                          [] { return std::string("credits:100"); });
    // Changed after Init and still expected below, so the metadata is collected at each refresh
    // and not kept from the set-up.
    App::Player()->level = 7;
    Send("updateMetaData", "");
    const auto& metadata = platform::SupportSdk::Current().Metadata();
    EXPECT_EQ(metadata.at("level"), "7");
    EXPECT_EQ(metadata.at("currencies"), "credits:100");
    EXPECT_EQ(metadata.at("osVersion"), "android");
    EXPECT_EQ(platform::SupportSdk::Current().Calls().front().find("secret-key"), std::string::npos)
        << "the key only as a fingerprint";
}

TEST_F(NativeCallbacksTest, TapsAreAskedFromTheSecondDataReadyOfTheFirstRun) {
    // The first notification just records the session. Asking waits for the second, and a flag for
    // the run keeps the third from asking again.
    DataReady();
    EXPECT_EQ(prefs().GetInt(NativeCallbacks::kFirstSessionKey), 1);
    EXPECT_FALSE(log.Contains("LoadingDialogPlugin.getTaps()..."));
    DataReady();
    EXPECT_TRUE(log.Contains("LoadingDialogPlugin.getTaps()..."));
    // The capture keeps old messages, so without clearing it the second request would still be
    // found below.
    log.Clear();
    DataReady();
    EXPECT_FALSE(log.Contains("LoadingDialogPlugin.getTaps()...")) << "asked once per run";
}

TEST_F(NativeCallbacksTest, OneObjectForTheRunAndACopyRemovesItself) {
    world.Spawn<NativeCallbacks>("Second copy");
    // The copy removes itself within one frame; the object made by the fixture has to be the one
    // that stays.
    world.StepFrames(1);
    EXPECT_EQ(engine::Find("Second copy"), nullptr);
    ASSERT_NE(engine::Find(NativeCallbacks::kObjectName), nullptr);
}

}  // namespace
}  // namespace zentorra
