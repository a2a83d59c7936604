#include "app/server/ServerHandler.h"

#include <exception>
#include <functional>
#include <memory>

#include "app/App.h"
#include "app/core/Hashtable.h"
#include "app/core/NotificationCenter.h"
#include "app/core/ProgressionHooks.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "app/storage/StorageManager.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

struct Statics {
    engine::Ref<ServerHandler> instance;
};

Statics* State() {
    engine::Engine* current = engine::Engine::Current();
    return current != nullptr ? &current->Statics().Get<Statics>() : nullptr;
}

// The fifth "/"-separated element of the URL (counting from one), or empty.
std::string_view FifthElement(std::string_view url) {
    for (int element = 1; element < 5; ++element) {
        const auto slash = url.find('/');
        if (slash == std::string_view::npos) return {};
        url.remove_prefix(slash + 1);
    }
    return url.substr(0, url.find('/'));
}

// Runs one step of applying a reply; a failure is logged and the next step still runs.
void Step(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        engine::log::Error(std::string("ServerHandler: could not apply the reply's ") + what +
                           ": " + error.what());
    }
}

}  // namespace

std::string EscapePathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '_';
        if (plain) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

ServerHandler* ServerHandler::Instance() {
    Statics* state = State();
    if (state == nullptr) return nullptr;
    if (!state->instance) state->instance = engine::FindObjectOfType<ServerHandler>();
    if (!state->instance) {
        state->instance = &engine::GameObject::Create("_ServerHandler (self-instantiated)")
                               .AddComponent<ServerHandler>();
    }
    return state->instance.Get();
}

void ServerHandler::Awake() {
    Statics* state = State();
    if (state->instance && state->instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    state->instance = this;
    gameObject().Detach();
    engine::DontDestroyOnLoad(gameObject());
    currentAwards.Load();
}

net::JsonApiRequester* ServerHandler::Requester() {
    return App::ApiRequester();
}

void ServerHandler::RequestDataFlush() {
    ++requestsAsked_;
    if (registering_) {
        syncHeld_ = true;
        return;
    }
    SendSync();
}

void ServerHandler::SendSync() {
    net::JsonApiRequester* requester = Requester();
    const Player* player = App::Player();
    if (requester == nullptr || player == nullptr || !requester->Reachable()) return;
    if (player->uuid == DeviceIdPlugin::UNIDENTIFIABLE_ANDROID_DEVICE) return;
    Send(*requester, *player);
}

void ServerHandler::Send(net::JsonApiRequester& requester, const Player& player) {
    const storage::StorageManager* storage = App::Storage();
    engine::JsonObject body;
    body.Set("versions", storage != nullptr ? storage->EncodeInitialVersions()
                                            : engine::Json(engine::JsonObject{}));
    const bool newPlayer = Player::IsUnsyncedId(player.id);
    if (newPlayer) {
        body.Set("device", player.uuid);
    } else {
        engine::Json user = player.Encode();
        InjectAdditionalPlayerData(user);
        body.Set("user", std::move(user));
    }
    body.Set("bucket", player.playerBucket);
    body.Set("device_properties", Player::GetDeviceProperties());
    body.Set("ps_knobs", true);
    if (!newPlayer) body.Set("_method", "PUT");
    AddSocialNetworkIdOnce(body);

    const engine::Ref<ServerHandler> self(this);
    if (newPlayer) {
        registering_ = true;
        engine::log::Info("ServerHandler: registering the player (POST /api/users)");
        requester.DoPost(
            "/api/users", engine::Json(std::move(body)),
            [self](const std::string& url, const std::optional<engine::JsonObject>& reply) {
                if (self) self->OnRegistrationResponse(url, reply);
            },
            timeoutSeconds);
        return;
    }
    const std::string path = "/api/users/" + EscapePathSegment(player.id);
    engine::log::Info("ServerHandler: syncing the player (PUT " + path + ")");
    requester.DoPut(
        path, engine::Json(std::move(body)),
        [self](const std::string& url, const std::optional<engine::JsonObject>& reply) {
            if (self) self->OnSyncResponse(url, reply);
        },
        timeoutSeconds);
}

void ServerHandler::AddSocialNetworkIdOnce(engine::JsonObject& body) const {
    auto& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(kFacebookUserIdKey) || prefs.HasKey(kFacebookSentKey)) return;
    const std::string id = prefs.GetString(kFacebookUserIdKey, "");
    if (id.empty() || id == "default" || id == "sent") return;
    body.Set("fb_auid", id);
    prefs.SetString(kFacebookSentKey, "sent");
}

void ServerHandler::InjectAdditionalPlayerData(engine::Json& encodedPlayerData) const {
    engine::JsonObject* user = encodedPlayerData.AsObject();
    if (user == nullptr) return;
    user->Set("vipinfo", VipLevel());
    if (const Player* player = App::Player()) user->Set("deviceId", player->uuid);
}

void ServerHandler::OnRegistrationResponse(const std::string& url,
                                           const std::optional<engine::JsonObject>& reply) {
    registering_ = false;
    OnSyncResponse(url, reply);
    if (!syncHeld_) return;
    syncHeld_ = false;
    SendSync();
}

void ServerHandler::OnSyncResponse(const std::string& url,
                                   const std::optional<engine::JsonObject>& reply) {
    if (!reply) {
        engine::log::Warning("ServerHandler: the sync got no reply");
        Post(notification::OnServerFailed, nullptr);
        return;
    }
    const engine::Json* meta = reply->Find("meta");
    if (meta == nullptr || meta->Find("versions") == nullptr) {
        engine::log::Warning("ServerHandler: the sync reply has no \"meta\" with \"versions\"");
        Post(notification::OnServerFailed, nullptr);
        return;
    }
    if (FifthElement(url) != "users") return;
    const engine::Json response(*reply);
    UpdatedFromServer(response, false);
    Post(notification::OnServerResponded, &response);
}

void ServerHandler::UpdatedFromServer(const engine::Json& serverResponse, bool forceUpdate) {
    Player* player = App::Player();
    if (player == nullptr) {
        engine::log::Error("ServerHandler: no player record to apply the reply to");
        return;
    }
    player->forceUpdateFromServer(forceUpdate);
    const engine::Json* user = serverResponse.Find("user");
    if (user != nullptr) Step("user", [&] { player->UpdateData(*user); });
    if (const engine::Json* awards = user != nullptr ? user->Find("awards") : nullptr) {
        Step("awards", [&] { currentAwards.TakeIn(*awards); });
    }
    if (storage::StorageManager* storage = App::Storage()) {
        Step("data", [&] { storage->OnDataUpdate(serverResponse); });
    }
    player->SaveState();
}

void ServerHandler::importProgress(const std::string& supportId, const std::string& linkCode) {
    net::JsonApiRequester* requester = Requester();
    const Player* player = App::Player();
    if (requester == nullptr || player == nullptr) {
        OnImportProgressResponse(std::nullopt);
        return;
    }
    engine::log::Info("ServerHandler: importing progress (POST /api/imports)");
    const engine::Ref<ServerHandler> self(this);
    requester->DoPost(
        "/api/imports",
        engine::Json(engine::JsonObject{
            {"link_code", linkCode}, {"support_id", supportId}, {"user_id", player->id}}),
        [self](const std::string& /*url*/, const std::optional<engine::JsonObject>& reply) {
            if (self) self->OnImportProgressResponse(reply);
        },
        timeoutSeconds);
}

void ServerHandler::OnImportProgressResponse(const std::optional<engine::JsonObject>& reply) {
    const engine::Json* success = reply ? reply->Find("success") : nullptr;
    if (success == nullptr || success->AsBool() != true) {
        engine::log::Info("OnImportProgressResponse ONSERVERIMPORTFAILED");
        Post(notification::OnServerImportFailed, nullptr);
        return;
    }
    const engine::Json response(*reply);
    UpdatedFromServer(response, true);
    Post(notification::OnServerImportResponded, &response);
}

void ServerHandler::AddAward(Award award) {
    currentAwards.Add(std::move(award));
}

void ServerHandler::AddAwards(std::vector<Award> awards) {
    currentAwards.Add(std::move(awards));
}

void ServerHandler::CashOutAward(const std::string& id) {
    Player* player = App::Player();
    if (player == nullptr) return;
    const std::optional<Award> award = currentAwards.Remove(id);
    if (!award) return;
    GrantAward(*player, *award);
    // The grant and the award's removal go to the store in one flush: a crash can neither lose
    // the grant nor leave the award to be cashed again.
    currentAwards.Write();
    player->SaveState();
    if (net::JsonApiRequester* requester = Requester()) {
        requester->DoPost(
            "/api/blobs",
            engine::Json(engine::JsonObject{
                {"type", "player"}, {"user_id", player->id}, {"data", player->Encode().Write()}}),
            nullptr, timeoutSeconds);
    }
}

void ServerHandler::Post(NotificationName name, const engine::Json* response) {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    if (center == nullptr) return;
    std::shared_ptr<Hashtable> data;
    if (response != nullptr) {
        data = std::make_shared<Hashtable>();
        data->Set("response", *response);
    }
    center->PostNotification(Self(), name, std::move(data));
}

}  // namespace zentorra
