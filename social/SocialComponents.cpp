/*
 * Sets up the social plugins through two app components whose work runs on the main thread. The
 * Facebook one starts the plugin, registers it for tasks and then starts the share picture's
 * request. The viral one runs a set-up function kept in engine-wide state and attaches the
 * receiver for invite results.
 */
#include "social/SocialComponents.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "app/server/ServerHandler.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "social/FacebookPlugin.h"
#include "social/InviteCallbacks.h"
#include "social/ShareViralPopup.h"

namespace zentorra {
namespace {

struct ViralState {
    std::function<void()> installedAppsInit;
};

}  // namespace

FacebookComponent::FacebookComponent(std::string gameName, std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("FacebookComponent");
}

void FacebookComponent::initializeOnMainThread() {
    const auto started = std::chrono::steady_clock::now();
    Log("InitFacebookComponent!");
    FacebookPlugin::init(GAME_OBJECT_NAME());
    FacebookPlugin::InstallAsTaskPlugin();
    ShareViralPopup::Init();
    Log("Share Viral Popup Init!");
    // "default" is the fallback for a missing key, so a user never stored and one stored as
    // "default" are treated alike; the choice affects only the timing log.
    const std::string stored =
        engine::Prefs::Current().GetString(ServerHandler::kFacebookUserIdKey, "default");
    if (stored == "default" || stored == "sent") {
        // The app user id comes back through the native callbacks; nothing asks for it here.
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        Log(fmt::format("PROFILING, Facebook ends in {} ms", took.count()));
    }
}

ViralComponent::ViralComponent(std::string gameName, std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("ViralComponent");
}

// Has to be called before initializeOnMainThread, which looks for the function only on its first
// run.
void ViralComponent::SetInstalledAppsInit(std::function<void()> init) {
    engine::EngineState<ViralState>().installedAppsInit = std::move(init);
}

void ViralComponent::initializeOnMainThread() {
    if (!initializedInstalledAppsPlugin_) {
        // An unset std::function is empty and calling it would throw, so it is tested first.
        if (const auto& init = engine::EngineState<ViralState>().installedAppsInit) init();
        initializedInstalledAppsPlugin_ = true;
    }
    // The contacts plugin needs nothing but a receiver for its results.
    InviteCallbacks::Attach();
    initializedContactsPlugin_ = true;
}

}  // namespace zentorra
