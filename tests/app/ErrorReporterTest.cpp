/*
 * Drives an ErrorReporter against a local test server and checks which log messages it collects,
 * when it posts them and when it stops. The fixture loads a scene with a player and an app, then
 * adds the reporter as an object that outlives scene changes. Tests write log lines, step the
 * world until a post is over, and compare the pending report, the send count and the requests the
 * server recorded. One test builds a bare world instead, with no player or app in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/ErrorReporter.h"
#include "app/player/Player.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra {
namespace {

using testsupport::ServerReply;
using namespace std::chrono_literals;

// Calls that leave out the stack share the same one, so the reporter tells them apart by their
// text.
void LogError(const std::string& text, const std::string& stack = "at Game.Update()\nat Loop") {
    engine::log::Write({engine::log::Level::Error, text, {}, stack});
}

// Dereferences without checking, so the report must hold an errorLog array. A report with nothing
// collected still has one, which gives 0.
std::size_t Entries(const engine::JsonObject& report) {
    return report.Find("errorLog")->AsArray()->size();
}

class ErrorReporterTest : public testing::AppFixture {
protected:
    ErrorReporterTest() {
        engine::log::SetEcho(false);
        auto config = std::make_shared<ApplicationConfig>();
        config->ProductionServerURL = server.Url();
        // Runs again for each scene that is loaded. It holds the config by value, which keeps the
        // shared object alive after this constructor returns.
        const auto build = [config] {
            auto& object = engine::GameObject::Create("App");
            auto& player = object.AddComponent<Player>();
            auto& app = object.AddComponent<App>();
            app.playerData = &player;
            app.appConfig = config;
        };
        engine::SceneManager::RegisterScene("Lobby", build);
        // A second name for the same content, so a test can change scenes and still have a player
        // and an app afterwards.
        engine::SceneManager::RegisterScene("Machine", build);
        engine::SceneManager::LoadScene("Lobby");
        auto& object = engine::GameObject::Create("ErrorReporter");
        // Without this, loading "Machine" would take the reporter away with the lobby's objects.
        engine::DontDestroyOnLoad(object);
        reporter = &object.AddComponent<ErrorReporter>();
    }
    ~ErrorReporterTest() override {
        // This body runs before the members are destroyed, so the server is still there while open
        // transfers are dealt with.
        testsupport::DrainTransfers(world);
        engine::log::SetEcho(true);
    }

    // The list grows over the whole test: a second batch makes its size 2, not 1 again.
    std::vector<testsupport::RecordedRequest> Posts() const {
        return server.RequestsTo("POST", "/api/errors");
    }

    // Steps until the reporter is collecting again after its send.
    bool StepUntilSent() {
        // Also true at once when no send is under way, so callers check the posts, the send count
        // or the emptied report as well.
        return testsupport::StepUntil(world, [this] { return !reporter->Sending(); });
    }

    testsupport::TestGameServer server;
    engine::Ref<ErrorReporter> reporter;
};

TEST_F(ErrorReporterTest, TheFifthDistinctErrorSendsAllFiveWithTheDeviceIdentity) {
    // Four entries stay one below the batch size of five. The crash flag is already 1 at this
    // point, so it is set on collecting, not on sending.
    for (int i = 1; i <= 4; ++i) LogError("error " + std::to_string(i));
    EXPECT_FALSE(reporter->Sending());
    EXPECT_EQ(Entries(reporter->Report()), 4u);
    EXPECT_EQ(prefs().GetInt("tarvo_crashed", 0), 1);

    LogError("error 5");
    EXPECT_TRUE(reporter->Sending());
    ASSERT_TRUE(StepUntilSent());

    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    const auto body = engine::Json::Parse(posts[0].body);
    ASSERT_TRUE(body && body->IsObject());
    ASSERT_EQ(body->Find("errorLog")->AsArray()->size(), 5u);
    const engine::Json& first = body->Find("errorLog")->AsArray()->front();
    // The client version, an underscore and the logged text: "157" and "error 1" give "157_error
    // 1". The scene name below likewise ends in an underscore.
    EXPECT_EQ(first.Find("exception")->AsString(), "157_error 1");
    EXPECT_EQ(first.Find("stack")->AsString(), "at Game.Update()\nat Loop");
    EXPECT_EQ(first.Find("scene")->AsString(), "Lobby_");
    EXPECT_TRUE(first.Find("time")->IsString());
    EXPECT_EQ(body->Find("deviceId")->AsString(), "abc123");
    EXPECT_EQ(body->Find("clientVersion")->AsString(), "157");
    EXPECT_EQ(body->Find("macAddress")->AsString(), "");
    EXPECT_EQ(body->Find("platform")->AsString(), "android");
    EXPECT_EQ(body->Find("version")->AsString(), "free");
    EXPECT_EQ(body->Find("user_id")->AsString(), " ") << "the player's server id, not yet synced";
    EXPECT_EQ(Entries(reporter->Report()), 0u) << "the completion starts a fresh report";
}

TEST_F(ErrorReporterTest, AfterALongRunOfFramesOneErrorIsEnough) {
    world.StepFrames(8999);
    LogError("early");
    EXPECT_FALSE(reporter->Sending());
    // Frame 9000 is the turning point. At 8999 the early error just waits; one frame later the
    // late one starts a send with two entries instead of five.
    world.StepFrames(1);
    LogError("late");
    EXPECT_TRUE(reporter->Sending());
}

// An entry is known by its text and the first line of its stack. The first two share "at A()" and
// count once; "at B()" makes the second entry.
TEST_F(ErrorReporterTest, RepeatsAreCollectedOncePerPlaceTheyComeFrom) {
    LogError("Null reference", "at A()\nat Main");
    LogError("Null reference", "at A()\nat Elsewhere");
    LogError("Null reference", "at B()\nat Main");
    EXPECT_EQ(Entries(reporter->Report()), 2u);
}

TEST_F(ErrorReporterTest, WarningsAndInformationAreNeverCollected) {
    engine::log::Warning("a warning");
    engine::log::Info("some information");
    EXPECT_EQ(Entries(reporter->Report()), 0u);
    EXPECT_EQ(prefs().GetInt("tarvo_crashed", 0), 0);
}

TEST_F(ErrorReporterTest, ExceptionsAreCollectedLikeErrors) {
    engine::log::Write({engine::log::Level::Exception, "thrown", {}, "at C()"});
    EXPECT_EQ(Entries(reporter->Report()), 1u);
}

TEST_F(ErrorReporterTest, AfterTheThirdSendErrorsAreIgnored) {
    // This answer stays in force for all three batches, so each of the posts fails.
    server.Answer("POST", "/api/errors", ServerReply::Json("{}", 500));
    for (int batch = 0; batch < 3; ++batch) {
        for (int i = 0; i < 5; ++i)
            LogError("batch " + std::to_string(batch) + " #" + std::to_string(i));
        ASSERT_TRUE(StepUntilSent());
    }
    EXPECT_EQ(reporter->TimesSent(), 3) << "a failed post still counts as sent";
    EXPECT_EQ(Posts().size(), 3u);
    // The fifteen errors above set the flag. Clearing it lets the last check show that an ignored
    // error leaves it alone too.
    prefs().SetInt("tarvo_crashed", 0);

    LogError("one more");
    EXPECT_EQ(Entries(reporter->Report()), 0u);
    EXPECT_EQ(prefs().GetInt("tarvo_crashed", 0), 0);
}

TEST_F(ErrorReporterTest, APostDroppedByASceneChangeDoesNotJamTheReporter) {
    // The long delay keeps the post open, so the reply can't be what ends the sending below.
    server.Answer("POST", "/api/errors", ServerReply::Delayed(5000ms));
    for (int i = 0; i < 5; ++i) LogError("before " + std::to_string(i));
    ASSERT_TRUE(reporter->Sending());
    // Waits until the server has recorded the request. Otherwise the scene change might cut it off
    // first, and the final count of 2 would not be certain.
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return Posts().size() == 1; }));

    engine::SceneManager::LoadScene("Machine");
    world.StepFrames(1);
    EXPECT_FALSE(reporter->Sending());

    server.Answer("POST", "/api/errors", ServerReply::Json("{}"));
    for (int i = 0; i < 5; ++i) LogError("after " + std::to_string(i));
    ASSERT_TRUE(StepUntilSent());
    EXPECT_EQ(Posts().size(), 2u);
    // The dropped post counts towards the number of sends as well.
    EXPECT_EQ(reporter->TimesSent(), 2);
}

TEST_F(ErrorReporterTest, ErrorsWhileSendingJoinTheWaitingReportAndGoWithIt) {
    server.Answer("POST", "/api/errors", ServerReply::Delayed(100ms));
    for (int i = 0; i < 5; ++i) LogError("first " + std::to_string(i));
    LogError("while sending");
    // The five errors being sent stay in the report until the post completes, so the new one makes
    // six. Completion then clears them all.
    EXPECT_EQ(Entries(reporter->Report()), 6u);
    ASSERT_TRUE(StepUntilSent());
    EXPECT_EQ(Entries(reporter->Report()), 0u);
}

TEST_F(ErrorReporterTest, MessagesFromOtherThreadsAreNotSeen) {
    std::thread worker([] { LogError("from a worker"); });
    // Joining first means the message has been written by the time the report is read, so an empty
    // report is no accident of timing.
    worker.join();
    EXPECT_EQ(Entries(reporter->Report()), 0u);
}

TEST_F(ErrorReporterTest, ADisabledReporterCollectsNothing) {
    reporter->SetEnabled(false);
    LogError("unseen");
    reporter->SetEnabled(true);
    // Enabling the reporter again doesn't bring back what was logged in the meantime.
    EXPECT_EQ(Entries(reporter->Report()), 0u);
    LogError("seen");
    EXPECT_EQ(Entries(reporter->Report()), 1u);
}

TEST(ErrorReporterWithoutPlayer, TheReportHasNoUserId) {
    // Declared before the world, so it is destroyed after it.
    engine::test::ScopedDataFolder data;
    engine::HeadlessWorld world;
    auto& reporter = world.Spawn<ErrorReporter>("ErrorReporter");
    EXPECT_FALSE(reporter.Report().Contains("user_id"));
    EXPECT_FALSE(reporter.Report().Contains("language"));
    // Five distinct errors would start a send in the fixture's world.
    for (int i = 0; i < 5; ++i) LogError("no queue " + std::to_string(i));
    EXPECT_FALSE(reporter.Sending()) << "without a queue nothing is sent, nothing waits";
    EXPECT_EQ(reporter.TimesSent(), 0);
}

TEST_F(ErrorReporterTest, MockErrorsAreCaughtWhenSwitchedOn) {
    reporter->enableMockErrors = true;
    world.StepFrames(60 * 40);
    // A completed send empties the report, so entries alone could be 0 although errors were
    // caught. Adding the send count covers that case.
    EXPECT_GT(Entries(reporter->Report()) + static_cast<std::size_t>(reporter->TimesSent()), 0u);
}

}  // namespace
}  // namespace zentorra
