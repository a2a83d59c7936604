/*
 * Drives StartUpSync::Wait, which steps the world's frames while the start-up sync is under way
 * and answers Synced, Offline or Failed. Each test loads a blackjack lobby on a chosen server URL,
 * waits, and then compares the outcome with the frames stepped and the pauses asked for. The
 * server is a local TestGameServer that a test can stop or tell to delay its reply. The pause is
 * passed in as a function: some tests just count it, while those that need real network progress
 * wait for activity inside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/ApplicationObject.h"
#include "apps/brevanto/StartUpSync.h"
#include "blackjack/BlackjackApp.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra {
namespace {

using std::chrono::microseconds;
using testsupport::ServerReply;

// The blackjack app's first scene on a given server URL, and a pause that only counts: the
// wait's frames pass without the test sleeping.
class StartUpSyncTest : public testing::AppFixture {
protected:
    StartUpSyncTest() { engine::log::SetEcho(false); }
    // The order matters: the server stops first, so that held transfers can end, and they are
    // drained while the world they report to still exists. This body runs before the members and
    // the base fixture are destroyed.
    ~StartUpSyncTest() override {
        server.Stop();
        testsupport::DrainTransfers(world);
        engine::log::SetEcho(true);
    }

    // The URL is captured by value, since the scene builder runs later, inside LoadScene. The
    // configuration is copied before its URL is changed and then swapped in, so the one the app
    // was created with stays as it was.
    void LoadOn(const std::string& url) {
        engine::SceneManager::RegisterScene("Lobby", [url] {
            auto& app = CreateApplicationObject<BlackjackApp>();
            auto config = std::make_shared<ApplicationConfig>(*app.appConfig);
            config->ProductionServerURL = url;
            app.appConfig = config;
        });
        engine::SceneManager::LoadScene("Lobby");
    }

    // Every pause must ask for exactly one frame's time. The count is kept in a member, so a test
    // can compare it with the frames stepped.
    StartUpSyncOutcome Wait() {
        return StartUpSync::Wait(world, [this](microseconds time) {
            ++pauses;
            EXPECT_EQ(time, StartUpSync::kFrameTime);
        });
    }

    testsupport::TestGameServer server;
    // Declares the network reachable whatever the machine's own state, so a test without a
    // connection has to say so itself.
    engine::net::ScopedReachability reachable{true};
    engine::log::Capture log;
    int pauses = 0;
};

TEST_F(StartUpSyncTest, WithoutAConfiguredServerTheGamePlaysOfflineSayingSoOnce) {
    // Placeholder text, not an address: the wait has to recognise it and return before stepping a
    // frame.
    LoadOn("Production Server URL");
    EXPECT_EQ(Wait(), StartUpSyncOutcome::Offline);
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(engine::Time::frameCount(), 0);
    // More frames after the wait give the game a chance to repeat the message or try a post; the
    // checks below show that it does neither.
    world.StepFrames(5);
    const auto& messages = log.Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const engine::log::Message& message) {
                                return message.text.find("No game server is configured") !=
                                       std::string::npos;
                            }),
              1);
    EXPECT_FALSE(log.Contains("DoPost()"));
    EXPECT_FALSE(log.Contains("cannot be reached"));
    EXPECT_EQ(engine::net::WebRequests::Sending(), 0);
}

TEST_F(StartUpSyncTest, AConfiguredServerThatCannotBeReachedIsStillAnError) {
    // The URL is taken while the server is up and used after it has stopped, so the address is
    // well formed but nobody listens there. That makes this a connection failure and not a missing
    // configuration.
    const std::string url = server.Url();
    server.Stop();
    LoadOn(url);
    // Here the pause waits up to 50 ms for network activity, because the refusal comes from a real
    // connection attempt. A pause that merely counted could use up the frames before it arrived.
    const auto outcome = StartUpSync::Wait(world, [](microseconds) {
        engine::net::WebRequests::WaitForActivity(std::chrono::milliseconds(50));
    });
    EXPECT_EQ(outcome, StartUpSyncOutcome::Failed);
    EXPECT_TRUE(log.Contains("DoPost(). WebException: ConnectFailure"));
    EXPECT_TRUE(log.Contains("cannot be reached: playing offline"));
    EXPECT_FALSE(log.Contains("No game server is configured"));
}

// One frame is stepped to let the app send its sync. With none on the wire after it, the wait ends
// without pausing.
TEST_F(StartUpSyncTest, NoSyncSentEndsTheWaitAfterTheFirstFrame) {
    // Without a player record there is nothing to sync.
    engine::SceneManager::RegisterScene("Lobby", [url = server.Url()] {
        auto config = std::make_shared<ApplicationConfig>();
        config->ProductionServerURL = url;
        engine::GameObject::Create("App").AddComponent<BlackjackApp>().appConfig = config;
    });
    engine::SceneManager::LoadScene("Lobby");
    EXPECT_EQ(Wait(), StartUpSyncOutcome::Offline);
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(engine::Time::frameCount(), 1);
    EXPECT_TRUE(log.Contains("No start-up sync was sent"));
}

TEST_F(StartUpSyncTest, NoNetworkStepsNoFrame) {
    // Overrides the fixture's reachable state until the end of this test.
    engine::net::ScopedReachability offline{false};
    LoadOn(server.Url());
    EXPECT_EQ(Wait(), StartUpSyncOutcome::Offline);
    EXPECT_EQ(engine::Time::frameCount(), 0);
}

TEST_F(StartUpSyncTest, AnAnswerEndsTheWaitSyncedAndOnlyFramesOnTheWirePause) {
    LoadOn(server.Url());
    const auto outcome = StartUpSync::Wait(world, [this](microseconds) {
        ++pauses;
        engine::net::WebRequests::WaitForActivity(std::chrono::milliseconds(50));
    });
    EXPECT_EQ(outcome, StartUpSyncOutcome::Synced);
    EXPECT_EQ(App::Player()->id, "1000");
    EXPECT_GE(pauses, 1);
    // Pausing is for frames with a transfer under way. Since at least one frame runs without a
    // pause, the pause count stays below the frame count.
    EXPECT_LT(pauses, engine::Time::frameCount()) << "the frames after the reply came do not";
}

TEST_F(StartUpSyncTest, AServerThatHoldsItsReplyIsGivenUpAfterTheLongestWait) {
    server.Answer("POST", "/api/users", ServerReply::Delayed(std::chrono::seconds(60)));
    LoadOn(server.Url());
    // The request must have reached the server before counting starts, so that the wait is
    // measured against a sync already in flight.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return server.RequestsTo("POST", "/api/users").size() == 1; }));
    const auto before = engine::Time::frameCount();
    pauses = 0;
    EXPECT_EQ(Wait(), StartUpSyncOutcome::Failed);
    // Frames were already stepped to get the request out, hence the difference. The pauses do not
    // sleep, so the limit is reached in frames long before the 60-second reply is due.
    EXPECT_EQ(engine::Time::frameCount() - before, StartUpSync::kLongestWaitFrames);
    EXPECT_EQ(pauses, StartUpSync::kLongestWaitFrames);
}

}  // namespace
}  // namespace zentorra
