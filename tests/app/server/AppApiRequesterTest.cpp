/*
 * Checks that loading the start scene gives the application one request queue on the configured
 * server and that loading it again keeps the same queue. A real post to a local test server then
 * shows that the queue works.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "engine/scene/SceneManager.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra {
namespace {

class AppApiRequesterTest : public testing::AppFixture {
protected:
    AppApiRequesterTest() {
        auto config = std::make_shared<ApplicationConfig>();
        config->ProductionServerURL = server.Url();
        // The builder keeps its own shared pointer to the config, because it runs at each load,
        // after the constructor has returned.
        engine::SceneManager::RegisterScene("First", [config] {
            auto& object = engine::GameObject::Create("App");
            auto& player = object.AddComponent<Player>();
            auto& app = object.AddComponent<App>();
            app.playerData = &player;
            app.appConfig = config;
        });
    }
    // Runs before the server member is destroyed, so open transfers end while their server still
    // exists.
    ~AppApiRequesterTest() override { testsupport::DrainTransfers(world); }

    testsupport::TestGameServer server;
};

TEST_F(AppApiRequesterTest, TheQueueIsMadeOnceAtStartUpOnTheConfiguredServer) {
    EXPECT_EQ(App::ApiRequester(), nullptr);
    engine::SceneManager::LoadScene("First");
    net::JsonApiRequester* requester = App::ApiRequester();
    ASSERT_NE(requester, nullptr);
    EXPECT_EQ(requester->ServerURL(), server.Url());

    engine::SceneManager::LoadScene("First");
    EXPECT_EQ(App::ApiRequester(), requester) << "a second application object makes no other";

    // Stays empty until the callback runs, which makes it both the signal to stop stepping and the
    // value to check.
    std::optional<std::string> url;
    requester->DoPost("/api/events", engine::JsonObject{},
                      [&](const std::string& full, const auto&) { url = full; });
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return url.has_value(); }));
    EXPECT_EQ(*url, server.Url() + "/api/events");
}

}  // namespace
}  // namespace zentorra
