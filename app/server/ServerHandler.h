#pragma once
// The game-server client for the player: sends the player record to the server, applies the
// server's reply (its copy of the record, awards, data-model updates and knobs), keeps the awards
// not cashed yet, posts the record as a blob after an award is cashed, and imports another
// device's progress by its codes. Every exchange goes through the JSON request queue; a failure
// reaches no caller as an error, and a bad reply changes nothing that was saved.
//
// A new player is registered once: while its POST "/api/users" is waiting for the reply, further
// sync requests are held and sent as one sync when the reply has come (by then with the id).
//
// Notifications (sender: the handler): "OnServerResponded" and "OnServerImportResponded" with
// the reply under "response" (an engine::Json); "OnServerFailed" and "OnServerImportFailed"
// without data.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/NotificationNames.h"
#include "app/server/Awards.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"

namespace zentorra {

class Player;
namespace net {
class JsonApiRequester;
}

// One path segment with every byte but letters, digits, '-' and '_' percent-encoded (dots too),
// so whatever a stored id holds it stays one segment and never changes the resource a request
// reaches.
std::string EscapePathSegment(std::string_view text);

class ServerHandler : public engine::Behaviour {
public:
    static constexpr const char* kFacebookUserIdKey = "facebook_app_user_id";
    static constexpr const char* kFacebookSentKey = "sent_facebook_app_user_id";
    static constexpr int kTimeoutSeconds = 10;

    // The time-out of every request the handler sends, in seconds.
    int timeoutSeconds = kTimeoutSeconds;

    // The kept instance; else one found in the scene; else a new object
    // "_ServerHandler (self-instantiated)" carrying one.
    static ServerHandler* Instance();

    // Sends the player record: a POST "/api/users" for a player without a server id, else a PUT
    // "/api/users/<id>". Nothing without a request queue, without a network, or on a device that
    // cannot be identified.
    void RequestDataFlush();
    // Asks the server to import the progress kept under those codes.
    void importProgress(const std::string& supportId, const std::string& linkCode);

    const std::vector<Award>& Awards() const { return currentAwards.Awards(); }
    void AddAward(Award award);
    // Saved together, with whatever the caller wrote to the store before.
    void AddAwards(std::vector<Award> awards);
    // Grants the award of that id and removes it, both committed in one flush of the store, then
    // posts the player blob. Nothing for an id that is not in the list.
    void CashOutAward(const std::string& id);

    // The reply of a sync, as the queue delivers it (url: the full request URL).
    void OnSyncResponse(const std::string& url, const std::optional<engine::JsonObject>& reply);
    // The reply of an import.
    void OnImportProgressResponse(const std::optional<engine::JsonObject>& reply);
    // Applies an accepted reply: the record's merge (forced or not), the awards, the data models
    // and knobs, then one save of everything.
    void UpdatedFromServer(const engine::Json& serverResponse, bool forceUpdate);

    // How many syncs were asked for since the handler woke (sent, held or refused).
    std::int32_t RequestsAsked() const { return requestsAsked_; }
    // A POST "/api/users" is waiting for its reply.
    bool Registering() const { return registering_; }

protected:
    void Awake() override;
    // Adds the fields the user object carries beside the record's own: "vipinfo" (the VIP level)
    // and "deviceId".
    virtual void InjectAdditionalPlayerData(engine::Json& encodedPlayerData) const;

private:
    static net::JsonApiRequester* Requester();
    // Sends one sync unless there is no queue, no network or no identifiable device.
    void SendSync();
    void Send(net::JsonApiRequester& requester, const Player& player);
    void AddSocialNetworkIdOnce(engine::JsonObject& body) const;
    void OnRegistrationResponse(const std::string& url,
                                const std::optional<engine::JsonObject>& reply);
    void Post(NotificationName name, const engine::Json* response);

    AwardList currentAwards;
    std::int32_t requestsAsked_ = 0;
    bool registering_ = false;
    bool syncHeld_ = false;
};

}  // namespace zentorra
