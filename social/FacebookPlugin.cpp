/*
 * Keeps the login flow as one task string in shared state and moves it along from SDK callbacks.
 * init reads the permissions and app id and starts the SDK; InitComplete then sets the login task
 * or, for a user already logged in, goes straight to OnLoginActions, which stores the id and sets
 * the invite task. PerformTask runs the login and ends in the same OnLoginActions. TaskPlugin
 * passes the platform layer's calls on to these statics.
 */
#include "social/FacebookPlugin.h"

#include <memory>
#include <utility>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "platform/FacebookPlugin.h"
#include "platform/SocialNetworkSdk.h"
#include "social/ClubReply.h"

namespace zentorra {
namespace {

struct SocialState {
    bool initialized = false;
    std::string gameObjectName;
    std::string task = FacebookPlugin::TASK_NONE;
    std::vector<std::string> loginReadPermissions;
    std::string userFbid;
};

SocialState& State() {
    return engine::EngineState<SocialState>();
}

// Keeps empty pieces and does not trim: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
// An empty text gives one empty piece, so init tests for that before calling.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        pieces.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

// The login's end: a logged-in user with a plain id moves the task on.
void OnLoginActions() {
    const std::string id = platform::SocialNetworkSdk::Current().AccessTokenUserId();
    // The return leaves both id and task as they were, so after a login without a usable id the
    // task is still TASK_LOGIN and can be performed again.
    if (id.empty() || !IsPlainSocialId(id)) {
        engine::log::Warning("FbSDK - the login reported no usable user id");
        return;
    }
    State().userFbid = id;
    State().task = FacebookPlugin::TASK_INVITE;
}

void InitComplete(bool sdkInitialized) {
    if (!sdkInitialized) {
        engine::log::Error("Failed to Initialize the Facebook SDK");
        return;
    }
    engine::log::Info("FbSDK - Initialization complete!");
    if (platform::SocialNetworkSdk::Current().IsLoggedIn()) {
        engine::log::Info("FbSDK - User already logged in, checking permissions...");
        OnLoginActions();
    } else {
        engine::log::Info("FbSDK - User NOT already logged in, setting task to LOGIN!");
        State().task = FacebookPlugin::TASK_LOGIN;
    }
    if (TrackerManager* tracker = App::Tracker()) {
        tracker->track(std::string("FB") + Events::APP_LAUNCHED);
    }
}

// The platform layer's view of the task flow.
class TaskPlugin final : public platform::FacebookPlugin {
public:
    // The zentorra:: prefix is needed: inside this class a plain FacebookPlugin names the platform
    // base class, not the game's bridge.
    std::string AvailableTask() override { return zentorra::FacebookPlugin::AvailableTask(); }
    void PerformTask(Done done) override { zentorra::FacebookPlugin::PerformTask(std::move(done)); }
};

}  // namespace

void FacebookPlugin::init(const std::string& gameObjectName) {
    SocialState& state = State();
    if (state.initialized) return;
    state.gameObjectName = gameObjectName;
    platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
    // Leaves initialized false, so a later init tries again; the object name is already stored by
    // then.
    if (!sdk.Available()) return;
    const ApplicationConfig* config = App::Config();
    const std::string permissions =
        config != nullptr ? config->facebook_permissions : std::string();
    if (!permissions.empty()) state.loginReadPermissions = SplitAtCommas(permissions);
    const std::string appId = config != nullptr ? config->facebook_app_id : std::string();
    engine::log::Info("FbSDK - Initializing App ID " + appId);
    // Set before the SDK is called, so a second init returns early even while the first is still
    // waiting for InitComplete. It therefore tells that the start was requested, not that it
    // succeeded.
    state.initialized = true;
    sdk.Init(appId, &InitComplete);
}

bool FacebookPlugin::initialized() {
    return State().initialized;
}

std::string FacebookPlugin::AvailableTask() {
    std::string task = State().task;
    engine::log::Info("FbSDK - Available Task: " + task);
    return task;
}

void FacebookPlugin::PerformTask(Done done) {
    if (State().task != TASK_LOGIN) return;
    engine::log::Info("FbSDK - Fire FB.Login!");
    platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
    sdk.LogIn(State().loginReadPermissions, [done = std::move(done)](const std::string& answer) {
        // Anything but a logged-in user (a failure, a cancel, a broken answer) changes nothing.
        if (answer == "success" && platform::SocialNetworkSdk::Current().IsLoggedIn()) {
            OnLoginActions();
        }
        // Runs after OnLoginActions, so a caller that asks for AvailableTask here already sees
        // TASK_INVITE after a good login. Failures arrive here too, with the same task name; the
        // answer tells them apart.
        if (done) done(TASK_LOGIN, answer);
    });
}

const std::vector<std::string>& FacebookPlugin::loginReadPermissions() {
    return State().loginReadPermissions;
}

const std::string& FacebookPlugin::userFbid() {
    return State().userFbid;
}
// Leaves the task alone; the step to TASK_INVITE is made in OnLoginActions.
void FacebookPlugin::userFbid(std::string fbid) {
    State().userFbid = std::move(fbid);
}

void FacebookPlugin::InstallAsTaskPlugin() {
    platform::FacebookPlugin::Install(std::make_unique<TaskPlugin>());
}

// Forgets the id, permissions and task and lets init run again. An installed TaskPlugin needs no
// renewal, as it holds no state of its own.
void FacebookPlugin::Reset() {
    State() = SocialState{};
}

}  // namespace zentorra
