/*
 * Brings the app up in the lobby scene with reachability forced off, then puts a recording
 * observer into the running world. A test calls the server handler directly with a body made by
 * Reply and reads what the notification centre posted from the listener. The listener survives
 * scene changes, so one recording spans the rest of the test.
 */
#pragma once
// A started blackjack app (player record, storage manager, server handler) on a device without a
// network, for the tests that hand replies to the game-server client themselves, with a
// listener that records the server notifications and their replies.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/ServerHandler.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/core/Lifetime.h"
#include "engine/json/Json.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneManager.h"

namespace zentorra::testing {

class ServerListener : public engine::Behaviour {
public:
    static constexpr const char* kNames[] = {"OnServerResponded", "OnServerFailed",
                                             "OnServerImportResponded", "OnServerImportFailed"};

    // Each name needs both calls: Answers ties it to Record, and AddObserver subscribes this
    // object to the centre.
    void Awake() override {
        for (const char* name : kNames) {
            Answers(name, &ServerListener::Record);
            NotificationCenter::DefaultCenter()->AddObserver(Self(), NotificationName(name));
        }
    }
    // Adds one entry to both vectors, so posts[i] and responses[i] describe the same notification.
    // A post without a Json under "response" adds nullopt.
    void Record(const Notification& notification) {
        posts.push_back(notification.name);
        const engine::Json* response =
            notification.data ? notification.data->Get<engine::Json>("response") : nullptr;
        responses.push_back(response != nullptr ? std::optional(*response) : std::nullopt);
    }

    std::vector<std::string> posts;
    std::vector<std::optional<engine::Json>> responses;
};

class ServerFixture : public AppFixture {
protected:
    ServerFixture() {
        BlackjackScenes::Register();
        engine::SceneManager::LoadScene(BlackjackScenes::kLobby);
        world.StepFrames(1);
        // Spawned after the lobby has loaded, so notifications posted during startup are not in
        // the recording.
        listener_ = &world.Spawn<ServerListener>("Server listener");
        engine::DontDestroyOnLoad(listener_->gameObject());
    }

    Player& player() { return *App::Player(); }
    ServerHandler& server() { return *ServerHandler::Instance(); }
    ServerListener& listener() { return *listener_; }

    // Gives nullopt both for text that does not parse and for valid JSON such as [1].
    static std::optional<engine::JsonObject> Reply(std::string_view text) {
        auto parsed = engine::Json::Parse(text);
        if (!parsed || !parsed->IsObject()) return std::nullopt;
        return *parsed->AsObject();
    }

    static constexpr const char* kUsersUrl = "http://127.0.0.1:1/api/users";

private:
    // Members are built before the constructor body runs, so the network is already off when the
    // lobby loads.
    engine::net::ScopedReachability offline_{false};
    ServerListener* listener_ = nullptr;
};

}  // namespace zentorra::testing
