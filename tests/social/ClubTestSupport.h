#pragma once
// The generic app started against the loopback game server with a registered player ("1000")
// and nothing in flight, for the club tests; the club model starts empty.

#include <memory>
#include <string>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "engine/json/Json.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "social/ClubManager.h"
#include "support/NetStepping.h"
#include "support/TestClubRoutes.h"
#include "support/TestGameServer.h"

namespace zentorra::testing {

class ClubFixture : public AppFixture {
protected:
    static constexpr const char* kClub = "/api/clubs/<id>";

    ClubFixture() {
        const std::string url = server.Url();
        engine::SceneManager::RegisterScene("Lobby", [url] {
            auto& app = BuildScoredApp<App>();
            auto config = std::make_shared<ApplicationConfig>(ApplicationConfig::Load());
            config->ProductionServerURL = url;
            app.appConfig = config;
        });
        engine::SceneManager::RegisterScene("Next", [] {});
        engine::SceneManager::LoadScene("Lobby");
        testsupport::StepUntil(world, [&] {
            return App::Player() != nullptr && !Player::IsUnsyncedId(App::Player()->id);
        });
        Settle();
        ClubManager::Reset();
        // Clubs are for players past the clubs level; the welcome bonus was collected.
        player().level = 20;
        prefs().SetInt(ClubManager::kFirstTimeKey, 1);
    }
    ~ClubFixture() override { testsupport::DrainTransfers(world); }

    Player& player() { return *App::Player(); }
    testsupport::TestClubRoutes& clubs() { return server.Clubs(); }
    std::size_t ClubPuts() const { return server.RequestsTo("PUT", kClub).size(); }
    engine::Json LastPutBody() const {
        return *engine::Json::Parse(server.RequestsTo("PUT", kClub).back().body);
    }

    // Steps until nothing is in flight.
    void Settle() {
        testsupport::StepUntil(
            world, [] { return App::ApiRequester() == nullptr || !App::ApiRequester()->Busy(); });
        testsupport::DrainTransfers(world);
        world.StepFrames(3);
    }
    // One club sync answered; the outcome its callback heard.
    std::optional<bool> SyncNow() {
        std::optional<bool> outcome;
        ClubManager::sync([&](bool success) { outcome = success; }, {}, false);
        testsupport::StepUntil(
            world, [&] { return outcome.has_value(); }, 1500);
        Settle();
        return outcome;
    }

    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
};

}  // namespace zentorra::testing
