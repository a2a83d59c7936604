/*
 * Keeps the partner list and asks the platform bridge which of its packages are on the device.
 * Init first fills the list from the preferences or the built-in resource, so callers have
 * something to work with while the request runs; onNetworkResponse later replaces it, saves it for
 * the next start and posts the notification. A replaced list starts with its installed flags
 * cleared, and they stay false until UpdateInstalledApps runs again. The list, the request's
 * outcome and the bridge pointer share the one PluginState behind State().
 */
#include "lobby/crosspromo/InstalledAppsPlugin.h"

#include <fmt/format.h>

#include <memory>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/NotificationCenter.h"
#include "app/server/ImageRequest.h"
#include "app/server/JsonApiRequester.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "lobby/crosspromo/PartnerEntries.h"
#include "lobby/crosspromo/PartnerIcon.h"
#include "platform/InstalledApps.h"

namespace zentorra::plugins {
namespace {

struct PluginState {
    std::vector<InstalledAppsPlugin::GameApp> appsToCheckForPlatform;
    // Stays none until a reply carries a promotion list; a later reply without one leaves the
    // earlier promotions in place.
    std::optional<std::vector<engine::JsonObject>> networkPromos;
    // A later failure does not clear this but sets fetchedAndFailed beside it, so both can be
    // true; a good reply clears the failure.
    bool fetched = false;
    bool fetchedAndFailed = false;
    bool initialized = false;
    // Not owned. Null until the last step of Init, which Plugin() allows for.
    platform::InstalledApps* plugin = nullptr;
};

PluginState& State() {
    return engine::EngineState<PluginState>();
}

using GameApp = InstalledAppsPlugin::GameApp;

// Has a network side effect: it requests each named icon that the image cache lacks, at the image
// server's address followed by the asset name. Every app comes out as not installed.
std::vector<GameApp> CreateGameAppFromNetwork(const std::vector<PartnerEntry>& entries) {
    std::vector<GameApp> apps;
    apps.reserve(entries.size());
    const std::string imageServer = InstalledAppsPlugin::IMAGE_SERVER_URL();
    for (const PartnerEntry& entry : entries) {
        if (!entry.assetName.empty()) {
            const std::string cacheName = PartnerIconCacheName(entry.assetName);
            if (!net::ImageRequest::ImageInLocal(cacheName)) {
                net::ImageRequest::Create(imageServer + entry.assetName, cacheName, {}, false,
                                          false, false);
            }
        }
        apps.push_back(GameApp{entry.name, entry.packageName, entry.assetName, false});
    }
    return apps;
}

// The saved list wins. A saved text that cannot be read falls through to the built-in packages,
// which have neither a name nor an icon, so no download is started for them.
void InitializeDefaultAppsToCheckFor() {
    PluginState& state = State();
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.HasKey(InstalledAppsPlugin::SAVE_GAME_NETWORK_KEY)) {
        if (const auto saved = ReadSavedPartnerEntries(
                prefs.GetString(InstalledAppsPlugin::SAVE_GAME_NETWORK_KEY))) {
            state.appsToCheckForPlatform = CreateGameAppFromNetwork(*saved);
            return;
        }
    }
    state.appsToCheckForPlatform.clear();
    for (std::string& package : InstalledAppsPlugin::defaultPackagesToUse()) {
        state.appsToCheckForPlatform.push_back(GameApp{"", std::move(package), "", false});
    }
}

// The fallback to Current() serves calls made while Init is still running: initialized is already
// true then, so the nested Init returns at once and the pointer is still null.
platform::InstalledApps& Plugin() {
    PluginState& state = State();
    if (state.plugin == nullptr) InstalledAppsPlugin::Init();
    return state.plugin != nullptr ? *state.plugin : platform::InstalledApps::Current();
}

// The plugin's answer for these packages, cut to their count; nothing when it gave none.
std::optional<std::string> Check(const std::vector<std::string>& packages) {
    auto answer = Plugin().checkInstalledApps(packages);
    // The cut lets UpdateInstalledApps use a position in the answer as an index into its package
    // vector: for 3 packages, "10110" becomes "101". A shorter answer stays short, and packages
    // beyond its end keep their flags.
    if (answer && answer->size() > packages.size()) answer->resize(packages.size());
    return answer;
}

}  // namespace

void InstalledAppsPlugin::Init() {
    PluginState& state = State();
    if (state.initialized) return;
    InitializeDefaultAppsToCheckFor();
    // Set before the request because, without a client, onNetworkResponse runs inside this call;
    // an observer that comes back to Init would otherwise start the whole sequence again.
    state.initialized = true;
    if (!state.fetched) {
        if (net::JsonApiRequester* requester = App::ApiRequester()) {
            requester->DoGet(
                kRequestPath,
                [](const std::string&, const std::optional<engine::JsonObject>& reply) {
                    onNetworkResponse(reply);
                },
                true);
        } else {
            engine::log::Warning(
                "InstalledAppsPlugin: no game-server client; the partner list "
                "stays as saved");
            // Counts as a failed request, so UpdateInstalledApps may go on to check the saved or
            // built-in packages instead of waiting for a reply.
            onNetworkResponse(std::nullopt);
        }
    }
    state.plugin = &platform::InstalledApps::Current();
}

bool InstalledAppsPlugin::initialized() {
    return State().initialized;
}
bool InstalledAppsPlugin::fetched() {
    return State().fetched;
}
bool InstalledAppsPlugin::fetchedAndFailed() {
    return State().fetchedAndFailed;
}

// Refers to the live list. A server reply assigns a new list to it, so elements and iterators must
// not be kept across one.
const std::vector<GameApp>& InstalledAppsPlugin::PackagesToCheck() {
    Init();
    return State().appsToCheckForPlatform;
}

const std::optional<std::vector<engine::JsonObject>>& InstalledAppsPlugin::NetworkPromos() {
    return State().networkPromos;
}

std::vector<std::string> InstalledAppsPlugin::defaultPackagesToUse() {
    std::vector<std::string> packages;
    const auto text = engine::Resources::LoadText(kBuiltInListResource);
    const auto rows = text ? engine::Json::Parse(*text) : std::nullopt;
    const engine::Json* android = rows ? rows->Find("android") : nullptr;
    const engine::JsonArray* list = android != nullptr ? android->AsArray() : nullptr;
    if (list == nullptr) {
        engine::log::Error(
            fmt::format("InstalledAppsPlugin: {} has no \"android\" list", kBuiltInListResource));
        return packages;
    }
    for (const engine::Json& row : *list) {
        const auto package = row.AsString();
        // Rows that are not strings or not package names are dropped without a log line.
        if (package && IsPackageName(*package)) packages.emplace_back(*package);
    }
    return packages;
}

std::string InstalledAppsPlugin::IMAGE_SERVER_URL() {
    const ApplicationConfig* config = App::Config();
    // Supplies the default host address when no configuration is loaded yet.
    const ApplicationConfig fallback;
    return (config != nullptr ? *config : fallback).contentHostUrl + "network_games/";
}

// Sends the packages in one call and reads one character per package, in the same order: '0' is
// absent, anything else installed. For packages a, b and c, the answer "101" marks a and c as
// installed and b as not.
void InstalledAppsPlugin::UpdateInstalledApps() {
    Init();
    PluginState& state = State();
    if (!state.fetched && !state.fetchedAndFailed) return;
    if (state.appsToCheckForPlatform.empty()) return;
    std::vector<std::string> packages;
    for (const GameApp& app : state.appsToCheckForPlatform) {
        if (!app.packageName.empty()) packages.push_back(app.packageName);
    }
    const auto answer = Check(packages);
    // Without an answer the flags keep their last values rather than dropping to false.
    if (!answer) return;
    for (std::size_t i = 0; i < answer->size(); ++i) {
        // Matches by name, not by position: apps with an empty package name were left out of the
        // question, so the two vectors can be out of step. Entries that share a package all get
        // its flag.
        for (GameApp& app : state.appsToCheckForPlatform) {
            if (app.packageName == packages[i]) app.isInstalled = (*answer)[i] != '0';
        }
    }
}

bool InstalledAppsPlugin::IsInstalled(std::string_view packageName) {
    if (packageName.empty()) return false;
    if (!IsPackageName(packageName)) {
        engine::log::Warning("InstalledAppsPlugin: not a package name; not asked");
        return false;
    }
    const auto answer = Check({std::string(packageName)});
    return answer && !answer->empty() && answer->front() != '0';
}

void InstalledAppsPlugin::OpenApp(std::string_view packageName, std::string_view referrer) {
    if (!IsPackageName(packageName)) {
        engine::log::Warning("InstalledAppsPlugin: not a package name; nothing opened");
        return;
    }
    Plugin().openApp(std::string(packageName), std::string(referrer));
}

void InstalledAppsPlugin::onNetworkResponse(const std::optional<engine::JsonObject>& reply) {
    PluginState& state = State();
    const engine::Json* games = reply ? reply->Find("network_games") : nullptr;
    const engine::JsonArray* list = games != nullptr ? games->AsArray() : nullptr;
    if (list != nullptr) {
        state.fetched = true;
        state.fetchedAndFailed = false;
        // The checked entries, not the raw reply, are both saved and listed, so the next start
        // begins with what this run used.
        const std::vector<PartnerEntry> checked = CheckPartnerEntries(*list);
        engine::Prefs& prefs = engine::Prefs::Current();
        prefs.SetString(SAVE_GAME_NETWORK_KEY, WritePartnerEntries(checked));
        prefs.Flush();
        state.appsToCheckForPlatform = CreateGameAppFromNetwork(checked);
        const engine::Json* promos = reply->Find("network_promos");
        if (const engine::JsonArray* promoList = promos != nullptr ? promos->AsArray() : nullptr) {
            state.networkPromos = CheckPromotions(*promoList);
        }
    } else {
        if (games != nullptr) {
            engine::log::Warning("InstalledAppsPlugin: \"network_games\" is not a list");
        }
        // The list in use stays as it is, so a failed request still leaves packages to check.
        state.fetchedAndFailed = true;
    }
    auto data = std::make_shared<Hashtable>();
    if (reply) {
        data->Set("response", *reply);
    } else {
        data->Set("response", std::any{});
    }
    // Posted after the state is updated, because observers such as the bonus manager read the list
    // as soon as they hear of it.
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, ON_INSTALLEDAPPS_RESPONDED, std::move(data));
    }
}

}  // namespace zentorra::plugins
